/*
 * Passes events and user properties to static methods of the Java analytics helper. Events meet in
 * the two logEvent methods, which check the player's consent on each call; logUserEvent and
 * logTips first build a JSON object from typed properties. The user property setters go straight
 * to the helper, so initThinkingData makes its own check before it uses them.
 */
#include "core/ThinkingDataBridge.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/Bridge.h"
#include "core/JavaClass.h"
#include "engine/platform/Settings.h"
#include "net/BVNetworkService.h"

namespace {

using Properties = std::vector<ThinkingDataBridge::Property>;

// The setting is read afresh on each call, so a consent given during play takes effect with the
// next event.
bool hasConsent() {
    return stage::settings().getBool(kPrivacyConsentSetting);
}

void addCommonProperties(Properties& properties) {
    properties.push_back({"channel_name", Bridge::getPlatformName()});
    properties.push_back({"account_id", std::int64_t{BVNetworkService::getInstance()->uid}});
    properties.push_back({"device_id", Bridge::getUniqueDeviceId()});
}

// Serves std::visit as its visitor: there is one overload for each type that a Property can hold,
// so a new type in the variant needs one more here.
struct JsonWriter : rapidjson::Writer<rapidjson::StringBuffer> {
    using Writer::Writer;

    void operator()(std::int64_t value) { Int64(value); }
    void operator()(double value) { Double(value); }
    void operator()(bool value) { Bool(value); }
    void operator()(const std::string& value) { String(value.c_str()); }
};

std::string toJson(const Properties& properties) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    for (const auto& [name, value] : properties) {
        writer.Key(name.c_str());
        std::visit(writer, value);
    }
    writer.EndObject();
    return buffer.GetString();
}

}  // namespace

void ThinkingDataBridge::initThinkingData() {
    kThinkingDataHelper.call("init");
    if (!hasConsent()) return;
    setUserPorpertyOnce("channel_name", Bridge::getPlatformName());
    setUserPorpertyOnce("device_id", Bridge::getUniqueDeviceId());
}

void ThinkingDataBridge::logEvent(const std::string& name) {
    // Without consent the event is dropped, not kept for later.
    if (hasConsent()) kThinkingDataHelper.call("track", {name});
}

void ThinkingDataBridge::logEvent(const std::string& name, const std::string& propertiesJson) {
    if (hasConsent()) kThinkingDataHelper.call("track", {name, propertiesJson});
}

void ThinkingDataBridge::logUserEvent(const std::string& name, Properties properties) {
    // The common properties follow the caller's, so "level" with 2 comes out as "level":2 ahead of
    // "channel_name". Duplicate names are not merged, so callers must leave the three common names
    // alone.
    addCommonProperties(properties);
    logEvent(name, toJson(properties));
}

void ThinkingDataBridge::logTips(const std::string& stepName) {
    Properties properties;
    addCommonProperties(properties);
    properties.push_back({"step_name", stepName});
    logEvent("show_tip", toJson(properties));
}

void ThinkingDataBridge::setUserPorperty(const std::string& key, const std::string& text) {
    kThinkingDataHelper.call("userSet", {key, text});
}

void ThinkingDataBridge::setUserPorperty(const std::string& key, int number) {
    kThinkingDataHelper.call("userSet", {key, number});
}

void ThinkingDataBridge::setUserPorpertyOnce(const std::string& key, const std::string& text) {
    kThinkingDataHelper.call("userSetOnce", {key, text});
}

void ThinkingDataBridge::addUserPorperty(const std::string& key, int number) {
    kThinkingDataHelper.call("userPropertyAdd", {key, number});
}

std::string ThinkingDataBridge::getChannelTag() {
    return Bridge::getPlatformName();
}
