/*
 * Lays out a task row whose labels and sprites are all created in init() and filled in afterwards
 * by the setters, which need init() to have run. Opacity cascades, so the panel can fade the whole
 * row at once.
 */
#include "panels/shop/UITaskLi.h"

#include <algorithm>

#include "core/Palette.h"

using namespace stage;

bool UITaskLi::init() {
    setCascadeOpacity(true);
    ui::addFrame(this, {.frame = "mainframe_2", .box = {0, 0, 880, 52}});
    description_ = ui::addLabel(this, {.size = 30, .box = {10, -5, 550, 40}, .align = HAlign::left});
    rewardCaption_ = ui::addLabel(this, {.size = 30,
                                         .box = {690, -5, 120, 40},
                                         .align = HAlign::right,
                                         .anchor = anchor::kTopRight,
                                         .color = palette::kTaskDone});
    rewardIcon_ = ui::addSprite(this, {.at = {718, -26}});
    targetIcon_ = ui::addSprite(this, {.at = {548, -26}});
    rewardAmount_ = ui::addLabel(this, {.size = 30, .box = {738, -5, 125, 40}, .align = HAlign::right});
    return true;
}

void UITaskLi::setSpecificIcon(const std::string& frame) {
    targetIcon_->setFrame(frame);
    // Makes the picture 40 high: one of 80 is scaled by 0.5. The lower bound of 1 avoids dividing
    // by zero for an empty frame.
    targetIcon_->setScale(40 / std::max(targetIcon_->size().height, 1.f));
    // Narrows the text from 550 to 515, so that it ends at 525, before the picture centred at 548.
    description_->setDimensions({515, description_->dimensions().height});
}

void UITaskLi::setReward(const std::string& caption, int amount, const std::string& iconFrame) {
    rewardCaption_->setText(caption);
    rewardAmount_->setText(std::to_string(amount));
    rewardIcon_->setFrame(iconFrame);
}

// The caption before the reward stays visible.
void UITaskLi::hideReward() {
    rewardIcon_->setVisible(false);
    rewardAmount_->setVisible(false);
}
