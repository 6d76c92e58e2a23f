// One row of the task panel: what to do, how far it is, and the reward. It hangs from its top-left corner.
#pragma once

#include <string>

#include "ui/Layout.h"

class UITaskLi : public stage::Node {
public:
    bool init();

    void setContent(const std::string& description) { description_->setText(description); }
    // A picture of what the task is about.
    void setSpecificIcon(const std::string& frame);

    void setReward(const std::string& caption, int amount, const std::string& iconFrame);
    void setIconScale(float scale) { rewardIcon_->setScale(scale); }
    stage::Vec2 getRewardIconPos() const { return rewardIcon_->position(); }
    void hideReward();

private:
    stage::Label* description_ = nullptr;
    stage::Label* rewardCaption_ = nullptr;
    stage::Label* rewardAmount_ = nullptr;
    stage::Sprite* rewardIcon_ = nullptr;
    stage::Sprite* targetIcon_ = nullptr;
};
