// The screens before the game, where a scenario cannot reach: other editions, and outcomes that our server never has.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/Events.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/base/Format.h"
#include "engine/events/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "model/BVGameModel.h"
#include "model/Login.h"
#include "net/BVNetworkService.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "tests/support/RecordingPlatform.h"
#include "ui/UIAlert.h"
#include "ui/UICover.h"
#include "ui/UILoading.h"
#include "ui/UITitle.h"

using namespace stage;
using playtest::shown;

namespace {

TEST(Loading, FollowsThePublishersSplashAndLoadsTheReducedSheetsOneATick) {
    const support::Sandbox sandbox;
    support::RecordingPlatform device;
    // Set before the loading screen starts, so that it picks the reduced sheets.
    device.flags["needLowerFrames"] = true;
    UTLanguage::reload();
    director().replaceScene(make_auto<UITolm>());
    support::wait(1.4);
    ASSERT_EQ(shown<UITolm>().size(), 1u);
    EXPECT_FLOAT_EQ(shown<Sprite>().at(0)->boundingBox().width, 0.625f * visibleSize().width);
    // The change of screens is pinned between 1.4 seconds, when the splash still stands, and 1.55
    // seconds.
    support::wait(0.15);
    ASSERT_EQ(shown<UILoading>().size(), 1u);
    // The default is true, so false can only come from a stored value.
    EXPECT_FALSE(settings().getBool("isFirstOpen", true));

    // The cover's sheet is the 14th of 17, and the cover itself comes with the 18th tick.
    constexpr double kTick = 5.0 / 17;
    // The half tick keeps each check away from the boundary. A tick is about 0.294 seconds; the
    // checks fall at 13.5, 14.5, 17.5 and 18.5 ticks, on both sides of the 14th and of the 18th.
    support::wait(13.5 * kTick);
    EXPECT_FALSE(SpriteFrame::find("cover/Icon"));
    support::wait(kTick);
    EXPECT_TRUE(SpriteFrame::find("cover/Icon"));
    support::wait(3 * kTick);
    EXPECT_TRUE(shown<UICover>().empty());
    support::wait(kTick);
    EXPECT_EQ(shown<UICover>().size(), 1u);

    EXPECT_TRUE(SpriteFrame::find("medical_cart_upgrading_bottom_0"));
    // With the four reduced sheets gone, the frame could still be found only if another sheet had
    // supplied it.
    for (int sheet = 0; sheet < 4; ++sheet) SpriteFrame::unloadSheet(format("hostipal_lower_%d.plist", sheet));
    EXPECT_FALSE(SpriteFrame::find("medical_cart_upgrading_bottom_0")) << "a full sheet was loaded too";
}

TEST(Cover, TheMaskClosesAnAlertButNotTheConsentPanelUnderIt) {
    playtest::Driver game;
    game.run("given system-language zh_CN\nawait 6 nodes UIPrivicyPolicesPanel");
    emit(N_UICOVER_SHOW_ALERT, "news");
    // This tap lands on the mask beside the alert and must close the alert alone.
    game.run("wait 0.5\ntap 20 320\nwait 0.5\nexpect texts not news");
    // The same tap now meets the consent panel. That the panel survives it shows in the agree
    // button, which can still be tapped and leads on to the login.
    game.run("tap 20 320\nwait 0.5\ntap-text 同意\nawait 10 texts 在线提示");
}

TEST(Cover, ARefusedLoginLogsOutAndTheNextTapLogsInAgain) {
    playtest::Driver game;
    // Each round needs a logged-in cover. This line provides it for the first round, and the login
    // at the end of the loop body for the second.
    game.run("await 15 texts 在线提示");
    for (const auto& [refusal, reason] : {std::pair{AUTO_LOGIN_FAILED_PASSWORD_WRONG, "自动登陆失败-密码错误"},
                                          std::pair{AUTO_LOGIN_FAILED_ACCOUNT_FORBIDDEN, "SVR_ERR_102"}}) {
        // A recognisable value in the backup, so that finding 77 in ID_HASH proves that the logout
        // restored it.
        settings().set("ID_HASH_BACK_UP", 77);
        emit(refusal);
        EXPECT_EQ(settings().getInt("ID_HASH"), 77);
        EXPECT_EQ(BVGameModel::loggedInAccount(), "");
        game.run(std::string("wait 0.5\nexpect texts 离线提示\nexpect texts ") + reason);
        // Back dismisses the alert first, since the tap is meant for the cover. That tap only logs
        // in; entering the game would take another one, hence the check that the scene is still
        // the cover.
        game.run("back\nwait 0.5\ntap 568 60\nawait 10 texts 在线提示\nwait 0.5\nexpect scene cover");
    }
}

TEST(Cover, ASaveOfANewerVersionIsNotEntered) {
    playtest::Driver game;
    game.run("await 15 texts 在线提示");
    BVGameModel::getInstance()->loadExtData();
    // Written after the load, so that the tap finds this number. It is far above the client's own
    // version, and the tap that would otherwise enter the game must bring up the request to
    // upgrade.
    BVGameModel::getInstance()->setExtValue(ext::kSaveVersion, "SAVE_VERSION", 999999);
    game.run("tap 568 60\nwait 0.5\nexpect texts 升级客户端提示\nexpect scene cover");
}

TEST(Cover, TheMenuStillOpensAfterALoginDuringItsSlide) {
    playtest::Driver game;
    game.run("await 15 texts 在线提示\ntap-frame option\nwait 0.1");
    // Sent 0.1 seconds after the tap on the option button, while the menu is still sliding. The
    // menu must end up closed, and the next tap must open it fully.
    emit(AUTO_LOGIN_SUCCESS);
    game.run("wait 0.5\nexpect frames not language\ntap-frame option\nwait 0.5\nexpect frames language");
}

TEST(Cover, ALanguageChangeMakesTheLanguageButtonAnewWhereItWas) {
    playtest::Driver game;
    game.run("await 15 texts 在线提示\ntap-frame option\nwait 0.5");
    // Gives null when no visible button carries the language picture, which the assertions below
    // turn into a clear failure.
    const auto languageButton = [] {
        const auto buttons = shown<Button>();
        const auto found = std::ranges::find_if(
            buttons, [](const Button* button) { return button->picture()->frameName() == "language"; });
        return found == buttons.end() ? nullptr : *found;
    };
    const Button* before = languageButton();
    ASSERT_NE(before, nullptr);
    // The place is copied now because the button is about to be replaced. Afterwards the old
    // pointer is compared but not followed.
    const Rect place = before->worldBox();
    emit(ON_PANEL_LANGUAGE_CHANGED);
    game.run("wait 0.1");
    const Button* after = languageButton();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->worldBox(), place) << "in the open column";
    game.run("tap-frame language\nwait 0.5\nexpect panels UISelectLanguage");
}

TEST(Cover, TheLanguageListScrollsWithoutChoosingAndAChoiceClosesItBeforeTheCoverRedraws) {
    playtest::Driver game;
    game.run("await 15 texts 在线提示\ntap-frame option\nwait 0.5\ntap-frame language\nwait 0.5");
    const UTLanguage::eLang before = UTLanguage::getLang();
    // Declared before the listeners, whose callbacks refer to it, so it is destroyed after them.
    std::vector<std::string> heard;
    Listeners listeners;
    listeners.on(N_UI_LANGUAGE_CLOSED, [&] { heard.push_back("closed"); });
    listeners.on(ON_PANEL_LANGUAGE_CHANGED, [&] { heard.push_back("changed"); });

    // Returns the zero vector when the caption is not on screen; the assertion below relies on
    // that.
    const auto placeOf = [](const std::string& caption) {
        const auto labels = shown<Label>();
        const auto found = std::ranges::find_if(labels, [&](const Label* label) { return label->text() == caption; });
        return found == labels.end() ? Vec2{} : playtest::aimAt(**found);
    };
    // A drag that starts on one language and ends on another only moves the list.
    const Vec2 from = placeOf("繁體中文");
    ASSERT_NE(from, Vec2{});
    // The finger moves 90 units along y, enough to leave the row it started on. Neither the
    // language nor the list of events may change.
    game.run(format("drag %g %g %g %g\nwait 0.5\nexpect panels UISelectLanguage", from.x, from.y, from.x, from.y + 90));
    EXPECT_EQ(UTLanguage::getLang(), before);
    EXPECT_TRUE(heard.empty());

    game.run("tap-text Русский\nwait 0.5\nexpect panels not UISelectLanguage");
    EXPECT_EQ(UTLanguage::getLang(), UTLanguage::LANG_RU);
    EXPECT_EQ(settings().getInt("lang"), 5);
    // The order matters as much as the content: the list must report its closing before the change
    // is announced.
    EXPECT_EQ(heard, (std::vector<std::string>{"closed", "changed"}));
}

TEST(Cover, ABrokenCloudSaveLeavesTheLocalOneAndNoTapEntersWhileItIsFetched) {
    playtest::Driver game;
    game.run("given cash 1234\nawait 15 texts 在线提示");
    bool uploaded = false;
    // Three bytes that are no save take the place of the cloud copy. The test waits for the server
    // to accept them, or the later download might find nothing.
    BVNetworkService::getInstance()->uploadData({1, 2, 3}, [&](const MetaResponse& reply) { uploaded = reply.ok; });
    ASSERT_TRUE(game.waitUntil([&] { return uploaded; }, 5));
    game.run("tap-frame option\nwait 0.5");

    // The cloud button, and a tap on the cover before the server can answer.
    const auto buttons = shown<Sprite>();
    const auto cloud =
        std::ranges::find_if(buttons, [](Sprite* sprite) { return sprite->frameName() == "cloud_download_cl"; });
    ASSERT_NE(cloud, buttons.end());
    const Vec2 button = playtest::aimAt(**cloud);
    // Both taps go straight to the input with no script step between them, so no time passes for
    // the reply to arrive. The second would enter the game if the cover did not hold it back
    // during the download.
    input().touchesBegan({{0, button}});
    input().touchesEnded({{0, button}});
    input().touchesBegan({{0, {568, 60}}});
    input().touchesEnded({{0, {568, 60}}});
    game.run("await 2 texts has 2025.06.02\nwait 0.5\nexpect scene cover\ntap-text 确定按钮");
    // Confirming the download brings the notice that the cloud save was set aside, with the cover
    // still in place.
    game.run("await 3 texts cloud_save_set_aside\nexpect scene cover\nwait 0.5\ntap-text 警告确认按钮");
    // Entering works again now, and the cash given at the start shows that the local save was not
    // overwritten.
    game.run("wait 0.5\ntap 568 60\nawait 2 scene restaurant\nwait 1\nexpect cash 1234");
}

TEST(Cover, TheAccountButtonWaitsForTheAutomaticLoginAndHandsTheLoginPanelTheCoversIndicator) {
    playtest::Driver game;
    // The server leaves the automatic login without an answer, so the cover stays in its waiting
    // state.
    game.run("answer login silence\nawait 6 scene cover\nwait 2\ntap-frame option\nwait 0.5");
    // During the wait the button wears its pressed picture, and tapping it must open no panel.
    game.run("expect frames not login\ntap-frame login_pressed\nwait 0.5\nexpect panels empty");

    // Ends the wait by hand; from here the button has its normal picture and opens the login
    // panel.
    emit(AUTO_LOGIN_FAILED);
    game.run("tap-frame login\nwait 0.5\nexpect panels UILoginPanel\nfill 1 ann@example.org\nfill 2 secret");
    // With the server down the request hangs long enough to show the indicator. Back must not
    // close the panel meanwhile, and once the indicator is gone the error has to appear.
    game.run("server down\ntap-text 登陆\nexpect nodes UIIndicator\nback\nexpect panels UILoginPanel");
    game.run("await 10 nodes not UIIndicator\nexpect texts has server cannot be reached");
}

TEST(Cover, TheLogoutGoesBackToTheDeviceAndTheNextTapLogsInAutomatically) {
    playtest::Driver game;
    game.run("await 15 texts 在线提示");
    // Kept for the end, where the login by device must lead to this same account.
    const std::string automatic = BVGameModel::loggedInAccount();
    BVNetworkService* service = BVNetworkService::getInstance();
    ASSERT_TRUE(service->isLoggedIn);

    // What the login panel leaves behind.
    login::remember("ann@example.org", "secret");
    emit(AUTO_LOGIN_SUCCESS);
    settings().set("ID_HASH_BACK_UP", 77);
    game.run("wait 0.5\ntap-frame option\nwait 0.5\nexpect frames not login\ntap-frame logout\nwait 0.1");
    EXPECT_FALSE(service->isLoggedIn);
    EXPECT_TRUE(service->identifyByDeviceId);
    // Read with true as the default, so the logout must have stored false.
    EXPECT_FALSE(settings().getBool("ann@example.org_login_status", true));
    EXPECT_EQ(BVGameModel::loggedInAccount(), "");
    EXPECT_EQ(settings().getInt("ID_HASH"), 77);
    game.run("expect texts 离线提示\nexpect frames login\nexpect frames not logout\nexpect scene cover");

    // The first tap after the logout logs in and stays on the cover, just as after a refused
    // login.
    game.run("wait 0.5\ntap 568 60\nawait 10 texts 在线提示\nwait 0.5\nexpect scene cover");
    EXPECT_EQ(BVGameModel::loggedInAccount(), automatic);
    game.run("expect texts " + automatic + "\ntap-frame option\nwait 0.5\nexpect frames login");
}

TEST(Cover, TheModelsPanelGoesOnTheCoversStackAndTheMaskClosesIt) {
    playtest::Driver game;
    game.run("await 15 texts 在线提示");
    auto* alert = make_auto<UIAlert>();
    alert->showAlert("from the model");
    // The model is asked to show the alert, not the cover. The panel checks around the tap on the
    // mask then tell that it went onto the cover's stack and left it again.
    BVGameModel::getInstance()->showPanel(alert);
    game.run("wait 0.5\nexpect panels UIAlert\nexpect texts from the model\ntap 20 320\nwait 0.5\nexpect panels empty");
}

TEST(Cover, TheEditionsLogoutWarnsAndClosesTheGame) {
    // The channel option selects the edition. Here the logout arrives as an event from the SDK,
    // and after the warning the game must end without a further tap.
    playtest::Driver game({.channel = "Tolm"});
    game.run(R"(await 6 scene cover
                sdk-event {"EventKey":"EVENT_TYPE_LOGOUT"}
                wait 2.5
                expect texts has 请手动重启
                await 1 scene ended)");
}

TEST(Cover, NoDishIsSeenAcrossTheBlinkingStatusText) {
    playtest::Driver game;
    game.run("await 20 texts 点击继续\nwait 2");
    std::set<int> labelOpacities;
    std::set<int> backingOpacities;
    // The text blinks and the dishes bob, both with a period of two seconds.
    for (int moment = 0; moment < 20; ++moment, game.wait(0.1)) {
        SCOPED_TRACE(moment);
        // The checks below use a node's position in this list as its drawing order: earlier means
        // further behind.
        const std::vector<Node*> drawn = playtest::shownNodes();
        const auto label = std::ranges::find_if(drawn, [](Node* node) {
            auto* text = dynamic_cast<Label*>(node);
            return text && text->text() == tr("点击继续");
        });
        ASSERT_NE(label, drawn.end());
        const Rect band = (*label)->worldBox();
        // The backing is recognised by its shape: a nine-slice whose box holds two opposite
        // corners of the label, and so all of it.
        const auto backing = std::ranges::find_if(drawn, [&](Node* node) {
            const Rect box = node->worldBox();
            return dynamic_cast<NineSlice*>(node) && box.contains(band.origin()) &&
                   box.contains({band.maxX(), band.maxY()});
        });
        ASSERT_NE(backing, drawn.end());
        EXPECT_LT(backing, label);
        labelOpacities.insert((*label)->displayedColor().a);
        backingOpacities.insert((*backing)->displayedColor().a);
        for (auto dish = drawn.begin(); dish != drawn.end(); ++dish) {
            // Only the parts of a dish that overlap the text at this moment matter, and those must
            // be drawn before the backing that covers them.
            if (dynamic_cast<UICuisine*>((*dish)->parent()) && (*dish)->worldBox().intersects(band)) {
                EXPECT_LT(dish, backing);
            }
        }
    }
    EXPECT_GT(labelOpacities.size(), 5u) << "the text no longer blinks, so the test sees nothing";
    // One single opacity over the whole period means that the backing hides the dishes steadily,
    // even while the text fades.
    EXPECT_EQ(backingOpacities.size(), 1u) << "the backing blinks with the text";
}

}  // namespace
