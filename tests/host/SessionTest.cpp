// The whole game on the desktop host, from its launch on.
#include <gmock/gmock.h>

#include "core/Bridge.h"
#include "tests/playtest/Driver.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// The driver runs a script, one step to a line, and the checks between scripts look at the live
// game that the last script left behind.
TEST(Session, AFirstStartReachesTheRestaurantAndLogsNoSecret) {
    playtest::Driver game;
    game.run("given consent\nexpect scene loading\nawait 10 scene cover\nenter\nwait 2");
    EXPECT_EQ(UIMain::getInstance()->parent(), BVScene::getInstance());

    Bridge::verifyRealName();
    game.run("await 1 log has calling verify realname1\nwait 1\nexpect-no-secret");
    // The game must hold a token by now; otherwise a log without secrets would prove little.
    EXPECT_NE(Bridge::getIronvaleToken(), "");
}

TEST(Session, SharingSaysWhereThePictureIs) {
    playtest::Driver game;
    game.run("given tutorial done\nenter\nwait 2\ntap-frame share\nwait 1");
    const std::filesystem::path picture = game.session().profile().folder() / "shareImage.jpg";
    EXPECT_THAT(game.logLines(), Contains(HasSubstr("The picture was saved as\n" + picture.string())));
    // The size tells a real picture from an empty or barely begun file at the logged path.
    EXPECT_GT(std::filesystem::file_size(picture), 10000u);
}

}  // namespace
