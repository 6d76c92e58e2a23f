/*
 * Works out the remaining time afresh from the game clock at each tick instead of counting down,
 * so a late tick causes no drift. Setting the data starts the tick and reports at once; when less
 * than a second is left, `stop` ends the tick and reports the end.
 */
#include "ui/UICommonProgressBar.h"

#include "core/UTClock.h"
#include "engine/base/Format.h"
#include "features/BVTimeModel.h"

namespace {

constexpr const char* kTickKey = "tick";
constexpr float kTickSeconds = 0.5f;

}  // namespace

void UICommonProgressBar::setProgressData(std::int64_t start, std::int64_t end) {
    startTime_ = start;
    endTime_ = end;
    // Scheduled before the first report, so that `stop` can cancel the tick if the end has already
    // passed.
    scheduleEvery(kTickKey, kTickSeconds, [this] { validateTimer(); });
    validateTimer();
}

void UICommonProgressBar::setProgressData(const UTClock* clock) {
    if (!clock) return stop();
    setProgressData(clock->startTime, clock->startTime + clock->duration);
}

std::int64_t UICommonProgressBar::getLeftTime() const {
    return endTime_ - BVTimeModel::getInstance()->getLocalTimeStamp();
}

void UICommonProgressBar::validateTimer() {
    const std::int64_t left = getLeftTime();
    if (left < 1) return stop();
    const std::int64_t hours = left / 3600;
    const std::int64_t minutes = left / 60 % 60;
    const std::int64_t duration = endTime_ - startTime_;
    // With start 1000, end 5000 and the clock at 2000, 3000 seconds are left: the ratio is 0.25
    // and the text "00:50:00".
    report(duration > 0 ? static_cast<float>(duration - left) / static_cast<float>(duration) : 0,
           showSeconds ? stage::format("%02ld:%02ld:%02ld", hours, minutes, left % 60)
                       : stage::format("%02ld:%02ld", hours, minutes));
}

void UICommonProgressBar::stop() {
    // First, because a listener may start the next countdown.
    unschedule(kTickKey);
    report(1, "00:00");
}

void UICommonProgressBar::report(float ratio, const std::string& text) {
    if (onRatio) onRatio(ratio);
    if (onText) onText(text);
}
