// Every rewarded advertisement in a real window on a display of its own, skipped with the Escape key that the display
// sends: tapped while the card shows "2", held down until the display repeats it, and not at all.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "boardgame/BVMonopolyGame.h"
#include "boardgame/UIMpgGoldDicePanel.h"
#include "features/BVChanceAdBoostModel.h"
#include "model/BVGameModel.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "tests/support/Programs.h"
#include "ui/UIMain.h"
#include "world/VWAdBubble.h"
#include "world/VWTVManNpc.h"

namespace {

using namespace std::chrono_literals;

struct Placement {
    const char* name;
    const char* given;
    // Brings the card up.
    std::function<void(playtest::Driver&)> open;
    // Moves only when the reward is paid. Read while the card shows.
    std::function<std::int64_t()> reward;
    // Back to where `open` can begin again.
    std::function<void(playtest::Driver&, bool paid)> tidy;
};

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.name;
}

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

BVMonopolyGame& board() {
    return *playtest::shown<BVMonopolyGame>().at(0);
}

void closePanels(playtest::Driver& game, bool) {
    UIMain::getInstance()->popAllPanels();
    game.wait(1);
}

void leaveTheBoard(playtest::Driver& game, bool paid) {
    game.run(paid ? "tap-frame MPGExitBtn" : "tap-text 好的按钮");
    game.run("await 6 scene restaurant\nwait 5\nback\nwait 1\nexpect panels empty");
}

const Placement kPlacements[] = {
    {"GoldDice", "given tickets 1000",
     [](playtest::Driver& game) {
         if (playtest::shown<BVMonopolyGame>().empty()) game.run("start-trip 0");
         game.tap({stage::visibleSize().width - 165, 193});
     },
     [] { return static_cast<std::int64_t>(playtest::shown<UIMpgGoldDicePanel>().size()); },
     [](playtest::Driver&, bool) {}},
    {"HealthRefill", "given tickets 1000",
     [](playtest::Driver& game) {
         game.run("start-trip 0");
         while (board().model().get_health_point() > 0) board().model().record_health();
         game.run("land-on empty\nawait 4 texts ad_recover_health_content\nwait 0.5\ntap-text 确定按钮");
     },
     [] { return std::int64_t{board().model().get_health_point()}; }, leaveTheBoard},
    {"TvMan", "",
     [](playtest::Driver& game) {
         // He offers a programme at the end of his round; after a skipped one he stays where he is.
         game.waitUntil([] { return playtest::shown<VWTVManNpc>().at(0)->isHighLighted(); }, 60);
         game.run("tap-object VWTVManNpc\nwait 0.5\ntap-text 观看按钮");
     },
     [] { return model().renqi; }, closePanels},
    {"CounterBoost", "given machine 0 0 1001",
     [](playtest::Driver& game) { game.run("tap-object VWCheckout\nwait 0.5\ntap-text 看广告加速配餐按钮"); },
     [] { return std::int64_t{model().isAdBoostService(0)}; }, closePanels},
    {"ShopTrial", "",
     [](playtest::Driver& game) {
         game.run("tap-frame shop\nwait 0.5\ntap-text iap_title_3\nwait 0.5\ntap-text 试用按钮");
     },
     [] { return std::ssize(model().getExtData(ext::kGameLengthAndTrials)->values()); }, closePanels},
    {"WatchForReward", "",
     [](playtest::Driver& game) {
         BVChanceAdBoostModel::getInstance()->checkIfNeedToPromoptDecAds();
         playtest::shown<VWAdBubble>().at(0)->onClickBubble();
         game.run("wait 0.5\ntap-text 看广告按钮");
     },
     [] { return std::ssize(model().getExtData(ext::kAdChances)->values()); }, closePanels},
};

// Xvfb picks a free display itself, so tests may run side by side.
struct Display {
    Display() : server("Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset"), number(server.readLine()) {
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    support::Process server;
    std::string number;
};

class AdvertisementsOnScreen : public testing::TestWithParam<Placement> {
protected:
    // The display's keyboard, then time for its events to reach the game before the next frame.
    void keyboard(const std::string& keys) {
        ASSERT_EQ(std::system(("xdotool " + keys).c_str()), 0) << keys;
        for (int poll = 0; poll < 20; ++poll) {
            std::this_thread::sleep_for(5ms);
            game.session().window().pollEvents();
        }
    }

    // Frames at the display's pace, so that a key held meanwhile repeats.
    void playInRealTime(double seconds) {
        for (auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
             std::chrono::steady_clock::now() < end;) {
            game.step();
            std::this_thread::sleep_for(16ms);
        }
    }

    Display display;
    playtest::Driver game{{.onScreen = true}};
};

TEST_P(AdvertisementsOnScreen, EscapePaysNothingAndACardLeftToRunPays) {
    ASSERT_FALSE(display.number.empty()) << "Xvfb did not start";
    const Placement& placement = GetParam();
    game.run(std::string("given consent\ngiven tutorial done\n") + placement.given + "\nenter\nwait 4");

    const std::pair<const char*, std::function<void()>> endings[] = {
        {"tapped", [&] { keyboard("key Escape"); }},
        {"held",
         [&] {
             keyboard("keydown Escape");
             playInRealTime(1);
             keyboard("keyup Escape");
         }},
        {"left to run", [] {}},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        placement.open(game);
        game.run("await 1 nodes AdCard\nwait 1.2\nexpect texts 2");
        const std::int64_t before = placement.reward();
        end();
        game.run("wait 3\nexpect nodes not AdCard");
        const bool paid = placement.reward() != before;
        EXPECT_EQ(paid, ending == std::string("left to run"));
        placement.tidy(game, paid);
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, AdvertisementsOnScreen, testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
