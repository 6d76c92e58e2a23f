#include "panels/shop/UIDailyClaimPanel.h"

#include "core/NotYet.h"

bool UIDailyClaimPanel::init(BVDailyRewardVO*) {
    NOT_YET("UIDailyClaimPanel::init");
    return UIPanelBase::init(600, 400);
}
