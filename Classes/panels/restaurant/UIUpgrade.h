// How far the restaurant is from its next level, the button that buys it, and the way to the choice of floors.
#pragma once

#include "ui/UIPanelBase.h"

struct BVUpgradeSituationVO;
class BVProgressBar;

class UIUpgrade : public UIPanelBase {
public:
    bool init();
    void showUpgradeSituation(const BVUpgradeSituationVO* situation);

private:
    void onUpgradeBtnClick();
    void onChangeFloorBtnClick();

    stage::Label* description_ = nullptr;
    BVProgressBar* bar_ = nullptr;
    stage::Label* progress_ = nullptr;
    BVButton* upgradeButton_ = nullptr;
};
