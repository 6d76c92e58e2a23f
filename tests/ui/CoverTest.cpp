// The screens before the game, where a scenario cannot reach: other editions, and outcomes that our server never has.
#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/events/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "model/BVGameModel.h"
#include "net/BVNetworkService.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "tests/support/RecordingPlatform.h"
#include "ui/UICover.h"
#include "ui/UILoading.h"

using namespace stage;
using playtest::shown;

namespace {

TEST(Loading, FollowsThePublishersSplashAndLoadsTheReducedSheetsOneATick) {
    const support::Sandbox sandbox;
    support::RecordingPlatform device;
    device.flags["needLowerFrames"] = true;
    UTLanguage::reload();
    director().replaceScene(make_auto<UITolm>());
    support::wait(1.4);
    ASSERT_EQ(shown<UITolm>().size(), 1u);
    EXPECT_FLOAT_EQ(shown<Sprite>().at(0)->boundingBox().width, 0.625f * visibleSize().width);
    support::wait(0.15);
    ASSERT_EQ(shown<UILoading>().size(), 1u);
    EXPECT_FALSE(settings().getBool("isFirstOpen", true));

    // The cover's sheet is the 14th of 17, and the cover itself comes with the 18th tick.
    constexpr double kTick = 5.0 / 17;
    support::wait(13.5 * kTick);
    EXPECT_FALSE(SpriteFrame::find("cover/Icon"));
    support::wait(kTick);
    EXPECT_TRUE(SpriteFrame::find("cover/Icon"));
    support::wait(3 * kTick);
    EXPECT_TRUE(shown<UICover>().empty());
    support::wait(kTick);
    EXPECT_EQ(shown<UICover>().size(), 1u);

    EXPECT_TRUE(SpriteFrame::find("medical_cart_upgrading_bottom_0"));
    for (int sheet = 0; sheet < 4; ++sheet) SpriteFrame::unloadSheet(format("hostipal_lower_%d.plist", sheet));
    EXPECT_FALSE(SpriteFrame::find("medical_cart_upgrading_bottom_0")) << "a full sheet was loaded too";
}

TEST(Cover, TheMaskClosesAnAlertButNotTheConsentPanelUnderIt) {
    playtest::Driver game;
    game.run("given system-language zh_CN\nawait 6 nodes UIPrivicyPolicesPanel");
    emit(N_UICOVER_SHOW_ALERT, "news");
    game.run("wait 0.5\ntap 20 320\nwait 0.5\nexpect texts not news");
    game.run("tap 20 320\nwait 0.5\ntap-text 同意\nawait 10 texts 在线提示");
}

TEST(Cover, ARefusedLoginLogsOutAndTheNextTapLogsInAgain) {
    playtest::Driver game;
    game.run("await 15 texts 在线提示");
    for (const auto& [refusal, reason] : {std::pair{AUTO_LOGIN_FAILED_PASSWORD_WRONG, "自动登陆失败-密码错误"},
                                          std::pair{AUTO_LOGIN_FAILED_ACCOUNT_FORBIDDEN, "SVR_ERR_102"}}) {
        settings().set("ID_HASH_BACK_UP", 77);
        emit(refusal);
        EXPECT_EQ(settings().getInt("ID_HASH"), 77);
        EXPECT_EQ(BVGameModel::loggedInAccount(), "");
        game.run(std::string("wait 0.5\nexpect texts 离线提示\nexpect texts ") + reason);
        game.run("back\nwait 0.5\ntap 568 60\nawait 10 texts 在线提示\nwait 0.5\nexpect scene cover");
    }
}

TEST(Cover, ASaveOfANewerVersionIsNotEntered) {
    playtest::Driver game;
    game.run("await 15 texts 在线提示");
    BVGameModel::getInstance()->loadExtData();
    BVGameModel::getInstance()->setExtValue(ext::kSaveVersion, "SAVE_VERSION", 999999);
    game.run("tap 568 60\nwait 0.5\nexpect texts 升级客户端提示\nexpect scene cover");
}

TEST(Cover, TheMenuStillOpensAfterALoginDuringItsSlide) {
    playtest::Driver game;
    game.run("await 15 texts 在线提示\ntap-frame option\nwait 0.1");
    emit(AUTO_LOGIN_SUCCESS);
    game.run("wait 0.5\nexpect frames not language\ntap-frame option\nwait 0.5\nexpect frames language");
}

TEST(Cover, ABrokenCloudSaveLeavesTheLocalOneAndNoTapEntersWhileItIsFetched) {
    playtest::Driver game;
    game.run("given cash 1234\nawait 15 texts 在线提示");
    bool uploaded = false;
    BVNetworkService::getInstance()->uploadData({1, 2, 3}, [&](const MetaResponse& reply) { uploaded = reply.ok; });
    ASSERT_TRUE(game.waitUntil([&] { return uploaded; }, 5));
    game.run("tap-frame option\nwait 0.5");

    // The cloud button, and a tap on the cover before the server can answer.
    const auto buttons = shown<Sprite>();
    const auto cloud =
        std::ranges::find_if(buttons, [](Sprite* sprite) { return sprite->frameName() == "cloud_download_cl"; });
    ASSERT_NE(cloud, buttons.end());
    const Vec2 button = playtest::aimAt(**cloud);
    input().touchesBegan({{0, button}});
    input().touchesEnded({{0, button}});
    input().touchesBegan({{0, {568, 60}}});
    input().touchesEnded({{0, {568, 60}}});
    game.run("await 2 texts has 2025.06.02\nwait 0.5\nexpect scene cover\ntap-text 确定按钮");
    game.run("await 3 texts cloud_save_set_aside\nexpect scene cover\nwait 0.5\ntap-text 警告确认按钮");
    game.run("wait 0.5\ntap 568 60\nawait 2 scene restaurant\nwait 1\nexpect cash 1234");
}

TEST(Cover, TheEditionsLogoutWarnsAndClosesTheGame) {
    playtest::Driver game({.channel = "Tolm"});
    game.run(R"(await 6 scene cover
                sdk-event {"EventKey":"EVENT_TYPE_LOGOUT"}
                wait 2.5
                expect texts has 请手动重启
                await 1 scene ended)");
}

}  // namespace
