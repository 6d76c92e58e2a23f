/*
 * Draws percentages and slot numbers as one sprite for a digit, using frames and positions that
 * each class passes in through a Style. initWithStyle has to run before setNum, because it creates
 * the tens and ones sprites whose frames setNum swaps. The checkout number feeds itself: a
 * repeating tick turns its window and the game clock into a percentage until the window is over.
 * The slot number stands apart and is fixed at init.
 */
#include "world/ProgressDigits.h"

#include <algorithm>

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "engine/render/Sprite.h"
#include "features/BVTimeModel.h"

using namespace stage;

namespace {

constexpr int kPercentSign = 10;
constexpr const char* kTickKey = "tick";

std::int64_t now() {
    return BVTimeModel::getInstance()->getLocalTimeStamp();
}

}  // namespace

bool BuildWindow::isOver() const {
    return now() >= end;
}

// Past both early answers the clock lies between start and end, so the divisor is above 0.
// Multiplying first keeps the fraction: start 100, end 400 and now 250 give 150 * 100 / 300 = 50.
int BuildWindow::percentDone() const {
    if (isOver()) return 100;
    return now() <= start ? 0 : static_cast<int>((now() - start) * 100 / (end - start));
}

bool PercentDigits::initWithStyle(const Style& style) {
    // Comes before the digits, since addDigit picks its frames through style_.
    style_ = style;
    setAnchor(anchor::kBottom);
    tens_ = addDigit(0, style.tens);
    ones_ = addDigit(0, style.ones);
    addDigit(kPercentSign, style.percentSign);
    return true;
}

Sprite* PercentDigits::addDigit(int digit, Vec2 topLeft) {
    Sprite* sprite = Sprite::fromFrame(style_.frameOf(digit));
    sprite->setAnchor(anchor::kTopLeft);
    sprite->setPosition(topLeft);
    addChild(sprite);
    return sprite;
}

void PercentDigits::setNum(int percent) {
    percent = std::clamp(percent, 0, 100);
    setNum(percent / 10, percent % 10);
}

// For 100 the arguments are 10 and 0: the extra sprite shows the 1, and tens % 10 puts a 0 in the
// tens place. The ones are not wrapped, so they must be 0 to 9.
void PercentDigits::setNum(int tens, int ones) {
    shownPercent_ = tens * 10 + ones;
    if (tens == 10 && !hundreds_) hundreds_ = addDigit(1, style_.hundreds);
    tens_->setFrame(style_.frameOf(tens % 10));
    ones_->setFrame(style_.frameOf(ones));
}

VWCheckoutNum* VWCheckoutNum::create() {
    return make_auto<VWCheckoutNum>();
}

bool VWCheckoutNum::init() {
    return initWithStyle({.frameOf = BVResUtil::getDigit4LineProgress,
                          .hundreds = {-27, 45},
                          .tens = {-18, 40},
                          .ones = {-9, 35},
                          .percentSign = {2, 29}});
}

// Without refresh the new window shows at the next tick or call of validateTimer.
void VWCheckoutNum::setTimeData(std::int64_t start, std::int64_t end, bool refresh) {
    window_ = {start, end};
    if (refresh) validateTimer();
}

void VWCheckoutNum::building() {
    scheduleEvery(kTickKey, 1, [this] { validateTimer(); });
    // Runs after scheduling, so that a window already over cancels the tick at once; otherwise it
    // also saves waiting a second for the first number.
    validateTimer();
}

void VWCheckoutNum::validateTimer() {
    if (window_.isOver()) return stopTimer();
    setNum(window_.percentDone());
}

void VWCheckoutNum::stopTimer() {
    unschedule(kTickKey);
    setNum(100);
}

bool VWManufacturerNum::init() {
    return initWithStyle({.frameOf = BVResUtil::getDigit4MachineProgress,
                          .hundreds = {35, 68},
                          .tens = {45, 73},
                          .ones = {55, 78},
                          .percentSign = {65, 83}});
}

// Expects 0 to 99, since the quotient is used as a single digit; 7 is drawn as 0 and 7.
bool VWSlotNum::init(int number) {
    for (const auto& [digit, centre] : {std::pair{number / 10, Vec2(-13, 47)}, {number % 10, Vec2(17, 30)}}) {
        Sprite* sprite = Sprite::fromFrame(BVResUtil::getDigit4Slot(digit));
        sprite->setPosition(centre);
        addChild(sprite);
    }
    return true;
}
