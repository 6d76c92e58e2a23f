// The build, the device, the channel's rules, and the calls that need no answer.
#include "core/Bridge.h"

#include <openssl/sha.h>

#include <algorithm>

#include "core/JavaClass.h"
#include "core/MD5.h"
#include "engine/base/Log.h"

namespace {

// Another salt would give every device another identifier, and cut it off from its account.
constexpr const char* kDeviceSalt = "m0ss&Gate/k1tch3";

// Asks the activity for the channel's name at each call and compares it exactly, upper and lower
// case included.
bool channelIsOneOf(std::initializer_list<std::string_view> channels) {
    return std::ranges::find(channels, Bridge::getPlatformName()) != channels.end();
}

std::string md5(std::string_view text) {
    return MD5(text).toStr();
}

}  // namespace

std::string Bridge::getPlatformName() {
    std::string name = kActivity.getString("getPlatformName");
    stage::log("loginCheck: getPlatfromName=%s", name);
    return name;
}

std::string Bridge::getPlatformKey() {
    std::string key = kActivity.getString("getPlatformName");
    stage::log("loginCheck: getPlatfromKey=%s", key);
    return key;
}

std::string Bridge::getFlavor() {
    return kActivity.getString("getBuildFlavor");
}

std::string Bridge::getVersionCode() {
    return kActivity.getString("getAppVersion");
}

std::string Bridge::getAppName() {
    return kActivity.getString("getAppName");
}

// The device's own id is salted and then hashed 283 times in all. The counts and the order of the
// rounds are part of the identity, just as the salt is: change one and each device gets another
// identifier. The platform's name is added after the hashing, so it stays readable at the end, and
// one device has different identifiers under different platform names.
std::string Bridge::getUniqueDeviceId() {
    std::string id = kActivity.getString("getUniqueDeviceId") + kDeviceSalt;
    // Each round hashes the text that the round before returned, not its raw bytes.
    const auto stir = [&id](int rounds, std::string (*digest)(std::string_view)) {
        for (int round = 0; round < rounds; ++round) id = digest(id);
    };
    stir(40, sha256);
    stir(33, md5);
    stir(60, sha256);
    stir(100, md5);
    stir(50, sha256);
    id += getPlatformName();
    stage::log("loginCheck: deviceId=%s", id);
    return id;
}

// The 32 bytes of the digest come back as hexadecimal text.
std::string Bridge::sha256(std::string_view text) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return toHex(digest);
}

bool Bridge::needLowerFrames() {
    return kActivity.getBool("needLowerFrames");
}

bool Bridge::needHideAdBtn() {
    return channelIsOneOf({"nubiya", "coolpad", "pellimo", "lenovo", "jinli"});
}

// The three channel lists are independent: lenovo has the play time limit but not the payment
// limit, and pellimo stands only in the list for the ad button.
bool Bridge::needDoPlayTimeLimit() {
    return channelIsOneOf({"coolpad", "jinli", "lenovo", "nubiya", "huawei"});
}

bool Bridge::needDoPayLimit() {
    return channelIsOneOf({"coolpad", "jinli", "nubiya", "huawei"});
}

void Bridge::nativeShare(const std::string& text) {
    kActivity.call("nativeShare", {text});
}

void Bridge::redrictToLink(const std::string& address) {
    kActivity.call("openLink", {address});
}

// When the activity answers true, the game keeps running; a confirmed exit may then arrive as
// kExitEvent, whose handler in BridgeAccount.cpp calls exitGame.
void Bridge::onExitGame() {
    const bool takenOver = kActivity.getBool("onExitGame");
    if (!takenOver) exitGame();
}

void Bridge::exitGame() {
    kActivity.call("exitGame");
}

void Bridge::logEvent(const std::string& name) {
    kActivity.call("logEvent", {name, "general", ""});
}

void Bridge::logRegister(const std::string& method, bool success) {
    kActivity.call("logRegister", {method, success});
}

void Bridge::logPurchase(const std::string& productId, bool success, int amount) {
    kActivity.call("logPurchase", {productId, success, amount});
}
