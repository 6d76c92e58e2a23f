// The desktop's answer to every method that the game would call on its Android activity and analytics helper.
#pragma once

#include <functional>
#include <map>

#include "engine/platform/Platform.h"
#include "host/EditionSdk.h"

namespace host {

class Activity : public stage::Platform {
public:
    // It is the engine's platform for as long as it lives.
    Activity(const std::string& deviceId, const std::string& channel);
    ~Activity() override;

    EditionSdk& sdk() { return sdk_; }
    void setFlavor(const std::string& flavor) { facts_["getBuildFlavor"] = flavor; }
    // Gets the web addresses that the game wants opened. Without one they are only logged.
    void setLinkOpener(std::function<void(const std::string&)> opener) { linkOpener_ = std::move(opener); }
    // As an edition does whose SDK asks the player first, and hears "stay".
    void takeOverExit() { takesOverExit_ = true; }

    void callVoid(std::string_view className, std::string_view method, const stage::PlatformArgs& args) override;
    bool callBool(std::string_view className, std::string_view method, const stage::PlatformArgs& args) override;
    std::string callString(std::string_view className, std::string_view method,
                           const stage::PlatformArgs& args) override;

private:
    void openLink(const std::string& address) const;
    void showAd();

    EditionSdk sdk_;
    std::map<std::string, std::string> facts_;
    std::function<void(const std::string&)> linkOpener_;
    bool showingAd_ = false;
    bool takesOverExit_ = false;
};

}  // namespace host
