// The overlay that reveals a reward. A tap closes it, and first grants the reward unless the caller has done so.
#pragma once

#include <string>

#include "core/Events.h"
#include "engine/scene/Node.h"

namespace stage {
class Label;
}

class UIGiftPanel : public stage::Node {
public:
    enum class GiftType { Cash, Renqi, Tickets };

    // In place of a reward's id: there is nothing to claim on the server.
    static constexpr int kLocalReward = -456545;

    bool init(GiftType kind, int amount, int rewardId);
    // A decoration, which the caller grants.
    bool init(const std::string& resId, int mutantId);
    // Puts it over everything else on the screen. `setRealRelease` comes first.
    void present();

    // Without a real release the reward is only shown. With `autoClose` it then goes as soon as any reveal, this one
    // or another, turns five seconds old.
    void setRealRelease(bool realRelease, bool autoClose);
    // Replaces the amount's text.
    void resetString(const std::string& text);

private:
    void reveal(const std::string& iconFrame, float iconScale, float glowScale);
    void onActionFinished() { opening_ = false; }
    void onBgClicked();
    void onPanelClose();
    void claim();
    static void releaseGift(GiftType kind, int amount);

    Listeners listeners_;
    stage::Node* content_ = nullptr;
    stage::Label* amountLabel_ = nullptr;
    GiftType kind_ = GiftType::Cash;
    int amount_ = 0;
    int rewardId_ = kLocalReward;
    bool realRelease_ = true;
    bool opening_ = true;
    bool claiming_ = false;
};
