/*
 * Sorts an event's JSON members into maps once, in the constructor, so the readers are mere
 * look-ups and the parsed document need not be kept. A text that fails to parse leaves all three
 * maps empty.
 */
#include "core/SdkEvent.h"

#include <rapidjson/document.h>

namespace {

std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

std::map<std::string, std::string> textMembers(const rapidjson::Value& object) {
    std::map<std::string, std::string> texts;
    for (const auto& member : object.GetObject()) {
        // emplace keeps the first of two members with the same name.
        if (member.value.IsString()) texts.emplace(textOf(member.name), textOf(member.value));
    }
    return texts;
}

template <class T>
std::optional<T> lookUp(const std::map<std::string, T>& members, const std::string& name) {
    const auto member = members.find(name);
    if (member == members.end()) return std::nullopt;
    return member->second;
}

}  // namespace

SdkEvent::SdkEvent(const std::string& json) {
    rapidjson::Document document;
    // The iterative parser does not recurse, so deep nesting cannot overflow the call stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError() || !document.IsObject()) return;

    texts_ = textMembers(document);
    for (const auto& member : document.GetObject()) {
        // IsInt holds just for whole numbers that fit an int: 12 is kept, while 12.5 and
        // 3000000000 read as nothing.
        if (member.value.IsInt()) integers_.emplace(textOf(member.name), member.value.GetInt());
        if (member.value.IsObject() && textOf(member.name) == "Extra") extras_ = textMembers(member.value);
    }
}

std::optional<std::string> SdkEvent::text(const std::string& name) const {
    return lookUp(texts_, name);
}

std::optional<int> SdkEvent::integer(const std::string& name) const {
    return lookUp(integers_, name);
}

std::optional<std::string> SdkEvent::extra(const std::string& name) const {
    return lookUp(extras_, name);
}
