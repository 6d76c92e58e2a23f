#include <gtest/gtest.h>

#include "core/events/AccountEvents.h"
#include "model/BVGameModel.h"
#include "tests/playtest/Driver.h"

namespace {

TEST(Session, AFirstStartLogsInThroughTheHostsSdkAndItsOwnServer) {
    playtest::Driver game;
    bool loggedIn = false;
    Listeners listeners;
    listeners.on(AUTO_LOGIN_SUCCESS, [&] { loggedIn = true; });

    game.launch();
    BVGameModel::getInstance()->logInAutomatically();

    EXPECT_TRUE(game.waitUntil([&] { return loggedIn; }, 5)) << testing::PrintToString(game.logLines());
}

}  // namespace
