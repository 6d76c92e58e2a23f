// The hourly mission that the mission character offers.
#pragma once

#include <string>

struct BVMissionVO {
    enum Type : int { kNone = 0, kHelpDigest = 1, kHelpServe = 2, kBuyCustomers = 3 };

    std::string getMissionMsg() const;

    int type = kNone;
    int target = 0;
    // Not saved: it starts at 0 on every load.
    int progress = 0;
    bool active = false;
};
