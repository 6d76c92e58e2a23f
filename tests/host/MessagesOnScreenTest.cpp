// The game's messages in a real window: the player may close the game in any way while one is shown.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "host/Profile.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Thirty in all, in three runs side by side, each on a profile and a display of its own.
constexpr int kRuns = 3;
constexpr int kKillsPerRun = 10;
constexpr const char* kShown = "UIMessageOverlay => shown: The save cannot be used";

class MessagesOnScreen : public testing::TestWithParam<int> {};

TEST_P(MessagesOnScreen, AGameKilledWhileOneIsShownLeavesNothingThatHoldsItsProfile) {
    support::Process screen("Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset");
    const std::string number = screen.readLine();
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";

    // A save that cannot be read is told of at every start, and left as it is.
    const support::TempFolder profile;
    profile.write("save.db", std::string(4096, 'x'));

    const auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < kKillsPerRun; ++round) {
        SCOPED_TRACE("start " + std::to_string(round + 1));
        fs::remove(profile.path() / "mossgate.log");
        const support::RunningGame game("DISPLAY=:" + number + " SDL_VIDEODRIVER=x11", "", profile.path());
        ASSERT_TRUE(game.awaitLog(kShown));
        if (round == 0) {
            // The frames go on beneath the message: the cover still logs in.
            EXPECT_TRUE(game.awaitLog("zenvoro_login_success"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100 * (round % 5)));
    }
    EXPECT_NO_THROW(host::Profile{profile.path()});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::minutes(4));
}

INSTANTIATE_TEST_SUITE_P(Runs, MessagesOnScreen, testing::Range(0, kRuns));

}  // namespace
