/*
 * Shows the build of a line as a percentage over its checkout and as a countdown with two buttons,
 * one for a paid early finish and one to confirm the line. init creates the views and setLineVO
 * fills them from the line's start time stamp and build duration, so init has to run first. The
 * buttons do not finish the line themselves: they emit an event with its lineX, after which the
 * panel either starts its displays anew or closes.
 */
#include "panels/restaurant/UILineProgressPanel.h"

#include "BVResUtil.h"
#include "core/Analytics.h"
#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "core/events/RestaurantEvents.h"
#include "engine/base/Format.h"
#include "features/BVNewbeGuide.h"
#include "model/BVLineVO.h"
#include "panels/restaurant/UIBuildCountdown.h"
#include "ui/UIHints.h"
#include "world/ProgressDigits.h"

using namespace stage;

namespace {

// Shared by the checkout picture and the percentage, which also have the same scale, so that the
// two cover each other; move or scale them together.
constexpr Vec2 kCheckoutFoot{-8, -310};
constexpr BuildCountdownLayout kCountdown{.bar = {-100, -375, 246, 45},
                                          .caption = "建造剩余耗时",
                                          .showSeconds = false,
                                          .buttonCentre = {2, -482},
                                          .buttonSize = {313, 85}};
// The row after the starter line's.
constexpr int kSecondLineId = 2;

}  // namespace

bool UILineProgressPanel::init() {
    UIPanelBase::init(365, 554);
    setTitle("收银台UI");
    titleLabel_->setFontSize(32);
    addFrame({.box = {-159, -81, 321, 447}});
    addSprite({.frame = BVResUtil::getNewLineInitFrame(), .at = kCheckoutFoot, .anchor = anchor::kBottom, .scale = 2});

    percentage_ = make_auto<VWCheckoutNum>();
    percentage_->setPosition(kCheckoutFoot);
    percentage_->setScale(2);
    addChild(percentage_);

    countdown_ = make_auto<UIBuildCountdown>(
        this, kCountdown, [this] { onRmbFinishBtnClick(); }, [this] { onFinishBtnClick(); });
    countdown_->onTimeUp = [this] { onTimeUp(); };
    return true;
}

void UILineProgressPanel::setLineVO(BVLineVO* line) {
    line_ = line;
    countdown_->start(line->buildStartTimeStamp, line->detailed->buildDuration);
    startPercentage();
}

void UILineProgressPanel::startPercentage() {
    const std::int64_t start = line_->buildStartTimeStamp;
    // The end is the start plus the duration: a start of 1000 and a duration of 600 give a
    // percentage that runs from 1000 to 1600.
    percentage_->setTimeData(start, start + line_->detailed->buildDuration, false);
    percentage_->building();
}

void UILineProgressPanel::onTimeUp() {
    auto* guide = BVNewbeGuide::getInstance();
    // Two tutorial steps share this button, so either of them puts the marks on it once the time
    // is up.
    setTutorialMarks(countdown_->finishButton(), guide->shouldGuide("line") || guide->shouldGuide("machineF"));
}

void UILineProgressPanel::onRmbFinishBtnClick() {
    emit(N_UI_INSTANT_FINISH_LINE, line_->lineX);
    // The start is read from the line again instead of being kept from setLineVO, so that
    // countdown and percentage both follow what the line holds after the event.
    countdown_->restartAfterPaidFinish(line_->buildStartTimeStamp, line_->detailed->buildDuration);
    startPercentage();
}

void UILineProgressPanel::onFinishBtnClick() {
    emit(N_UI_CONFIRM_FINISH_LINE, line_->lineX);
    if (line_->id == kSecondLineId) BVNewbeGuide::getInstance()->onTheSecondLineFinished();
    setTutorialMarks(countdown_->finishButton(), false);
    closeMe();

    // The name carries lineX, not the id tested above: a lineX of 3 logs line_unlocked_3, with the
    // same text for both loggers.
    const std::string event = stage::format("line_unlocked_%d", line_->lineX);
    Analytics::LogEvent(event);
    Bridge::logEvent(event);
}
