// Logins, purchases and advertisements, from the game's bridge through the host and back.
#include <gmock/gmock.h>

#include "core/AdManager.h"
#include "core/Bridge.h"
#include "core/IapTables.h"
#include "core/IronvaleBridge.h"
#include "core/SdkEvent.h"
#include "core/SdkProtocol.h"
#include "core/events/HudEvents.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "host/Activity.h"
#include "tests/support/Sandbox.h"
#include "ui/UIIndicator.h"
#include "ui/UIMain.h"

namespace {

using Answer = host::EditionSdk::Answer;
using Request = host::EditionSdk::Request;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Puts the game's side of the SDK, Bridge and AdManager, against a scripted host in one process,
// and checks what the game hears back and when. A test uses script() to choose how the sdk answers
// one kind of request, and an empty answer brings back the ordinary one. It then asks as the game
// would and lets time pass. Callbacks and alerts all land in heard, and after() hands over that
// list and empties it, so an answer that comes twice shows as an extra entry.
class SdkFlows : public testing::Test {
protected:
    SdkFlows() {
        stage::director().replaceScene(stage::make<stage::Scene>());
        support::step();
        // Made before anybody listens, as in the game: a new save's model sends an alert while it loads.
        UIMain::getInstance();
        listeners.on(N_ALERT_BOX, [this](const std::string& text) { heard.push_back(text); });
        AdManager::Init();
    }

    // What the game has heard by then, since the last time.
    std::vector<std::string> after(double seconds) {
        support::wait(seconds);
        return std::exchange(heard, {});
    }

    // Only deliveries are written down here, as product and order with a space between. A refused
    // purchase reaches heard through the alert listener, or not at all.
    void buy() {
        Bridge::iappPayInit(
            [this](const std::string& product, const std::string& order) { heard.push_back(product + " " + order); },
            nullptr);
        Bridge::iapPurchase(std::string(iap::kOil1));
    }

    static bool isBusy() { return UIMain::getInstance()->indicator()->isShowed(); }

    void showAd() {
        // Makes one callback for each outcome, so that heard tells which of them ran and in what
        // order: "tvman" and " closed" become "tvman closed".
        const auto note = [this](const char* outcome) {
            return [this, outcome](const std::string& adId) { heard.push_back(adId + outcome); };
        };
        using enum AdManager::RewardEvent;
        AdManager::ShowRewardAd("tvman", {Rewarded, note(" rewarded")}, {Closed, note(" closed")},
                                {Cancelled, note(" cancelled")});
    }

    support::Sandbox sandbox;
    host::Activity activity{"device", "desktop"};
    // Refers into activity, which must therefore be declared before it.
    host::EditionSdk& sdk = activity.sdk();
    Listeners listeners;
    std::vector<std::string> heard;
};

TEST_F(SdkFlows, ALoginIsAnsweredLaterAndOpensTheRealNameQuery) {
    // The successful login comes last, because each round begins by checking that no user id has
    // been left by the one before. A garbled answer calls nobody back, neither as success nor as
    // failure.
    const std::pair<Answer, std::vector<std::string>> cases[]{
        {{Answer::Code, "5"}, {"failed"}}, {{Answer::Malformed}, {"failed"}}, {{Answer::Garbled}, {}}, {{}, {"in"}}};
    for (const auto& [answer, expected] : cases) {
        EXPECT_EQ(Bridge::getIronvaleUserId(), "");
        sdk.script(Request::Login, answer);
        Bridge::onIronvaleLogin([this](bool success) { heard.push_back(success ? "in" : "failed"); });
        // The answer must not arrive inside the call itself, only once time passes.
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_EQ(after(0.1), expected);
    }
    // A second sdk made for the same device name has the same id, so the id does not depend on
    // this session.
    EXPECT_EQ(Bridge::getIronvaleUserId(), host::EditionSdk("device").userId());

    IronvaleBridge::setCallbackByEvent(sdk::kRealNameEvent, [this](const std::string& json) {
        heard.push_back(*SdkEvent(json).errorCode() + " " + *SdkEvent(json).extra("Status"));
    });
    // Both requests go out before any time passes, and their answers arrive in the order of
    // asking.
    Bridge::queryRealName();
    sdk.setPlayer(host::EditionSdk::Player::Minor);
    Bridge::verifyRealName();
    EXPECT_THAT(after(0.1), ElementsAre("10062 1", "10060 2"));
}

TEST_F(SdkFlows, APurchaseLogsInFirstAndIsDeliveredOnce) {
    buy();
    EXPECT_THAT(after(0.2), ElementsAre("com.zenvoro.quillmoor.oil1 order-1"));
    EXPECT_FALSE(isBusy());
    // Has the sdk answer again while no purchase is open. The order has been delivered, so none of
    // this may deliver it a second time.
    sdk.pay();
    sdk.prePay();
    sdk.logIn();
    EXPECT_THAT(after(0.2), IsEmpty());
}

TEST_F(SdkFlows, TheGameIsBusyForAsLongAsThePlayerPays) {
    sdk.script(Request::Pay, {Answer::Silence});
    buy();
    EXPECT_THAT(after(1), IsEmpty());
    // A pending payment is not the end of the order, so the indicator has to stay.
    Bridge::onIronvaleError(Bridge::kErrorPending);
    EXPECT_TRUE(isBusy());

    sdk.script(Request::Pay, {});
    // Stands for the player paying at last. It is still order-1, so the open order was completed
    // and no new one begun.
    sdk.pay();
    EXPECT_THAT(after(0.2), ElementsAre("com.zenvoro.quillmoor.oil1 order-1"));
    EXPECT_FALSE(isBusy());
}

TEST_F(SdkFlows, ARefusedPurchaseEndsInItsAlert) {
    // An empty alert means that the purchase ends without a word. The garbled answer has to come
    // last: it leaves its order open and the game busy, which would spoil the check of a case
    // after it.
    const struct {
        Request request;
        Answer answer;
        std::string alert;
    } cases[]{
        {Request::Login, {Answer::Code, "5"}, "您尚未登录账号"},
        {Request::PrePay, {Answer::Code, "10083"}, "年龄小于8岁"},
        {Request::PrePay, {Answer::Code, "10085"}, "单笔金额"},
        {Request::PrePay, {Answer::Code, "10086"}, "该月"},
        {Request::PrePay, {Answer::Code, "10088"}, "实名登记"},
        {Request::PrePay, {Answer::Code, "48"}, "无法读取"},
        {Request::PrePay, {Answer::Malformed}, "无法读取"},
        {Request::Pay, {Answer::Malformed}, "无法读取"},
        {Request::Pay, {Answer::Code, "11"}, ""},
        {Request::Pay, {Answer::Garbled}, ""},
    };
    for (const auto& given : cases) {
        sdk.script(given.request, given.answer);
        buy();
        if (given.alert.empty()) {
            EXPECT_THAT(after(0.2), IsEmpty());
        } else {
            EXPECT_THAT(after(0.2), ElementsAre(HasSubstr(given.alert)));
        }
        // A text that cannot be read names no event, so the order still waits for its answer.
        EXPECT_EQ(isBusy(), given.answer.kind == Answer::Garbled);
        // Puts the ordinary answer back, so that the next case fails at its own request alone.
        sdk.script(given.request, {});
    }
}

TEST_F(SdkFlows, AnAdvertisementBlocksInputForThreeSecondsAndRewardsOnce) {
    stage::Scene* game = stage::director().runningScene();
    // The comma records the touch and then returns true, which claims it. These listeners sit on
    // the scene beneath, so anything they hear has slipped past the advertisement.
    stage::listenToTouch(game, {.began = [this](stage::Touch&) { return heard.push_back("touch"), true; }});
    stage::listenToKeys(game, {.pressed = [this](int) { heard.push_back("key"); }});

    // A load is answered in a later step, not at once, hence no and then yes with one step
    // between.
    EXPECT_FALSE(AdManager::IsRewardReady());
    support::step();
    EXPECT_TRUE(AdManager::IsRewardReady());
    showAd();
    stage::input().touchesBegan({{0, {5, 5}}});
    stage::input().touchesEnded({{0, {5, 5}}});
    // Just short of the three seconds: no reward yet, and no touch let through. The five seconds
    // after that go well past the end, so a second reward would be heard.
    EXPECT_THAT(after(2.9), IsEmpty());
    EXPECT_TRUE(Bridge::isAdPlaying());
    EXPECT_THAT(after(5), ElementsAre("tvman rewarded", "tvman closed"));

    EXPECT_TRUE(AdManager::IsRewardReady());
    showAd();
    support::wait(1);
    // One second in, the back key ends the advertisement. The cancellation is then the whole list:
    // no reward, no closing, and no "key" from the scene.
    stage::input().keyPressed(stage::kKeyBack);
    stage::input().keyReleased(stage::kKeyBack);
    EXPECT_THAT(after(5), ElementsAre("tvman cancelled"));
    EXPECT_FALSE(Bridge::isAdPlaying());
}

TEST_F(SdkFlows, TwoFailedLoadsAreTheLast) {
    sdk.script(Request::AdLoad, {Answer::Code, "10037"});
    EXPECT_FALSE(support::waitUntil(AdManager::IsRewardReady, 1));
    // One line for each answered load, so the failed load was tried once more and no further.
    EXPECT_EQ(sandbox.log.count("callback="), 2);
    // Loads would succeed from here on, so staying unready shows that no third one is asked for.
    sdk.script(Request::AdLoad, {});
    EXPECT_FALSE(support::waitUntil(AdManager::IsRewardReady, 1));
}

TEST_F(SdkFlows, MalformedAdvertisementAnswersChangeNothing) {
    sdk.script(Request::AdLoad, {Answer::Malformed});
    EXPECT_FALSE(support::waitUntil(AdManager::IsRewardReady, 1));
    // Unlike a load that fails with a code, a malformed answer does not lead to a second try.
    EXPECT_EQ(sandbox.log.count("callback="), 1);

    sdk.script(Request::AdShow, {Answer::Garbled});
    showAd();
    // Longer than the three seconds of an advertisement, so a late reward would be heard too.
    EXPECT_THAT(after(5), IsEmpty());
    EXPECT_FALSE(Bridge::isAdPlaying());
}

TEST_F(SdkFlows, OnlyWebAddressesAreOpened) {
    // Takes the place of really opening a link: the addresses let through are only written down.
    activity.setLinkOpener([this](const std::string& address) { heard.push_back(address); });
    // "httpx" is there because a check for the first four letters alone would let it pass.
    for (const char* address : {"file:///etc/passwd", "/bin/sh", "httpx://a", "https://localhost/"})
        Bridge::redrictToLink(address);
    EXPECT_THAT(heard, ElementsAre("https://localhost/"));
}

}  // namespace
