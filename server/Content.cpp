#include "server/Content.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace server {
namespace {

constexpr char kFirstContent[] = R"({
    "announcements": {},
    "giftCodes": {
        "WELCOME": [{"type": "coin", "count": 2000}, {"type": "oil", "count": 20}]
    },
    "rewards": []
}
)";

void require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
    static const rapidjson::Value kAbsent;
    return object.IsObject() && object.HasMember(name) ? object[name] : kAbsent;
}

std::string toJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    value.Accept(writer);
    return text.GetString();
}

Content::Reward readReward(const rapidjson::Value& entry) {
    const rapidjson::Value& account = member(entry, "account");
    require(member(entry, "id").IsInt() && member(entry, "type").IsString() && member(entry, "count").IsInt() &&
                (account.IsNull() || account.IsString()),
            "a reward needs an id, a type and a count, and may name an account");
    return {.id = entry["id"].GetInt(),
            .account = account.IsString() ? account.GetString() : "",
            .type = entry["type"].GetString(),
            .json = R"({"type":)" + toJson(entry["type"]) + R"(,"count":)" + toJson(entry["count"]) + "}"};
}

Content parse(const std::string& text) {
    rapidjson::Document root;
    root.Parse(text.c_str());
    require(!root.HasParseError(), rapidjson::GetParseError_En(root.GetParseError()) +
                                       (" (at byte " + std::to_string(root.GetErrorOffset()) + ")"));
    require(member(root, "announcements").IsObject() && member(root, "giftCodes").IsObject() &&
                member(root, "rewards").IsArray(),
            "it needs the objects announcements and giftCodes and the list rewards");

    Content content;
    for (const auto& entry : root["announcements"].GetObject()) {
        require(entry.value.IsString(), "an announcement must be a text");
        content.announcements[entry.name.GetString()] = entry.value.GetString();
    }
    for (const auto& entry : root["giftCodes"].GetObject()) {
        require(entry.value.IsArray(), "a gift code must give a list");
        content.giftCodes[entry.name.GetString()] = toJson(entry.value);
    }
    for (const auto& entry : root["rewards"].GetArray()) content.rewards.push_back(readReward(entry));
    return content;
}

}  // namespace

Content Content::load(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    try {
        return parse(text.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void Content::createIfMissing(const std::filesystem::path& file) {
    // An empty file is what a crash or a full disk leaves of an earlier attempt.
    if (!std::filesystem::exists(file) || std::filesystem::is_empty(file)) std::ofstream(file) << kFirstContent;
}

}  // namespace server
