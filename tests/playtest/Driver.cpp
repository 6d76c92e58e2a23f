/*
 * Starts a game session on a profile folder and turns each player action into engine input
 * followed by frames on the virtual clock, so that a call returns once the game has had time to
 * react. The constructor settles the profile, the log capture, the clock and the seed before it
 * builds the session on them. The game itself launches on first need, and actions then refuse to
 * go on once it has closed itself. The clock carries over between runs through a small file in the
 * profile, read at the start and written by the destructor or by leaveClock.
 */
#include "tests/playtest/Driver.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/UTLanguage.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/events/Input.h"
#include "engine/platform/Http.h"

namespace playtest {
namespace {

constexpr const char* kClockFile = "playtest-clock";
constexpr double kTapSeconds = 0.05;
constexpr int kGestureFrames = 12;

std::int64_t requireStart(std::int64_t time) {
    if (time < kEarliestStart || time > kLatestStart) {
        throw Failure(stage::format("the clock cannot start at %d: a start lies from %d, in 1970, to %d, in 2262", time,
                                    kEarliestStart, kLatestStart));
    }
    return time;
}

// A time given in the options wins over the file. A missing, empty or unreadable file fails the
// extraction and gives the default start instead, while a number outside the range throws.
std::int64_t startTime(const Options& options) {
    if (options.time) return requireStart(*options.time);
    std::int64_t left = 0;
    return requireStart(std::ifstream(options.profile / kClockFile) >> left ? left : support::kStartTime);
}

void noteStart(const std::filesystem::path& profile, std::int64_t time) {
    std::ofstream(profile / kClockFile) << time << '\n';
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
    // From here on options_.profile is the folder in use, whichever kind it is. The temporary
    // folder is declared before the session and so is destroyed after it.
    if (options_.profile.empty()) options_.profile = tempProfile_.emplace().path();
    if (!options_.verbose) log_.emplace();
    support::makeRunsRepeatable(startTime(options_), options_.seed);
    session_.emplace(host::SessionOptions{
        .profile = options_.profile,
        .channel = options_.channel,
        .deviceId = "playtest-" + std::to_string(options_.seed),
        .mode = options_.onScreen ? stage::Window::Mode::onScreen : stage::Window::Mode::offscreen,
    });
    if (options_.lang != 0) UTLanguage::setLang(static_cast<UTLanguage::eLang>(options_.lang));
}

Driver::~Driver() {
    if (launched_) session_->window().close();
    // Members are destroyed only after this body, so requests still under way finish while the
    // session exists.
    stage::http::waitUntilIdle();
    // Unchecked, since a destructor must not throw; the next start refuses a time that the clock cannot start at.
    if (!clockLeft_) noteStart(options_.profile, stage::unixTime());
}

void Driver::run(const std::string& script) {
    std::istringstream input(script);
    // The whole script is parsed before its first line runs, so an unclosed quote near the end
    // stops it with nothing carried out.
    for (const Line& line : parseScript(input)) run(line);
}

void Driver::run(const Line& line) {
    try {
        Commands::run(*this, line.words);
    } catch (const std::exception& error) {
        // Failures are caught here too. When a command runs script lines of its own, the message
        // names the outer line first and then the inner one.
        throw Failure(line, error.what());
    }
}

FieldValue Driver::field(const std::string& name) {
    launch();
    return Fields::read(*this, name);
}

void Driver::launch() {
    // The flag is set before the work, so a call to launch from within the opening or the first
    // step returns at once.
    if (std::exchange(launched_, true)) return;
    session_->window().open("Mossgate", options_.size);
    session_->launch();
    // The first scene runs from the first frame on.
    support::step();
}

bool Driver::hasEnded() const {
    return stage::director().hasEnded();
}

void Driver::requireRunning() {
    launch();
    if (hasEnded()) throw Failure("the game has closed itself");
}

void Driver::step() {
    launch();
    if (options_.onScreen) session_->window().pollEvents();
    // A closed game gets no more frames, but that is no error here: a tap that closes the game
    // still succeeds, and the next action fails in requireRunning.
    if (!hasEnded()) support::step();
}

void Driver::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    launch();
    bool met = false;
    support::waitUntil(
        [&] {
            if (options_.onScreen) session_->window().pollEvents();
            // The condition is asked before the end of the game, so one that comes true in the
            // closing frame still counts. If the game ends without it, the wait stops early and
            // returns false.
            return (met = condition()) || hasEnded();
        },
        seconds);
    return met;
}

void Driver::tap(stage::Vec2 point) {
    hold(point, kTapSeconds);
}

void Driver::hold(stage::Vec2 point, double seconds) {
    requireRunning();
    stage::input().touchesBegan({{0, point}});
    wait(seconds);
    stage::input().touchesEnded({{0, point}});
    step();
}

void Driver::drag(stage::Vec2 from, stage::Vec2 to) {
    requireRunning();
    stage::input().touchesBegan({{0, from}});
    // The way is covered in 12 equal parts, one for each frame: from x = 0 to x = 120 the moves go
    // to 10, 20 and so on up to 120. Stepping before each move gives the touch's beginning a frame
    // of its own, and the step after the loop does the same for the last move before the release.
    for (int frame = 1; frame <= kGestureFrames; ++frame) {
        step();
        stage::input().touchesMoved({{0, from + (to - from) * (static_cast<float>(frame) / kGestureFrames)}});
    }
    step();
    stage::input().touchesEnded({{0, to}});
    step();
}

void Driver::zoom(float factor) {
    requireRunning();
    stage::input().pinch(stage::visibleSize().centre(), factor);
    step();
}

void Driver::back() {
    requireRunning();
    stage::input().keyPressed(stage::kKeyBack);
    stage::input().keyReleased(stage::kKeyBack);
    step();
}

void Driver::away(double seconds) {
    requireRunning();
    session_->window().suspend();
    // Requests finish before the clock jumps, so none of them spans the time away.
    stage::http::waitUntilIdle();
    try {
        stage::advanceVirtualClock(seconds);
    } catch (const std::out_of_range&) {
        // A refused jump must not leave the window suspended for a caller that catches the error
        // and goes on.
        session_->window().resume();
        throw;
    }
    session_->window().resume();
    step();
}

void Driver::shot(const std::filesystem::path& file) {
    requireRunning();
    // A bare file name has an empty parent path. Making it absolute first gives a folder to
    // create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!session_->window().screenshot(file)) throw Failure("cannot write " + file.string());
}

void Driver::leaveClock(std::int64_t secondsFromNow) {
    // Refused here, where the line that asks for it can be named, rather than by the next start.
    noteStart(options_.profile, requireStart(stage::unixTime() + secondsFromNow));
    // Keeps the destructor from overwriting the noted time with the one at which this run ends.
    clockLeft_ = true;
}

std::vector<std::string> Driver::logLines() const {
    return log_ ? log_->lines() : std::vector<std::string>{};
}

}  // namespace playtest
