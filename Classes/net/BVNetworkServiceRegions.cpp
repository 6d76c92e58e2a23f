// The six regions: their addresses, the server list that replaces those, and which region serves which place.
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Random.h"
#include "net/Requests.h"
#include "net/ServerSettings.h"

namespace {

struct RegionPlaces {
    const char* regionKey;
    const char* places;  // separated by spaces
};

// Each piece of a list that continues on the next line must end with a space. Without it, "GM" and
// "GN" would join into "GMGN" and neither would be found.
constexpr RegionPlaces kCountries[] = {
    {"America",
     "AG AI AO AW BB BF BI BJ BL BM BQ BS BW CA CD CF CG CI CM CR CU CV CW DJ DM DO DZ EG EH ER ET GA GD GH GL GM "
     "GN GP GQ GT GW HN HT JM KE KM KN KY LC LR LS LY MA MF MG ML MQ MR MS MU MW MX MZ NA NE NG NI PA PM PR RE RW "
     "SC SD SH SL SN SO SS ST SV SX SZ TC TD TG TN TT TZ UG US VC VG VI YT ZA ZE ZM"},
    {"Europe",
     "AD AL AQ AT AX BA BE BG BV BY CH CZ DE DK EE ES FI FO FR GB GG GI GR GS HM HR HU IE IM IS IT JE LI LT LU LV "
     "MC MD ME MK MT NL NO PL PT RO RS RU SE SI SJ SK SM TF TR UA VA"},
    {"Asia",
     "AE AF AM AS AU AZ BD BH BN BT CC CK CN CX CY FJ FM GE GU HK ID IL IN IO IQ IR JO JP KG KH KI KP KR KW KZ LA "
     "LB LK MH MM MN MO MP MV MY NC NF NP NR NU NZ OM PF PG PH PK PN PS PW QA SA SB SG SY TH TJ TK TL TM TO TV TW "
     "UM UZ VN VU WF WS YE"},
    {"Brazil", "AR BO BR CL CO EC FK GF GY PE PY SR UY VE"},
};

// Names are stored in their short form and must match exactly: "广东" is found, "广东省" is not.
constexpr RegionPlaces kProvinces[] = {
    {"ChinaSouth", "广东 广西 海南 福建 四川 重庆 贵州 云南 西藏 上海 江苏 浙江 湖北 湖南 江西"},
    {"ChinaNorth", "北京 天津 河北 山西 内蒙古 山东 安徽 辽宁 吉林 黑龙江 河南 陕西 甘肃 新疆 青海 宁夏"},
};

std::string regionOf(const std::string& place, std::span<const RegionPlaces> table) {
    for (const auto& [regionKey, places] : table) {
        // Compares whole entries, so part of a code does not match, and neither does lower case:
        // "CN" gives "Asia", "cn" gives an empty string. The first row that matches wins, so a
        // place listed twice would belong to the earlier region.
        if (std::ranges::count(BVNetworkService::split(places, " "), place) > 0) return regionKey;
    }
    return {};
}

// Reads "address:port".
std::optional<serverInfo> parseServer(std::string_view text) {
    // Splits at the first colon, so an address that itself contains colons is refused.
    const std::size_t colon = text.find(':');
    if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
    std::uint16_t port = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + colon + 1, last, port);
    // Accepts only a complete number from 1 to 65535: "host:80a" leaves characters over,
    // "host:70000" does not fit in 16 bits, and "host:" has no digits.
    if (error != std::errc() || end != last || port == 0) return std::nullopt;
    return serverInfo{std::string(text.substr(0, colon)), port};
}

rapidjson::Document parseJson(const std::string& text) {
    rapidjson::Document root;
    // Iterative, so that no depth of nesting in a reply can overflow the stack.
    root.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    // Text that is not valid JSON leaves no object behind, so callers find out by looking at the
    // content and not through an error.
    return root;
}

// One server for every region, picked at random from those listed, or nothing at all.
std::optional<std::map<std::string, serverInfo>> pickServers(const std::string& list) {
    // All or nothing: one missing region, empty array or malformed entry rejects the whole list,
    // so that serverMap_ never mixes a new list with leftovers of an old one.
    const rapidjson::Document root = parseJson(list);
    if (!root.IsObject()) return std::nullopt;
    std::map<std::string, serverInfo> picked;
    for (const char* key : kRegionKeys) {
        if (!root.HasMember(key) || !root[key].IsArray() || root[key].Empty()) return std::nullopt;
        std::vector<serverInfo> servers;
        for (const rapidjson::Value& entry : root[key].GetArray()) {
            const auto server = entry.IsString() ? parseServer(entry.GetString()) : std::nullopt;
            if (!server) return std::nullopt;
            servers.push_back(*server);
        }
        // The upper end is the last index, 2 for three servers. It cannot be -1, because empty
        // arrays were turned away above.
        picked[key] = servers[stage::randomInt(0, static_cast<int>(servers.size()) - 1)];
    }
    return picked;
}

}  // namespace

std::string BVNetworkService::getServerAddressByKey(const std::string& key) const {
    // Prefers the list from the web and falls back on the built-in address. getServerPortByKey
    // decides by the same test, so address and port always come from the same source.
    return serverMap_.contains(key) ? serverMap_.at(key).address : serversettings::regionAddress(key);
}

int BVNetworkService::getServerPortByKey(const std::string& key) const {
    return serverMap_.contains(key) ? serverMap_.at(key).port : serversettings::port();
}

void BVNetworkService::useLocalVersionServerMap() {
    // Overwrites whatever the web list supplied. The display list holds copies and has to be
    // rebuilt separately.
    for (const char* key : kRegionKeys) serverMap_[key] = {serversettings::regionAddress(key), serversettings::port()};
}

void BVNetworkService::configureServerListForDisplay() {
    displayServerList_.clear();
    // Numbers start at 1 and follow the order of kRegionKeys, so reordering those keys renumbers
    // the servers shown.
    for (int number = 1; const char* key : kRegionKeys) {
        displayServerList_.push_back({number++, getServerAddressByKey(key), getServerPortByKey(key), key});
    }
}

void BVNetworkService::getServerListFromWeb(Callback callback) {
    // Success is judged by the body alone: an error page does not parse into a usable list and
    // counts as a failure. The former map and display list then stay as they were, and the
    // callback still runs.
    const auto onReply = [=, this](const std::string& body, const MetaResponse&) {
        auto servers = pickServers(body);
        if (servers) {
            serverMap_ = std::move(*servers);
            configureServerListForDisplay();
        }
        callback({.ok = servers.has_value()});
    };
    BVHttpClient::getInstanceByKey(SVR_LIST_HTTP_KEY)->CallGetRpcWithUrl(serversettings::serverListUrl(), onReply);
}

void BVNetworkService::configureChinaServerList() {
    setSpeedTestCandidates({"ChinaSouth", "ChinaNorth"});
}

void BVNetworkService::configureInternationalServerList() {
    setSpeedTestCandidates({"America", "Asia", "Europe", "Brazil"});
}

// Replaces the list that speedTesting walks through, without waiting for a test in progress or
// resetting its index. Call it when the tests are idle, as chooseLoginServerKeyByApi does.
void BVNetworkService::setSpeedTestCandidates(const std::vector<std::string>& regionKeys) {
    speedTestCandidates_.clear();
    for (const std::string& key : regionKeys) {
        speedTestCandidates_.push_back({getServerAddressByKey(key), getServerPortByKey(key)});
    }
}

// For example "JP" gives "Asia" and "BR" gives "Brazil". An unknown code gives an empty string,
// which is not a region key.
std::string BVNetworkService::getServerKeyByCountryCode(const std::string& code) {
    return regionOf(code, kCountries);
}

std::string BVNetworkService::getServerKeyFromRegion(const std::string& province) {
    return regionOf(province, kProvinces);
}

void BVNetworkService::getRegionInChina(std::function<void(std::string)> callback) {
    const auto onReply = [callback](const std::string& body, const MetaResponse&) {
        const rapidjson::Document root = parseJson(body);
        // The lookup yields null if any step of the path is missing, also when the body was not
        // JSON at all. The callback then gets an empty string, and so it does when the value is
        // not text.
        const rapidjson::Value* province = rapidjson::Pointer("/data/region").Get(root);
        // The name can go straight into getServerKeyFromRegion: a reply with "四川" leads to
        // "ChinaSouth".
        callback(province && province->IsString() ? province->GetString() : "");
    };
    BVHttpClient::getInstanceByKey(ZONE_HTTP_KEY)->CallGetRpcWithUrl(serversettings::geolocationUrl(), onReply);
}
