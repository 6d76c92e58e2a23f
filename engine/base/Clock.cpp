#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace stage {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr std::int64_t kNanosecondsPerMicrosecond = 1'000;

std::atomic<bool> isVirtual{false};
std::atomic<std::int64_t> virtualNanoseconds{0};

template <class SystemClock>
std::int64_t read() {
    if (isVirtual) return virtualNanoseconds / kNanosecondsPerMicrosecond;
    return std::chrono::duration_cast<std::chrono::microseconds>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t unixTime() {
    return unixMicroseconds() / kMicrosecondsPerSecond;
}

std::int64_t unixMicroseconds() {
    return read<std::chrono::system_clock>();
}

std::int64_t steadyMicroseconds() {
    return read<std::chrono::steady_clock>();
}

void useVirtualClock(std::int64_t unixSeconds) {
    virtualNanoseconds = unixSeconds * kMicrosecondsPerSecond * kNanosecondsPerMicrosecond;
    isVirtual = true;
}

void advanceVirtualClock(double seconds) {
    virtualNanoseconds += std::llround(seconds * kMicrosecondsPerSecond * kNanosecondsPerMicrosecond);
}

}  // namespace stage
