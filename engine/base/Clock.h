// The device's clock. Tests replace it with a virtual one that moves only when told to. Usable from any thread.
#pragma once

#include <cstdint>

namespace stage {

std::int64_t unixTime();
std::int64_t unixMicroseconds();
// For measuring durations: never jumps with the calendar.
std::int64_t steadyMicroseconds();

void useVirtualClock(std::int64_t unixSeconds);
void advanceVirtualClock(double seconds);

}  // namespace stage
