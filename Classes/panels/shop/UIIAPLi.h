// One card of the shop: a picture, what it is, and the button that buys or tries it. It hangs from its top-left corner.
#pragma once

#include <string>

#include "core/Events.h"
#include "ui/Layout.h"

class UIIAPLi : public stage::Node {
public:
    bool init();

    // One of these five, once.
    void showCash(const std::string& productId, int amount, const std::string& icon);
    void showOil(const std::string& productId, int amount, const std::string& icon);
    void showWelcomePack(const std::string& productId, const std::string& icon);
    void showPurchaseNpc(const std::string& productId, const std::string& staffName);
    void showNpcTry(const std::string& staffName);

private:
    void showPack(const std::string& productId, const std::string& caption, const std::string& icon);
    void showStaff(const std::string& staffName);
    void addPriceBox();
    void addBuyButton(const std::string& productId);
    void showAsOwned(std::string_view captionKey);

    void onClickBuy();
    void onClickTry();
    void onNpcActived();

    Listeners listeners_;
    BVButton* button_ = nullptr;
    std::string productId_;
    std::string staffName_;
};
