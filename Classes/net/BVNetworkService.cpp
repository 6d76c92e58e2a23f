#include "net/BVNetworkService.h"

#include <regex>

#include "core/Bridge.h"
#include "net/Requests.h"

BVNetworkService* BVNetworkService::getInstance() {
    static auto* const instance = new BVNetworkService;
    return instance;
}

BVNetworkService::BVNetworkService() {
    configureServerListForDisplay();
}

std::string BVNetworkService::identityText() const {
    return identifyByDeviceId ? Bridge::getUniqueDeviceId() : std::to_string(uid);
}

BVHttpClient* BVNetworkService::loginServerClient(const std::string& role) const {
    return BVHttpClient::getInstanceAt(role, loginServerAddress, loginServerPort);
}

bool BVNetworkService::parseError(NetPack& pack, MetaResponse& response) {
    return parseHttpError(response) && parseServerError(pack, response);
}

bool BVNetworkService::parseServerError(NetPack& pack, MetaResponse& response) {
    requests::setResult(response, pack.readU16());
    return response.ok;
}

bool BVNetworkService::parseHttpError(MetaResponse& response) {
    if (response.httpStatus == kHttpOk) return true;
    response.ok = false;
    if (response.message.empty()) response.message = response.key;
    return false;
}

std::vector<std::string> BVNetworkService::split(const std::string& text, const std::string& pattern) {
    const std::regex separator(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), separator, -1), std::sregex_token_iterator()};
}

bool BVNetworkService::checkIfStrIsEmail(const std::string& text) {
    // No address is longer, and matching recurses once per letter.
    constexpr std::size_t kLongestAddress = 254;
    static const std::regex kPattern(R"((\w+)(\.|_)?(\w*)@(\w+)(\.(\w+))+)");
    return text.size() <= kLongestAddress && std::regex_match(text, kPattern);
}

int BVNetworkService::getNum(const std::string& digits) {
    unsigned value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return static_cast<int>(value);
}

std::string BVNetworkService::DecToBin(int value) {
    return (value > 1 ? DecToBin(value / 2) : "") + (value % 2 != 0 ? "1" : "0");
}

void BVNetworkService::parseMarks(int value, bool* flags, int count) {
    const std::string digits = DecToBin(value);
    for (int bit = 0; bit < count; ++bit) flags[bit] = bit < std::ssize(digits) && digits.rbegin()[bit] != '0';
}
