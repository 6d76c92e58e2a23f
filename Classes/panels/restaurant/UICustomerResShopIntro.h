// The recruit booth's first page: the wait for the next recruit, and the ways to end it or to make the booth larger.
// It hangs from its top-left corner.
#pragma once

#include "ui/Layout.h"

class UICustomerResShopIntro : public stage::Node {
public:
    bool init();

    // The booth's places, with those that have been bought.
    static int placeCount();

    void validateRefreshBtn();
    void validateUnlockBtn();
    void refreshBrainWashingEfficient();
    void boothSprArise();

private:
    void addButtons();
    void addFigures();
    void onBoothArised();
    void onClickRefresh();
    void onClickAdRefresh();
    void onClickUnlock();
    void buyPlace();

    BVButton* expandButton_ = nullptr;
    BVButton* finishButton_ = nullptr;
    BVButton* adButton_ = nullptr;
    stage::Label* countdown_ = nullptr;
    stage::Label* speedUp_ = nullptr;
    stage::Label* places_ = nullptr;
    stage::Sprite* booth_ = nullptr;
};
