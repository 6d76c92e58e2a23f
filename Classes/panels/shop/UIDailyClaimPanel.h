// The daily reward.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

class UIDailyClaimPanel : public UIPanelBase {
public:
    bool init(BVDailyRewardVO* reward);
};
