#include "core/IronvaleBridge.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <unordered_map>

#include "core/SdkEvent.h"
#include "core/SdkProtocol.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

std::unordered_map<std::string, IronvaleBridge::Callback>& callbacks() {
    static auto* table = new std::unordered_map<std::string, IronvaleBridge::Callback>;
    return *table;
}

// The event's parameters as compact JSON; empty when the text holds none.
std::string parametersOf(const std::string& text) {
    // Reading and writing both recurse, so a deep enough nest would overflow the stack. Real events open three.
    constexpr int kMostBrackets = 500;
    if (std::ranges::count(text, '[') + std::ranges::count(text, '{') > kMostBrackets) return {};

    rapidjson::Document document;
    if (document.Parse(text.c_str()).HasParseError() || !document.IsObject()) return {};
    const auto parameters = document.FindMember("calling_method_params");
    if (parameters == document.MemberEnd() || !parameters->value.IsObject()) return {};

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    parameters->value.Accept(writer);
    return buffer.GetString();
}

}  // namespace

void IronvaleBridge::setCallbackByEvent(const std::string& key, Callback callback) {
    callbacks()[key] = std::move(callback);
}

void IronvaleBridge::onEventCallbackDispatch(const std::string& text) {
    const std::string json = parametersOf(text);
    const SdkEvent event(json);
    auto key = event.text("EventKey");
    if (key == sdk::kCommonEvent) key = event.text("CommonEventKey");
    if (!key) return;

    // Only a text that has been understood is logged: any other might be a login's, with its token.
    if (*key != sdk::kLoginEvent && !event.extra("Token")) stage::log("callback=%s", text);
    stage::runOnEngineThread([key = *key, json] { onCallback(key, json); });
}

void IronvaleBridge::onCallback(const std::string& key, const std::string& json) {
    const auto found = callbacks().find(key);
    if (found == callbacks().end() || !found->second) return;
    // A copy, since the callback may replace itself.
    const Callback callback = found->second;
    callback(json);
}
