// The device's clock. Tests replace it with a virtual one that moves only when told to. Usable from any thread.
#pragma once

#include <cstdint>
#include <limits>

namespace stage {

// The virtual clock counts nanoseconds in 64 bits, as the system's clock does, so it holds the Unix times from 1678 to
// 2262 alone: from the first to the last of these whole seconds, which are also the times at which it may start.
inline constexpr std::int64_t kEarliestVirtualTime = std::numeric_limits<std::int64_t>::min() / 1'000'000'000;
inline constexpr std::int64_t kLatestVirtualTime = std::numeric_limits<std::int64_t>::max() / 1'000'000'000;

// Before 1970 too, a time reads as the second that it is in.
std::int64_t unixTime();
std::int64_t unixMicroseconds();
// For measuring durations: never jumps with the calendar.
std::int64_t steadyMicroseconds();

// Both throw std::out_of_range, and leave the clock as it was, for a time that it cannot hold.
void useVirtualClock(std::int64_t unixSeconds);
void advanceVirtualClock(double seconds);

}  // namespace stage
