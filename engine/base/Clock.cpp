#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/Format.h"

namespace stage {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr std::int64_t kNanosecondsPerMicrosecond = 1'000;
constexpr std::int64_t kNanosecondsPerSecond = kMicrosecondsPerSecond * kNanosecondsPerMicrosecond;
// 2^63, the first magnitude that a step in nanoseconds cannot have.
constexpr double kNoStep = 9223372036854775808.0;

std::atomic<bool> isVirtual{false};
std::atomic<std::int64_t> virtualNanoseconds{0};

// Rounded down, as the clock's reading of a moment is the last tick before it, also before 1970.
std::int64_t floorDivided(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

template <class SystemClock>
std::int64_t read() {
    if (isVirtual) return floorDivided(virtualNanoseconds, kNanosecondsPerMicrosecond);
    return std::chrono::floor<std::chrono::microseconds>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t unixTime() {
    return floorDivided(unixMicroseconds(), kMicrosecondsPerSecond);
}

std::int64_t unixMicroseconds() {
    return read<std::chrono::system_clock>();
}

std::int64_t steadyMicroseconds() {
    return read<std::chrono::steady_clock>();
}

void useVirtualClock(std::int64_t unixSeconds) {
    if (unixSeconds < kEarliestVirtualTime || unixSeconds > kLatestVirtualTime) {
        throw std::out_of_range(
            format("the clock cannot start at %d: it holds the Unix times from %d to %d, the years 1678 to 2262",
                   unixSeconds, kEarliestVirtualTime, kLatestVirtualTime));
    }
    virtualNanoseconds = unixSeconds * kNanosecondsPerSecond;
    isVirtual = true;
}

void advanceVirtualClock(double seconds) {
    const double step = std::round(seconds * static_cast<double>(kNanosecondsPerSecond));
    std::int64_t before = virtualNanoseconds;
    std::int64_t after = 0;
    do {
        // The first test also fails for a step that is not a number. The earliest start is the clock's earliest time
        // too, so that every time that it reads can start it again.
        if (!(std::abs(step) < kNoStep) || __builtin_add_overflow(before, static_cast<std::int64_t>(step), &after) ||
            after < kEarliestVirtualTime * kNanosecondsPerSecond) {
            throw std::out_of_range(
                format("the clock cannot move by %g s: it holds the years 1678 to 2262 alone", seconds));
        }
    } while (!virtualNanoseconds.compare_exchange_weak(before, after));
}

}  // namespace stage
