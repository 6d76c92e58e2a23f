#include "host/Activity.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "host/AdCard.h"
#include "host/HostText.h"

namespace host {
namespace {

void tellWherePictureIs(const std::string& path) {
    stage::runOnEngineThread(
        [path] { stage::director().messageBox("Mossgate", hostText(kPictureSavedAs) + "\n" + path); });
}

}  // namespace

Activity::Activity(const std::string& deviceId, const std::string& channel)
    : sdk_(deviceId),
      facts_{{"getBuildFlavor", "desktop"},
             {"getPlatformName", channel},
             {"getUniqueDeviceId", deviceId},
             {"getAppVersion", MOSSGATE_VERSION},
             {"getAppName", "Mossgate"}} {
    stage::setPlatform(this);
}

Activity::~Activity() {
    stage::setPlatform(nullptr);
}

bool Activity::callBool(std::string_view, std::string_view method, const stage::PlatformArgs&) {
    return method == "onExitGame" && takesOverExit_;
}

std::string Activity::callString(std::string_view, std::string_view method, const stage::PlatformArgs&) {
    return facts_[std::string(method)];
}

void Activity::callVoid(std::string_view, std::string_view method, const stage::PlatformArgs& args) {
    if (method == "onIronvaleLogin") return sdk_.logIn();
    if (method == "onLogout") return sdk_.logOut();
    if (method == "queryRealName") return sdk_.queryRealName();
    if (method == "verifyId") return sdk_.verifyRealName();
    if (method == "iappPayInit") return;
    if (method == "iappDoPrePay") return sdk_.prePay();
    if (method == "iappDoPay") return sdk_.pay();
    if (method == "loadAd") return sdk_.loadAd();
    if (method == "showAd") return showAd();
    if (method == "nativeShare") return tellWherePictureIs(std::get<std::string>(args.at(0)));
    if (method == "openLink") return openLink(std::get<std::string>(args.at(0)));
    if (method == "exitGame") return stage::director().end();
    stage::log("analytics => %s", stage::describeCall(method, args));
}

void Activity::openLink(const std::string& address) const {
    // The desktop would hand any other scheme, or a path, to whichever program claims it.
    const bool isWebAddress = address.starts_with("http://") || address.starts_with("https://");
    stage::log(isWebAddress ? "host => opening %s" : "host => not a web address: %s", address);
    if (isWebAddress && linkOpener_) linkOpener_(address);
}

void Activity::showAd() {
    if (showingAd_) return;
    sdk_.adStarted();
    if (sdk_.isScripted(EditionSdk::Request::AdShow)) return;

    showingAd_ = true;
    AdCard::show([this](bool watched) {
        showingAd_ = false;
        watched ? sdk_.adWatched() : sdk_.adCancelled();
    });
}

}  // namespace host
