// Offers the smallest pack that covers what the player is short of, or else the largest.
#pragma once

#include "ui/UIPanelBase.h"

class UIInsufficientPromoptionPanel : public UIPanelBase {
public:
    // False for a kind other than "cash" and "oil".
    bool init(const std::string& kind, int shortfall);

private:
    void addPack(std::string_view amountKey);
    void addShopButton();
    void addWayOut(bool offersAd);

    void onBuyBtnClick();
    void onShopBtnClick();
    void onConfirmBtnClick() { closeMe(); }
    void onWatchingAd();

    std::string productId_;
};
