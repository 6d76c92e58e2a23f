// The edition SDK's account: its login, the real-name calls, and the notices that it sends unasked.
#include <optional>

#include "core/Bridge.h"
#include "core/IronvaleBridge.h"
#include "core/JavaClass.h"
#include "core/SdkEvent.h"
#include "core/SdkProtocol.h"
#include "core/events/AccountEvents.h"
#include "engine/base/Log.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Settings.h"
#include "model/BVGameModel.h"

namespace {

// The user id lies in the settings and the token in the credentials. Renaming either key would
// make a login that is already stored impossible to find.
constexpr const char* kUserIdSetting = "ironvaleUserId";
constexpr const char* kTokenCredential = "Token";

// Today's play time shares its record with the other limits. Stored before the save's records are loaded, it would
// wipe them out, so it waits until the player leaves the cover.
bool recordsLoaded = false;
// Holds one report only: a newer one replaces one that is still waiting.
std::optional<int> reportedPlayTime;

// Runs after each report and when the records are loaded, so whichever comes second does the
// storing. A report of 600 that arrives on the cover waits for N_GOTO_GAME; a later one is stored
// at once. The exchange empties the slot, so no report is stored twice.
void storeReportedPlayTime() {
    if (!recordsLoaded || !reportedPlayTime) return;
    BVGameModel::getInstance()->setDailyPlayTime(*std::exchange(reportedPlayTime, std::nullopt));
}

void onRecordsLoaded() {
    recordsLoaded = true;
    storeReportedPlayTime();
}

void onAntiAddiction(const std::string& json) {
    if (const auto seconds = SdkEvent(json).integer("playerDuration")) reportedPlayTime = seconds;
    storeReportedPlayTime();
}

void onExitAnswer(const std::string& json) {
    stage::logLine(json);
    if (SdkEvent(json).errorCode() == sdk::kExitConfirmed) Bridge::exitGame();
}

// Needs both the code kLoggedIn and a user id that is not empty. A refused answer leaves the
// stored id and token as they were.
bool acceptLogin(const SdkEvent& answer) {
    const std::string userId = answer.extra("UserId").value_or("");
    if (answer.errorCode() != sdk::kLoggedIn || userId.empty()) return false;

    if (const auto token = answer.extra("Token")) stage::credentials::set(kTokenCredential, *token);
    stage::settings().set(kUserIdSetting, userId);
    stage::log("calling query_%s", userId);
    return true;
}

// Does nothing unless both the id and the token are stored. In the log, a realname0 line with no
// realname1 after it means that one of them was missing.
void callWithSession(std::string_view what, std::string_view method) {
    stage::log("calling %s realname0", what);
    const std::string userId = Bridge::getIronvaleUserId();
    const std::string token = Bridge::getIronvaleToken();
    if (userId.empty() || token.empty()) return;
    stage::log("calling %s realname1", what);
    kActivity.call(method, {userId, token});
}

}  // namespace

void Bridge::onLaunch() {
    IronvaleBridge::setCallbackByEvent(sdk::kExitEvent, onExitAnswer);
    IronvaleBridge::setCallbackByEvent(sdk::kVisitorTimeOverEvent, [](const std::string&) { exitGame(); });
    IronvaleBridge::setCallbackByEvent(sdk::kAntiAddictionEvent, onAntiAddiction);
    stage::subscribe(N_GOTO_GAME, onRecordsLoaded).keepForever();
}

// The handler is set before the activity is asked, so that even a quick answer finds it. It stays
// set after the answer: a caller who wants a single result must clear kLoginEvent, as
// iappPayPurchase does.
void Bridge::onIronvaleLogin(ResultCallback callback) {
    IronvaleBridge::setCallbackByEvent(sdk::kLoginEvent, [callback = std::move(callback)](const std::string& json) {
        callback(acceptLogin(SdkEvent(json)));
    });
    kActivity.call("onIronvaleLogin");
}

void Bridge::onLogout() {
    kActivity.call("onLogout");
}

void Bridge::queryRealName() {
    callWithSession("query", "queryRealName");
}

void Bridge::verifyRealName() {
    callWithSession("verify", "verifyId");
}

std::string Bridge::getIronvaleUserId() {
    return stage::settings().getString(kUserIdSetting);
}

std::string Bridge::getIronvaleToken() {
    return stage::credentials::get(kTokenCredential);
}
