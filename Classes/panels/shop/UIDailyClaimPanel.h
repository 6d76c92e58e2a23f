// The calendar of a cycle of daily rewards, of up to seven days, on which only today's can be claimed.
#pragma once

#include <vector>

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

class UIDailyClaimPanel : public UIPanelBase {
public:
    bool init(const BVDailyRewardVO* reward);

private:
    void initButtons(int days, int today);
    void initInfo(int days, const BVDailyRewardVO& reward);
    static void onTouchClaimButton(BVButton* button);

    std::vector<stage::Node*> dayFrames_;
};
