#include "panels/restaurant/UIUpgrade.h"

#include "core/NotYet.h"

bool UIUpgrade::init() {
    NOT_YET("UIUpgrade::init");
    return UIPanelBase::init(600, 400);
}

void UIUpgrade::showUpgradeSituation(const BVUpgradeSituationVO*) {
    NOT_YET("UIUpgrade::showUpgradeSituation");
}
