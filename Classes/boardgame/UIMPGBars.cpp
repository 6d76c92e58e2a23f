/*
 * Shows health and cash as bars whose parts are created in init and only altered afterwards, so
 * init has to run first. The health bar's icon, frame and width all follow from the share of the
 * maximum that is left.
 */
#include "boardgame/UIMPGBars.h"

#include "BVResUtil.h"
#include "boardgame/BoardViews.h"
#include "engine/base/Format.h"

using namespace stage;

namespace {

constexpr float kEmptyBarWidth = 0.01f;
constexpr float kFullBarWidth = 71;
constexpr double kExhausted = 0.33;
constexpr double kTired = 0.66;

Label* addValue(Node* bar, Vec2 at) {
    return board::addCaption(bar, {.size = 20, .box = {at, {110, 50}}, .anchor = anchor::kCentre, .z = 10});
}

}  // namespace

bool UIMPGHealthProgressBar::init(int maximum) {
    maximum_ = maximum;
    setAnchor(anchor::kTopLeft);
    ui::addSprite(this, {.frame = "MPGProgressBarBG", .anchor = anchor::kTopLeft});
    icon_ = ui::addSprite(this, {.anchor = anchor::kTopLeft});
    bar_ = ui::hang(this, BVResUtil::getS9Sprite("MPGProgressBar0"), {37, -15});
    value_ = addValue(this, {73, -20});
    value_->setText(format("%d/%d", maximum, maximum));
    showLevel(0, kEmptyBarWidth);
    return true;
}

void UIMPGHealthProgressBar::set_left(int left) {
    // The maximum must not be zero. With 3 of 10 left the share is 0.3, which is below kExhausted
    // and gives level 2 and a width of 71 * 0.3 = 21.3.
    const float share = static_cast<float>(left) / maximum_;
    showLevel(share < kExhausted ? 2 : share < kTired ? 1 : 0, kFullBarWidth * share);
    value_->setText(format("%d/%d", left, maximum_));
}

void UIMPGHealthProgressBar::showLevel(int level, float barWidth) {
    icon_->setFrame(format("MPGProgressBarIconL%d", level));
    bar_->setFrame(format("MPGProgressBar%d", level));
    bar_->setSize({barWidth, bar_->size().height});
    // At zero health the bar is hidden instead of being drawn without width.
    bar_->setVisible(barWidth > 0);
}

bool UIMPGCashBar::init() {
    setAnchor(anchor::kTopLeft);
    ui::hang(this, BVResUtil::getS9Sprite("cash_bg"), {0, -10});
    value_ = addValue(this, {63, -20});
    return true;
}
