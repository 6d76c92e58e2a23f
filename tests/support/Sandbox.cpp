#include "tests/support/Sandbox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Director.h"

namespace support {

void makeRunsRepeatable(std::int64_t unixTime, long seed) {
    setenv("TZ", "UTC", 1);
    tzset();
    stage::useVirtualClock(unixTime);
    stage::fixRandomSeed(seed);
    stage::overrideSystemLanguage("en");
}

void step() {
    constexpr double kFrame = 1.0 / kFramesPerSecond;
    // The local server reads the same clock, so it must have answered before that moves.
    stage::http::waitUntilIdle();
    stage::advanceVirtualClock(kFrame);
    if (stage::director().isAnimating()) stage::director().tick(kFrame);
}

void wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool waitUntil(const std::function<bool()>& condition, double seconds) {
    // Such a wait would otherwise take no time at all, its frames being more than can be counted, or never end. Within
    // the clock's last second, its step is refused in the frame that would leave the clock.
    if (!(seconds <= static_cast<double>(stage::kLatestVirtualTime - stage::unixTime() + 1))) {
        throw std::out_of_range(stage::format("cannot wait %g s: the clock holds the years until 2262 alone", seconds));
    }
    for (long frames = std::lround(seconds * kFramesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

LogCapture::LogCapture() {
    stage::setLogSink([this](std::string_view line) {
        const std::scoped_lock lock(mutex_);
        lines_.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    stage::setLogSink(nullptr);
}

std::vector<std::string> LogCapture::lines() const {
    const std::scoped_lock lock(mutex_);
    return lines_;
}

int LogCapture::count(std::string_view text) const {
    const auto containsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines(), containsText));
}

Sandbox::Sandbox(std::int64_t unixTime) {
    makeRunsRepeatable(unixTime, 1);
    stage::files::setWritablePath(profile.path());
    stage::files::addSearchPath("res");
}

}  // namespace support
