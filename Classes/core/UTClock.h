// A span on the game clock, read as a passed fraction by checkouts and progress bars.
#pragma once

#include <cstdint>

struct UTClock {
    std::int64_t startTime = 0;
    int duration = 0;
    std::int64_t lastReadTime = 0;
    bool spedUp = false;

    // At most 1; negative before the start.
    float getPassedPercent();
};
