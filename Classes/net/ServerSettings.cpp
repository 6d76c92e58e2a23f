/*
 * Looks each value up in the settings store on every call and falls back on a default, so a change
 * takes effect at the next call. The service URLs default to the first region's server, so pointAt
 * moves them too unless they have a setting of their own. pointAt also rewrites the remembered
 * login server when that was one of the regions.
 */
#include "net/ServerSettings.h"

#include "engine/base/Format.h"
#include "engine/platform/Settings.h"

using stage::settings;

namespace serversettings {
namespace {

constexpr char kPortKey[] = "server.port";
constexpr char kSecureKey[] = "server.tls";

std::string addressKey(int region) {
    return stage::format("server.address.%s", kRegionKeys[region]);
}

std::string addressOf(int region) {
    // Each region has its own default: region 2, Europe, gets 127.0.0.3.
    return settings().getString(addressKey(region), stage::format("127.0.0.%d", region + 1));
}

std::string firstRegionUrl() {
    return urlOf(addressOf(0), port());
}

}  // namespace

void pointAt(const std::array<std::string, kRegionCount>& regionAddresses, int newPort, bool secure) {
    settings().set(kSecureKey, secure);
    const std::string remembered = settings().getString(kLoginAddressKey);
    std::string moved;
    for (int region = 0; region < kRegionCount; ++region) {
        // Must compare before the next line overwrites the region's old address. The first match
        // wins, so if several regions shared that address, the login server follows the earliest
        // of them.
        if (moved.empty() && addressOf(region) == remembered) moved = regionAddresses[region];
        settings().set(addressKey(region), regionAddresses[region]);
    }
    settings().set(kPortKey, newPort);
    // Any other address was entered by hand, and stays.
    if (moved.empty()) return;
    // The new port belongs to the new address, so both are replaced together.
    settings().set(kLoginAddressKey, moved);
    settings().set(kLoginPortKey, newPort);
}

std::string regionAddress(const std::string& regionKey) {
    for (int region = 0; region < kRegionCount; ++region) {
        if (regionKey == kRegionKeys[region]) return addressOf(region);
    }
    return {};
}

int port() {
    return settings().getInt(kPortKey, kServerPort);
}

bool isSecure() {
    return settings().getBool(kSecureKey);
}

std::string urlOf(const std::string& address, int port) {
    return stage::format("%s://%s:%d", isSecure() ? "https" : "http", address, static_cast<std::uint16_t>(port));
}

std::string serverListUrl() {
    return settings().getString("server.listUrl", firstRegionUrl() + "/api/get_login_list?name=Quillmoor");
}

std::string antiAddictionUrl() {
    return settings().getString("server.antiAddictionUrl", firstRegionUrl());
}

std::string geolocationUrl() {
    return settings().getString("server.geolocationUrl", firstRegionUrl() + "/service/getIpInfo.php?ip=myip");
}

std::string retiredAddress() {
    return settings().getString("server.retiredAddress", "127.0.0.254");
}

std::string signingSalt() {
    return settings().getString("server.signingSalt", kDefaultSigningSalt);
}

}  // namespace serversettings
