// The engine as a test needs it, without window or game: a temporary profile, the built game data, English, a fixed
// seed and a virtual clock in UTC. Make it a member of the fixture, before anything that uses the engine.
// The game's singletons outlive it, so run such tests through CTest, or one at a time with --gtest_filter.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempFolder.h"

namespace support {

// Monday, 2 June 2025, 12:00 UTC.
inline constexpr std::int64_t kStartTime = 1748865600;
inline constexpr int kFramesPerSecond = 60;

// Fixes everything that would make one run differ from the next.
void makeRunsRepeatable(std::int64_t unixTime, long seed);

// One frame. The answers to all HTTP requests sent so far arrive in it.
void step();
void wait(double seconds);
// False when the condition does not come true in that time.
bool waitUntil(const std::function<bool()>& condition, double seconds);

// Keeps the engine's log, in place of standard error, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> lines() const;
    // How many lines contain the text.
    int count(std::string_view text) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

struct Sandbox {
    explicit Sandbox(std::int64_t unixTime = kStartTime);

    TempFolder profile;
    LogCapture log;
};

}  // namespace support
