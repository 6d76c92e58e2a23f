/*
 * Puts a paid and a plain finish button on the same spot below a time bar and lets the countdown
 * choose between them. init must come first, because it makes the countdown that start feeds with
 * a time span. The ratios that come back pass through showRatio, which redraws the foot and then
 * tells the owner if the time is over.
 */
#include "panels/restaurant/UIBuildCountdown.h"

#include "BVResUtil.h"
#include "model/rule.h"
#include "panels/restaurant/TimeBar.h"
#include "ui/BVProgressBar.h"
#include "ui/UICommonProgressBar.h"

using namespace stage;

bool UIBuildCountdown::init(Node* parent, const BuildCountdownLayout& layout, std::function<void()> onPaidFinish,
                            std::function<void()> onFinish) {
    parent->addChild(this);
    const auto addButton = [&](BVButton::eBVBtnType type, std::string_view caption, std::function<void()> onClick) {
        return ui::addButton(
            this, {.type = type, .centre = layout.buttonCentre, .size = layout.buttonSize, .caption = caption},
            std::move(onClick));
    };
    paidButton_ = addButton(layout.paidType, layout.paidCaption, std::move(onPaidFinish));
    finishButton_ = addButton(layout.finishType, "完成按钮", std::move(onFinish));

    const TimeBar timeBar = addTimeBar(this, layout.bar, layout.caption);
    bar_ = timeBar.bar;
    countdown_ = timeBar.countdown;
    countdown_->showSeconds = layout.showSeconds;
    countdown_->onRatio = [this](float ratio) { showRatio(ratio); };
    return true;
}

void UIBuildCountdown::start(std::int64_t startTime, int duration) {
    countdown_->setProgressData(startTime, startTime + duration);
}

void UIBuildCountdown::restartAfterPaidFinish(std::int64_t startTime, int duration) {
    // Has to be read before start replaces the span. Time left before and a visible finish button
    // afterwards together mean that this call ended the build.
    const bool hadTimeLeft = countdown_->getLeftTime() > 0;
    start(startTime, duration);
    if (hadTimeLeft && finishButton_->isVisible()) BVResUtil::attachRmbSpentParticle(finishButton_);
}

void UIBuildCountdown::showRatio(float ratio) {
    const bool over = ratio >= 1;
    bar_->setRatio(ratio);
    paidButton_->setVisible(!over);
    finishButton_->setVisible(over);
    // The price depends on the time left, so it is worked out anew with each ratio.
    if (!over) paidButton_->setVal(rule::requireRenQi4Seconds(countdown_->getLeftTime()));
    // Comes last, so that the owner is called with the bar and buttons already in their final
    // state.
    if (over && onTimeUp) onTimeUp();
}
