// The edition SDK's JSON: the game asks for something, and gets each line of the input as an event.
#include <sstream>

#include "core/Bridge.h"
#include "core/IronvaleBridge.h"
#include "core/SdkProtocol.h"
#include "engine/base/Format.h"
#include "features/BVRealNameHelper.h"
#include "model/BVGameModel.h"
#include "tests/fuzz/targets/Target.h"
#include "tests/playtest/Driver.h"
#include "tests/support/RecordingPlatform.h"
#include "ui/UIMain.h"

namespace fuzz {
namespace {

// Builds one event as a line of JSON. A key that starts with "CommonEventKey" goes under the
// shared event key and is told apart by the second field; any other key fills both fields. `extra`
// is a list of members without braces. The line break at the end lets events be joined into one
// seed.
std::string event(const std::string& key, const char* code, const char* extra = "") {
    const bool common = key.starts_with("CommonEventKey");
    return stage::format(R"({"calling_method_params":{"EventKey":"%s","CommonEventKey":"%s","ErrorCode":"%s",)"
                         R"("playerDuration":60,"Extra":{%s}}})"
                         "\n",
                         common ? sdk::kCommonEvent : key, key, code, extra);
}

// Each input first makes the game ask for something, chosen by the way, and then plays the SDK's
// answers line by line. The game itself is started once and carries on from input to input.
class SdkEvents : public Target {
public:
    SdkEvents() {
        game_.run("given consent\ngiven tutorial done\nenter\nwait 2");
        // Only after the game has started, which is why the member is an optional: a plain one
        // would be built before this constructor's body runs.
        silence_.emplace();

        addSeed(kLogin, event(sdk::kLoginEvent, sdk::kLoggedIn, R"("UserId":"p1","Token":"t")"));
        addSeed(kQuery, event(sdk::kRealNameEvent, sdk::kRealNameQueried, R"("Status":"1")"));
        addSeed(kVerify, event(sdk::kRealNameEvent, sdk::kRealNameVerified, R"("Status":"2")"));
        // A purchase takes two events in this order: the order is placed, then paid.
        addSeed(kPurchase, event(sdk::kPrePayEvent, sdk::kOrderPlaced, R"("OrderId":"1","Extra":"x")") +
                               event(sdk::kPayEvent, sdk::kPaid));
        for (const char* code : {sdk::kAdLoaded, sdk::kAdFinished, sdk::kAdCancelled, sdk::kAdLoadFailed}) {
            addSeed(kVideo, event(sdk::kAdEvent, sdk::kAdStarted) + event(sdk::kAdEvent, code));
        }
        // Events that answer no question may come at any time; here they arrive after a login was
        // asked for.
        for (const char* key : {sdk::kExitEvent, sdk::kVisitorTimeOverEvent, sdk::kAntiAddictionEvent}) {
            addSeed(kLogin, event(key, sdk::kExitConfirmed));
        }
    }

private:
    enum Way { kLogin, kQuery, kVerify, kPurchase, kVideo, kWays };

    static void ask(unsigned way) {
        constexpr auto ignore = [](const auto&...) {};
        // With five ways, 7 gives 7 % 5 = 2, a verification. The default case is the video.
        switch (way % kWays) {
            case kLogin: return Bridge::onIronvaleLogin(ignore);
            case kQuery: return BVRealNameHelper::queryBirthday(ignore);
            case kVerify: return BVRealNameHelper::realNameIdentify(ignore);
            case kPurchase: return Bridge::iapPurchase(BVGameModel::loadIapConfig().front().productId);
            default: return Bridge::playAd("", ignore);
        }
    }

    void feed(unsigned way, std::string_view bytes) override {
        // Asking comes first, so that a request is pending when the events arrive.
        ask(way);
        std::istringstream lines{std::string(bytes)};
        for (std::string line; std::getline(lines, line);) IronvaleBridge::onEventCallbackDispatch(line);
        // Lets the game act on the events before the panels are closed and the recorded platform
        // calls taken, so that little is left over for the next input.
        game_.step();
        UIMain::getInstance()->popAllPanels();
        silence_->take();
    }

    // Declared before the silent platform, so the game is destroyed after it.
    playtest::Driver game_;
    // In the activity's place, so that the input alone answers and no event can close the game.
    std::optional<support::RecordingPlatform> silence_;
};

}  // namespace

std::unique_ptr<Target> makeSdkEvents() {
    return std::make_unique<SdkEvents>();
}

}  // namespace fuzz
