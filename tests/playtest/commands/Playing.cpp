// Lines that hand the restaurant over to the greedy player.
#include "engine/base/Clock.h"
#include "model/BVGameModel.h"
#include "tests/playtest/Condition.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/player/Player.h"

namespace playtest {
namespace {

// Lets the greedy player run the restaurant for a time, until a goal holds or over several days. A
// goal is a condition read from the line's arguments; play stops early when it holds, and require
// then fails the line if it does not. The fields report the time and progress that such runs are
// measured by.
constexpr int kDay = 24 * 60 * 60;

void playUntil(Driver& driver, double seconds, const Condition& goal) {
    Player(driver).playUntil([&] { return goal.holds(driver); }, seconds);
}

void visitUntil(Driver& driver, const Args& args) {
    const double seconds = args.number(1);
    const Condition goal{args, 2};
    // A day is an absence and then play, together 24 hours: with 600 seconds of play the player is
    // away for 85800. The goal is tested first, so one that already holds costs no day.
    for (int day = 0; day < args.integer(0) && !goal.holds(driver); ++day) {
        driver.away(kDay - seconds);
        playUntil(driver, seconds, goal);
        driver.run("print day level lines machines machine-levels customers earned-away cash tutorial");
    }
    goal.require(driver);
}

const Commands kCommands{
    {"play S",
     [](Driver& driver, const Args& args) { Player(driver).playUntil([] { return false; }, args.number(0)); }},
    {"play-until S FIELD VALUE...",
     [](Driver& driver, const Args& args) {
         const Condition goal{args, 1};
         playUntil(driver, args.number(0), goal);
         goal.require(driver);
     }},
    {"visit-until DAYS S FIELD VALUE...", visitUntil},
};

std::int64_t secondsSinceStart() {
    return stage::unixTime() - support::kStartTime;
}

// The half day added moves the change of day to midnight: at the start 1 + 43200 / 86400 is day 1,
// and 12 hours later 1 + 86400 / 86400 is day 2.
const Fields kFields{
    {"elapsed", [](Driver&) -> FieldValue { return secondsSinceStart(); }, false},
    // Counted from midnight, twelve hours before the clock's start.
    {"day", [](Driver&) -> FieldValue { return 1 + (secondsSinceStart() + kDay / 2) / kDay; }, false},
    {"machine-levels", [](Driver&) -> FieldValue { return BVGameModel::getInstance()->getMachineLevelCount(); }, false},
    {"earned-away", [](Driver&) -> FieldValue { return BVGameModel::getInstance()->offline.offlineIncome; }, false},
};

}  // namespace
}  // namespace playtest
