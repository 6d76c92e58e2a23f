// Runs the real game with its host and local server, offscreen and on a virtual clock, and acts on it as a player does.
// A test may mix script lines with a look at the game's own objects:
//
//     playtest::Driver game;
//     game.run("enter");
//     EXPECT_EQ(BVGameModel::getInstance()->getCash(), 5000);
//
// A process has one driver, since the game's singletons live as long as it does.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"
#include "host/Session.h"
#include "tests/playtest/Tables.h"
#include "tests/support/Sandbox.h"

namespace playtest {

// The game takes its times to be after 1970, and the clock holds them until 2262. A run starts within these.
inline constexpr std::int64_t kEarliestStart = 0;
inline constexpr std::int64_t kLatestStart = stage::kLatestVirtualTime;

struct Options {
    // Empty is a temporary one.
    std::filesystem::path profile;
    long seed = 1;
    // 0 keeps the profile's choice, which is English at first.
    int lang = 0;
    stage::Size size{1136, 640};
    std::string channel = "desktop";
    // Unless given, the clock goes on from where the last run on the profile left it.
    std::optional<std::int64_t> time;
    // Prints the game's log, where it would otherwise be kept for `logLines`.
    bool verbose = false;
    // A window on the display, whose keys and clicks reach the game at every frame as the player's would.
    bool onScreen = false;
};

class Driver {
public:
    // The game is not launched until something needs it to run, so the profile, the server and the SDK's answers can
    // be prepared first.
    explicit Driver(Options options = {});
    // Closes the game as closing its window does.
    ~Driver();

    // One or more lines of script. Throws Failure, naming the line.
    void run(const std::string& script);
    void run(const Line& line);
    FieldValue field(const std::string& name);

    void launch();
    // True once the game has closed itself.
    bool hasEnded() const;
    void step();
    void wait(double seconds);
    // False when the condition does not come true in that time.
    bool waitUntil(const std::function<bool()>& condition, double seconds);

    // Input, in design points from the bottom left.
    void tap(stage::Vec2 point);
    void hold(stage::Vec2 point, double seconds);
    void drag(stage::Vec2 from, stage::Vec2 to);
    void zoom(float factor);  // as the mouse wheel does
    void back();

    // The game is in the background while the device's and the server's clocks move on.
    void away(double seconds);
    void shot(const std::filesystem::path& file);
    // Notes the time at which the next run on this profile starts.
    void leaveClock(std::int64_t secondsFromNow = 0);

    const Options& options() const { return options_; }
    host::Session& session() { return *session_; }
    host::EditionSdk& sdk() { return session_->activity().sdk(); }
    std::vector<std::string> logLines() const;
    void forgetLog() { log_.emplace(); }

private:
    void requireRunning();

    Options options_;
    std::optional<support::TempFolder> tempProfile_;
    std::optional<support::LogCapture> log_;
    std::optional<host::Session> session_;
    bool launched_ = false;
    bool clockLeft_ = false;
};

}  // namespace playtest
