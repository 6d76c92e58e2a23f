// Sends events and user properties to the analytics SDK. No event leaves before the player has accepted the privacy
// notice.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The setting that records the player's consent.
inline constexpr const char* kPrivacyConsentSetting = "isPrivicyPoliceisShowed";

class ThinkingDataBridge {
public:
    struct Property {
        std::string name;
        std::variant<std::int64_t, double, bool, std::string> value;
    };

    ThinkingDataBridge() = delete;

    static void initThinkingData();

    static void logEvent(const std::string& name);
    static void logEvent(const std::string& name, const std::string& propertiesJson);
    // Adds the channel, account and device: logUserEvent("restaurant_upgrade", {{"level", 2}}).
    static void logUserEvent(const std::string& name, std::vector<Property> properties = {});
    static void logTips(const std::string& stepName);

    static void setUserPorperty(const std::string& key, const std::string& text);
    static void setUserPorperty(const std::string& key, int number);
    static void setUserPorpertyOnce(const std::string& key, const std::string& text);
    static void addUserPorperty(const std::string& key, int number);

    static std::string getChannelTag();
};
