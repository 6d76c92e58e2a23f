/*
 * Turns the game clock into a passed fraction: start 100, duration 40 and clock 110 give 0.25.
 */
#include "core/UTClock.h"

#include <algorithm>

#include "features/BVTimeModel.h"

float UTClock::getPassedPercent() {
    lastReadTime = BVTimeModel::getInstance()->getLocalTimeStamp();
    // An empty span counts as over, which also avoids dividing by zero.
    if (duration == 0) return 1;
    return std::min(1.0f, static_cast<float>(lastReadTime - startTime) / static_cast<float>(duration));
}
