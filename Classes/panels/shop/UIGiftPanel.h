// The overlay that reveals a reward.
#pragma once

#include "engine/scene/Node.h"

class UIGiftPanel : public stage::Node {
public:
    enum class GiftType { Cash, Renqi, Tickets };

    bool init(GiftType kind, int amount, int rewardId);
    void setRealRelease(bool realRelease, bool autoClose);
    void resetString(const std::string& text);
};
