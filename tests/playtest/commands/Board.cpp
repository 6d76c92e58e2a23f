// The way onto the board, its turns, and what the player holds there.
#include <algorithm>

#include "boardgame/BVMonopolyGame.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "tests/playtest/Driver.h"

namespace playtest {
namespace {

using List = std::vector<std::string>;

// The die's roll and the longest walk.
constexpr double kTurnSeconds = 6.2;

BVMonopolyGame& game() {
    // The director is asked on every call and no pointer is kept, so a command fails cleanly once
    // the board has been left.
    auto* running = dynamic_cast<BVMonopolyGame*>(stage::director().runningScene());
    if (!running) throw Failure("the board is not showing");
    return *running;
}

bool lists(Driver& driver, const std::string& field, const std::string& item) {
    // The field must hold a list: std::get throws for any other kind of value, and for a field
    // that has none yet.
    return std::ranges::count(std::get<List>(driver.field(field)), item) > 0;
}

// LEVEL 0 asks for number board::kLevels, and kLevels - 1 asks for number 1.
void startTrip(Driver& driver, const Args& args) {
    driver.run("tap-object VWMPGNpc\nwait 0.5");
    // The last column is drawn last, and so counts as the topmost.
    driver.run(stage::format("tap-nth-text %d mpg_geme_enter_btn", board::kLevels - args.integer(0)));
    // The line fails if the board is not showing within 6 seconds of the game's clock; the further
    // wait runs only once it is.
    driver.run("await 6 scene board\nwait 1.6");
}

// The wait is fixed, so the panels are looked at once, 6.2 seconds after the tap on the die. A
// stock panel is closed, and a selection panel gets its orange button if that is shown, or else
// the green one. Other panels stay open for the script to handle.
void playTurn(Driver& driver, const Args&) {
    driver.run("tap-frame dice_icon");
    driver.wait(kTurnSeconds);
    if (lists(driver, "panels", "UIMPGStockPanel")) {
        driver.run("tap-frame MPGCloseBtn");
    } else if (lists(driver, "panels", "UIMonopolyGameSelectPanel")) {
        driver.run(lists(driver, "frames", "MPGOrangeBtn") ? "tap-frame MPGOrangeBtn" : "tap-frame MPGGreenBtn");
    }
    driver.wait(1.2);
}

FieldValue pack(Driver&) {
    List entries;
    for (const auto& [kind, amount] : game().model().get_result_list())
        entries.push_back(stage::format("%s=%d", kind, amount));
    return entries;
}

const Commands kCommands{
    {"given tickets N",
     [](Driver& driver, const Args& args) { driver.run("given ext 36 MPG_TICKET_COUNT " + args.text(0)); }},
    {"start-trip LEVEL", startTrip},
    {"play-turn", playTurn},
    {"land-on KEY",
     [](Driver& driver, const Args& args) {
         // The key goes straight to the game's handling of a result, without a roll or a walk.
         game().analyzeResult(args.text(0));
         driver.wait(0.4);
     }},
};

// These are kept out of `state` because each calls game(), which throws on other scenes.
const Fields kFields{
    {.name = "cell", .read = [](Driver&) -> FieldValue { return game().currentCell(); }, .inState = false},
    {.name = "health",
     .read = [](Driver&) -> FieldValue { return game().model().get_health_point(); },
     .inState = false},
    {.name = "pocket", .read = [](Driver&) -> FieldValue { return game().model().get_cash_value(); }, .inState = false},
    {.name = "pack", .read = pack, .inState = false},
};

}  // namespace
}  // namespace playtest
