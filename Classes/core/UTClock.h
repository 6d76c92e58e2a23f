// A span on the game clock, read as a passed fraction by checkouts and progress bars.
#pragma once

struct UTClock {
    int startTime = 0;
    int duration = 0;
    int lastReadTime = 0;
    bool spedUp = false;

    // At most 1; negative before the start.
    float getPassedPercent();
};
