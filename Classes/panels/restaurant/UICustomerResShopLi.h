// One card of the recruit booth's shelf: a candidate, an empty place, or the next slot on sale. It takes one of these
// forms once, and hangs from its top-left corner.
#pragma once

#include "core/Events.h"
#include "ui/Layout.h"

struct BVCustomerResVO;

class UICustomerResShopLi : public stage::Node {
public:
    bool init();

    void setVO(BVCustomerResVO* entry, int index);
    void setEmpty();
    void setLocked();

private:
    void addFigures();
    void addFoods();
    void addVipButton();
    // Without a shader it is working.
    stage::Sprite* addWashingMachine(stage::Shader* idleLook);
    void addWashingDrum(stage::Sprite* machine);
    void addWashingTag();
    void refreshLeftTime();

    void onClickSpec();
    void onClickExpel();
    void onClickVipSpec();
    bool onPurchaseBtnTouchBegin(const stage::Touch& touch);
    void onPurchaseBtnTouchEnded(const stage::Touch& touch);
    void onClickBuyBtn();

    Listeners listeners_;
    BVCustomerResVO* candidate_ = nullptr;
    int index_ = 0;
    BVButton* detailsButton_ = nullptr;
    BVButton* dismissButton_ = nullptr;
    stage::Label* earnings_ = nullptr;
    stage::Label* time_ = nullptr;
    stage::Sprite* lock_ = nullptr;
    std::string productId_;
};
