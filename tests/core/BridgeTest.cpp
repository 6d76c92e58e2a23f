/*
 * Checks the layer between the game and its platform from both sides. Events enter as the JSON
 * text an SDK would send, or as direct calls to Bridge, AdManager and ThinkingDataBridge. What the
 * game asks of the platform is recorded as readable calls, which take() hands over and clears, so
 * each check sees just what came since the last one. Saved settings supply the consent, language
 * and advertisement event names that some paths read.
 */
#include "core/Bridge.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/AdManager.h"
#include "core/BVApplication.h"
#include "core/IronvaleBridge.h"
#include "core/ThinkingDataBridge.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "model/BVGameModel.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/Sandbox.h"
#include "ui/UILoading.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Of the device "device", worked out apart from the game with Python's hashlib.
const std::string kDeviceDigest = "51b37b19ab0ead307c5631f47a5aef388259fb512ec0ccc90711718674a9d27b";

// Joins a sandbox with a recording platform, whose texts and flags are the answers the game gets
// when it asks.
class BridgeTest : public testing::Test {
protected:
    // Single quotes stand for double ones.
    static void sdkSends(std::string members) {
        // Every single quote is replaced, so a value sent this way cannot contain an apostrophe.
        // The frame stepped afterwards lets work that the event put off run before the test looks.
        std::ranges::replace(members, '\'', '"');
        IronvaleBridge::onEventCallbackDispatch(R"({"calling_method_params":{)" + members + "}}");
        support::step();
    }
    static void adAnswers(const std::string& code) {
        sdkSends("'EventKey':'EVENT_TYPE_AD','ErrorCode':'" + code + "'");
    }

    // Declared first, so it is still there when the recording platform is destroyed.
    support::Sandbox sandbox;
    support::RecordingPlatform java;
};

TEST_F(BridgeTest, LaunchesInOrderAndBuildsTheGameATenthOfASecondAfterTheCover) {
    java.texts["getAppVersion"] = "7.1";
    stage::settings().set("lang", 6);
    stage::director().setViewSize({1600, 640});

    ASSERT_TRUE(BVApplication::create().onLaunched());
    const auto calls = java.take();
    ASSERT_GE(calls.size(), 3u);
    // Only the first three calls are fixed: the SDK starts before any property is set, and later
    // calls may follow freely.
    EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 3),
                ElementsAre("init()", "userSetOnce(first_open, 1748865600)", "userSet(version_name, 7.1)"));
    EXPECT_EQ(stage::visibleSize(), stage::Size(1600, 640));
    EXPECT_EQ(UTLanguage::getLang(), UTLanguage::LANG_DE);
    support::step();
    EXPECT_NE(dynamic_cast<UILoading*>(stage::director().runningScene()), nullptr);

    stage::audio::playMusic("bgm.mp3");
    stage::Application::current()->onBackground();
    // Both must have stopped; either one still running makes the condition true.
    EXPECT_FALSE(stage::director().isAnimating() || stage::audio::isMusicPlaying());
    stage::Application::current()->onForeground();
    EXPECT_TRUE(stage::director().isAnimating() && stage::audio::isMusicPlaying());

    BVGameModel::getInstance()->loadExtData();
    emit(N_GOTO_GAME);
    // The two waits bracket the tenth of a second: nothing is built at 0.08, and the game stands
    // at 0.16.
    support::wait(0.08);
    EXPECT_EQ(BVSceneMediator::instance, nullptr);
    support::wait(0.08);
    EXPECT_NE(BVSceneMediator::instance, nullptr);
    EXPECT_TRUE(BVScene::getInstance()->isRunning());
}

TEST_F(BridgeTest, TheChannelEndsTheDeviceIdAndChoosesTheRules) {
    // Names are matched exactly, so "Huawei" with a capital gets none of the rules. The three
    // rules are independent: pellimo hides advertisements but sets no limits.
    const struct {
        std::string channel;
        bool hidesAds, limitsTime, limitsPay;
    } cases[]{
        {"huawei", false, true, true}, {"lenovo", true, true, false},   {"pellimo", true, false, false},
        {"jinli", true, true, true},   {"Huawei", false, false, false}, {"", false, false, false},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.channel);
        java.texts["getPlatformName"] = given.channel;
        // The channel is appended to the digest as it stands, so an empty one leaves the digest
        // alone.
        EXPECT_EQ(Bridge::getUniqueDeviceId(), kDeviceDigest + given.channel);
        EXPECT_EQ(Bridge::needHideAdBtn(), given.hidesAds);
        EXPECT_EQ(Bridge::needDoPlayTimeLimit(), given.limitsTime);
        EXPECT_EQ(Bridge::needDoPayLimit(), given.limitsPay);
    }
}

TEST_F(BridgeTest, OnlyTheRightSdkEventsEndTheGame) {
    Bridge::onLaunch();
    // The platform answers that it deals with the exit itself, so the game must not ask for one as
    // well.
    java.flags["onExitGame"] = true;
    Bridge::onExitGame();
    for (const char* text : {"", "[]", "{", R"({"calling_method_params":7})"})
        IronvaleBridge::onEventCallbackDispatch(text);
    // A million open brackets would exhaust the stack of a parser that calls itself for each
    // level. The text must be refused without a crash.
    sdkSends("'deep':" + std::string(1'000'000, '['));
    // The code must be the text '33': the number 33, another code and a common event without its
    // key are all passed over.
    sdkSends("'EventKey':'EVENT_TYPE_EXIT','ErrorCode':33");
    sdkSends("'EventKey':'EVENT_TYPE_EXIT','ErrorCode':'34'");
    sdkSends("'EventKey':'EVENT_TYPE_COMMON'");
    EXPECT_THAT(java.take(), IsEmpty());

    sdkSends("'EventKey':'EVENT_TYPE_EXIT','ErrorCode':'33'");
    sdkSends("'EventKey':'EVENT_TYPE_COMMON','CommonEventKey':'CommonEventKey_Visitor_TimeOver'");
    EXPECT_THAT(java.take(), ElementsAre("exitGame()", "exitGame()"));
}

TEST_F(BridgeTest, ALoginNeedsAUserIdAndNeverLogsItsToken) {
    std::string results;
    Bridge::onIronvaleLogin([&](bool success) { results += success ? "y" : "n"; });
    // Five answers give four results. A code sent as a number, no user id and an empty one each
    // fail; the text with the stray comma is not valid JSON and reports nothing; the last succeeds
    // even without a token.
    for (const std::string answer : {"'ErrorCode':4,'Extra':{'UserId':'u','Token':'secret'}", "'ErrorCode':'4'",
                                     "'ErrorCode':'4','Extra':{'UserId':'','Token':'secret'}", "'Token':'secret',",
                                     "'ErrorCode':'4','Extra':{'UserId':'first'}"}) {
        sdkSends("'EventKey':'EVENT_TYPE_LOGIN'," + answer);
    }
    EXPECT_EQ(results, "nnny");
    // The login that succeeded brought no token, so this makes no platform call.
    Bridge::queryRealName();
    EXPECT_THAT(java.take(), ElementsAre("onIronvaleLogin()"));

    sdkSends(R"('EventKey':'EVENT_TYPE_\u004cOGIN','ErrorCode':'4','Extra':{'UserId':'second','Token':'secret'})");
    Bridge::queryRealName();
    EXPECT_THAT(java.take(), ElementsAre("queryRealName(second, secret)"));
    EXPECT_EQ(sandbox.log.count("secret"), 0);
}

TEST_F(BridgeTest, AnEarlyPlayTimeWaitsForTheSavesRecords) {
    BVGameModel* model = BVGameModel::getInstance();
    const std::string notice = "'EventKey':'EVENT_TYPE_COMMON','CommonEventKey':'CommonEventKey_Anti_Addiction',";
    Bridge::onLaunch();
    sdkSends(notice + "'playerDuration':3600");
    model->loadExtData();
    // The time that came early is held back even after the save is loaded. It is handed over on
    // N_GOTO_GAME.
    EXPECT_EQ(model->getDailyPlayTime(), 0);
    emit(N_GOTO_GAME);
    EXPECT_EQ(model->getDailyPlayTime(), 3600);

    // A duration sent as text is ignored, while a number replaces the old value even when it is
    // smaller.
    sdkSends(notice + "'playerDuration':'10'");
    EXPECT_EQ(model->getDailyPlayTime(), 3600);
    sdkSends(notice + "'playerDuration':10");
    EXPECT_EQ(model->getDailyPlayTime(), 10);
}

TEST_F(BridgeTest, AVideosEndGivesBackOnlyMusicThatItsStartTook) {
    AdManager::Init();
    stage::audio::playMusic("bgm.mp3");
    // No video has started, so this code must leave the music alone.
    adAnswers("10035");
    EXPECT_TRUE(stage::audio::isMusicPlaying());
    adAnswers("10031");
    EXPECT_FALSE(stage::audio::isMusicPlaying());
    // The pause for the video must not be saved as the player's own choice to mute.
    EXPECT_FALSE(stage::settings().getBool("bgmMute"));
    adAnswers("10034");
    EXPECT_TRUE(stage::audio::isMusicPlaying());

    // The music was already off before this video, so its end has nothing to give back.
    stage::audio::stopMusic();
    adAnswers("10031");
    adAnswers("10036");
    EXPECT_FALSE(stage::audio::isMusicPlaying());
}

TEST_F(BridgeTest, EveryProductOfTheCatalogueGetsItsButtonText) {
    std::vector<std::pair<std::string, std::string>> buttons;
    Bridge::iappPayInit(
        nullptr, [&](const std::string& product, const std::string& text) { buttons.emplace_back(product, text); });
    EXPECT_THAT(java.take(), ElementsAre("iappPayInit()"));
    // A hard stop, because front() on an empty list would be undefined.
    ASSERT_EQ(buttons.size(), BVGameModel::loadIapConfig().size());
    EXPECT_EQ(buttons.size(), 15u);
    EXPECT_EQ(buttons.front().first, "com.zenvoro.quillmoor.oil1");
    EXPECT_EQ(buttons.front().second, tr("购买按钮") + "\n￥6");
    // A missing text comes back as its key in braces. Without this check the one above would pass
    // even then, since both of its sides would hold the same key.
    EXPECT_NE(tr("购买按钮"), "{购买按钮}");
}

TEST_F(BridgeTest, APlacementHearsItsOwnOutcomesAndEachIsRecorded) {
    using enum AdManager::RewardEvent;
    AdManager::Init();
    // Consent has to be stored, or no event would be tracked.
    stage::settings().set("isPrivicyPoliceisShowed", true);
    std::string heard;
    const auto note = [&](const char* outcome) {
        // The outcome is captured by value because the parameter is gone when the callback runs;
        // the shared string is captured by reference.
        return [&heard, outcome](const std::string& adId) { heard += adId + outcome; };
    };
    const auto tracked = [this] {
        std::vector<std::string> names;
        for (const std::string& call : java.take()) {
            if (!call.starts_with("track(")) continue;
            // The prefix "track(" is six characters long, so the name runs from there to the first
            // comma.
            names.push_back(call.substr(6, call.find(',') - 6));
            EXPECT_THAT(call, testing::HasSubstr(R"("ad_id":"tvman")"));
        }
        return names;
    };

    AdManager::ShowRewardAd("tvman", {Rewarded, note(" rewarded;")}, {Closed, note(" closed;")});
    for (const char* code : {"10031", "10034", "10035"}) adAnswers(code);
    EXPECT_EQ(heard, "tvman rewarded;tvman closed;");
    EXPECT_THAT(tracked(), ElementsAre("ad_click_play", "ad_claim_rewards", "ad_play_finish"));

    // A second showing keeps only what it names, and the activity's own road changes no flag.
    heard.clear();
    // The same event is named twice and the later handler wins. The rewarded handler from the
    // first showing is dropped, so the finish below is tracked but heard by nobody.
    AdManager::ShowRewardAd("tvman", {Closed, note(" closed;")}, {Closed, note(" closed again;")});
    // On this road the event name travels through the settings, so it must be stored before each
    // call.
    stage::settings().set("onAdEvent=EventName", "TT_AD_FINISH");
    Bridge::onAdEvent();
    stage::settings().set("onAdEvent=EventName", "TT_AD_CLOSE");
    Bridge::onAdEvent();
    EXPECT_EQ(heard, "tvman closed again;");
    EXPECT_THAT(tracked(), ElementsAre("ad_click_play", "ad_claim_rewards", "ad_play_finish"));
    EXPECT_FALSE(Bridge::isAdPlaying());
}

TEST_F(BridgeTest, EventsNeedConsentAndCarryTheCommonProperties) {
    // Without consent the tip is dropped, but the user property still goes out.
    ThinkingDataBridge::logTips("finish_line");
    ThinkingDataBridge::setUserPorperty("restaurant_level", 3);
    EXPECT_THAT(java.take(), ElementsAre("userSet(restaurant_level, 3)"));

    stage::settings().set("isPrivicyPoliceisShowed", true);
    ThinkingDataBridge::logUserEvent("restaurant_upgrade", {{"level", 2}, {"note", "a\"b"}});
    ThinkingDataBridge::logTips("finish_line");
    // The device id ends with the channel name, here "desktop", so it joins the digest directly.
    const std::string common = R"("channel_name":"desktop","account_id":0,"device_id":")" + kDeviceDigest + "desktop\"";
    // The common properties follow the event's own in the first call and precede the step name in
    // the second. The quote inside the note must arrive escaped, or the JSON would break.
    EXPECT_THAT(java.take(), ElementsAre(R"(track(restaurant_upgrade, {"level":2,"note":"a\"b",)" + common + "})",
                                         "track(show_tip, {" + common + R"(,"step_name":"finish_line"}))"));
}

}  // namespace
