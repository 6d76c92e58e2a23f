/*
 * Routes identity questions either to the SDK, when it has its own id panel, or to the game's
 * server. SDK answers arrive as JSON under one event, shared by queries and verifications, and are
 * reduced to a result and a birthday before the callback gets them. A verification is also timed,
 * so that the player is not left waiting.
 */
#include "features/BVRealNameHelper.h"

#include <optional>

#include "core/Bridge.h"
#include "core/IronvaleBridge.h"
#include "core/SdkEvent.h"
#include "core/SdkProtocol.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "net/BVNetworkService.h"

namespace {

using Failure = BVRealNameHelper::Failure;

// The SDK tells only adult from minor, so each gets a birthday that stands for all.
constexpr std::int64_t kAdultBirthday = 661881600;   // 1990-12-23 in UTC+8
constexpr std::int64_t kMinorBirthday = 1545494400;  // 2018-12-23 in UTC+8

constexpr const char* kChannelCannotVerifyCode = "10064";

constexpr const char* kPatienceTimer = "realNameIdentify";
constexpr float kPatience = 60;

// A success sets only the birthday and leaves `result` at its defaults; a failure keeps
// `kNoBirthday`.
struct Answer {
    MetaResponse result;
    std::int64_t birthday = BVGameModel::kNoBirthday;
};

Answer failure(Failure code, std::string message = {}) {
    return {.result = {.ok = false, .code = code, .message = std::move(message)}};
}

// Nothing for a text that is no proper answer.
std::optional<Answer> readAnswer(const SdkEvent& event, const char* successCode, const Answer& ifUnverified) {
    const auto message = event.text("ErrorMsg");
    // The message is required even of a successful answer; without it the text counts as
    // unreadable.
    if (!event.errorCode() || !message) return std::nullopt;
    if (event.errorCode() != successCode) return failure(Failure::kSdkFailure, *message);

    const auto status = event.extra("Status");
    // Status 1 is an adult, 2 a minor, and 3 a player not yet verified, whose meaning the caller
    // supplies: `kNotVerified` for a query, `kSdkFailure` with a hint for a verification. Any
    // other status is unreadable.
    if (status == "1") return Answer{.birthday = kAdultBirthday};
    if (status == "2") return Answer{.birthday = kMinorBirthday};
    if (status == "3") return ifUnverified;
    return std::nullopt;
}

Answer noAnswer() {
    return failure(Failure::kSdkFailure, BVRealNameHelper::kNoConnectionNotice);
}

Answer readVerification(const SdkEvent& event) {
    // Must be tested before `readAnswer`, which would turn this code into a plain `kSdkFailure`.
    if (event.errorCode() == kChannelCannotVerifyCode) {
        return failure(Failure::kChannelCannotVerify,
                       "渠道暂时不提供认证接口，请在渠道用户中心认证后回到游戏可领取奖励");
    }
    return readAnswer(event, sdk::kRealNameVerified, failure(Failure::kSdkFailure, "请在渠道弹窗中完成实名认证"))
        .value_or(noAnswer());
}

}  // namespace

void BVRealNameHelper::queryBirthday(Callback callback) {
    if (!Bridge::sdkOfferedIdPanel()) return BVNetworkService::getInstance()->queryRealNameIdentification(callback);

    IronvaleBridge::setCallbackByEvent(sdk::kRealNameEvent, [callback](const std::string& json) {
        const auto answer = readAnswer(SdkEvent(json), sdk::kRealNameQueried, failure(kNotVerified));
        if (answer) callback(answer->result, answer->birthday);
    });
    Bridge::queryRealName();
}

void BVRealNameHelper::realNameIdentify(Callback callback) {
    if (!Bridge::sdkOfferedIdPanel()) {
        return BVNetworkService::getInstance()->realNameIdentify(pendingRealName, pendingIdNumber, callback);
    }

    const auto report = [callback](const Answer& answer) {
        // The timer is stopped before the callback runs, so a callback that starts a new
        // verification does not have its fresh timer cancelled.
        stage::scheduler().cancel(kPatienceTimer, kPatienceTimer);
        callback(answer.result, answer.birthday);
    };
    // Without a user id and a token the SDK is not asked at all, and the failure is reported at
    // once.
    if (Bridge::getIronvaleUserId().empty() || Bridge::getIronvaleToken().empty()) return report(noAnswer());

    // The player waits behind the busy indicator. An answer that comes after we have given up still counts.
    stage::scheduler().once(kPatienceTimer, kPatienceTimer, kPatience, [report] { report(noAnswer()); });
    IronvaleBridge::setCallbackByEvent(sdk::kRealNameEvent,
                                       [report](const std::string& json) { report(readVerification(SdkEvent(json))); });
    Bridge::verifyRealName();
}

int BVRealNameHelper::askForPayment(int yuan) {
    // The limit applies only where the game does the checking itself, matching the condition under
    // which `deliver` in BVIAPModel.cpp adds to the amount paid.
    if (Bridge::sdkOfferedIdPanel() || !Bridge::needDoPayLimit()) return BVGameModel::kPaymentAllowed;
    return BVGameModel::getInstance()->askForPayment(yuan);
}
