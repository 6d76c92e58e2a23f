#include "host/EditionSdk.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <optional>
#include <vector>

#include "core/Bridge.h"
#include "core/IronvaleBridge.h"
#include "core/SdkProtocol.h"

namespace host {
namespace {

constexpr std::size_t kUserIdDigits = 10;

std::string eventText(const std::string& key, const std::optional<std::string>& code,
                      const std::vector<std::pair<std::string, std::string>>& extra = {}) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
    const auto member = [&json](const std::string& name, const std::string& text) {
        json.Key(name.c_str());
        json.String(text.c_str());
    };

    json.StartObject();
    json.Key("calling_method_params");
    json.StartObject();
    const bool common = key.starts_with("CommonEventKey");
    member("EventKey", common ? sdk::kCommonEvent : key);
    if (common) member("CommonEventKey", key);
    if (code) {
        member("ErrorCode", *code);
        member("ErrorMsg", "code " + *code);
    } else {
        json.Key("ErrorCode");
        json.Int(0);
    }
    json.Key("Extra");
    json.StartObject();
    for (const auto& [name, text] : extra) member(name, text);
    json.EndObject();
    json.EndObject();
    json.EndObject();
    return buffer.GetString();
}

// The bridge queues every event for a later frame, so no answer arrives inside its request.
void send(const std::string& text) {
    IronvaleBridge::onEventCallbackDispatch(text);
}

}  // namespace

EditionSdk::EditionSdk(const std::string& deviceId)
    : userId_("p" + Bridge::sha256("user " + deviceId).substr(0, kUserIdDigits)),
      token_(Bridge::sha256("token " + deviceId)) {}

bool EditionSdk::isScripted(Request request) const {
    const auto found = scripted_.find(request);
    return found != scripted_.end() && found->second.kind != Answer::Usual;
}

void EditionSdk::logIn() {
    answer(Request::Login, sdk::kLoginEvent, sdk::kLoggedIn, {{"UserId", userId_}, {"Token", token_}});
}

void EditionSdk::logOut() {
    send(eventText(sdk::kLogoutEvent, ""));
}

void EditionSdk::queryRealName() {
    answer(Request::RealNameQuery, sdk::kRealNameEvent, sdk::kRealNameQueried,
           {{"Status", std::to_string(static_cast<int>(player_))}});
}

void EditionSdk::verifyRealName() {
    answer(Request::RealNameVerify, sdk::kRealNameEvent, sdk::kRealNameVerified,
           {{"Status", std::to_string(static_cast<int>(player_))}});
}

void EditionSdk::prePay() {
    answer(Request::PrePay, sdk::kPrePayEvent, sdk::kOrderPlaced,
           {{"OrderId", "order-" + std::to_string(++orders_)}, {"Extra", "free"}});
}

void EditionSdk::pay() {
    answer(Request::Pay, sdk::kPayEvent, sdk::kPaid);
}

void EditionSdk::loadAd() {
    answer(Request::AdLoad, sdk::kAdEvent, sdk::kAdLoaded);
}

void EditionSdk::adStarted() {
    answer(Request::AdShow, sdk::kAdEvent, sdk::kAdStarted);
}

void EditionSdk::adWatched() {
    send(eventText(sdk::kAdEvent, sdk::kAdFinished));
    send(eventText(sdk::kAdEvent, sdk::kAdClosed));
}

void EditionSdk::adCancelled() {
    send(eventText(sdk::kAdEvent, sdk::kAdCancelled));
}

void EditionSdk::answer(Request request, const std::string& key, const std::string& code, Extra extra) {
    const Answer& scripted = scripted_[request];
    switch (scripted.kind) {
        case Answer::Usual: return send(eventText(key, code, extra));
        case Answer::Code: return send(eventText(key, scripted.code, extra));
        case Answer::Malformed: return send(eventText(key, std::nullopt));
        case Answer::Garbled: return send(eventText(key, code, extra).substr(1));
        case Answer::Silence: return;
    }
}

}  // namespace host
