/*
 * Keeps the settings in memory and loads them on first use, or again once the writable folder has
 * changed. Every access goes through `values()`, which does that check. `set` and `remove` only
 * raise flags; the flush methods write the whole map.
 */
#include "engine/platform/Settings.h"

#include <cstdio>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/PropertyList.h"

namespace stage {
namespace {

constexpr const char* kFileName = "settings.plist";

ValueMap load(const std::string& path) {
    if (!files::exists(path)) return {};
    const Value stored = parsePropertyList(files::read(path).value_or(""));
    // Any root but a dictionary counts as damaged, the null value of a failed parse included.
    if (stored.type() != Value::Type::map) {
        const std::string aside = path + ".damaged";
        log("Settings => \"%s\" is damaged; it is kept as \"%s\" and the defaults are used", path, aside);
        std::rename(path.c_str(), aside.c_str());
    }
    return stored.asMap();
}

}  // namespace

Settings& settings() {
    static auto* instance = new Settings;
    return *instance;
}

// `folder_` starts empty, so the first call loads. A change of folder replaces the map and clears
// the flags, so changes must be flushed before it.
ValueMap& Settings::values() {
    if (folder_ != files::writablePath()) {
        folder_ = files::writablePath();
        files::reserveName(kFileName);
        values_ = load(folder_ + kFileName);
        changed_ = unsaved_ = false;
    }
    return values_;
}

bool Settings::has(std::string_view key) {
    return values().contains(key);
}

bool Settings::getBool(std::string_view key, bool fallback) {
    // `has` comes first because it loads `values_`, which is then read directly.
    return has(key) ? values_.find(key)->second.asBool() : fallback;
}

int Settings::getInt(std::string_view key, int fallback) {
    return has(key) ? values_.find(key)->second.asInt() : fallback;
}

std::string Settings::getString(std::string_view key, const std::string& fallback) {
    return has(key) ? values_.find(key)->second.asString() : fallback;
}

void Settings::set(std::string_view key, const Value& value) {
    Value& stored = values()[std::string(key)];
    // The type counts too, since the number 1 and the text "1" read the same.
    if (stored.type() == value.type() && stored.asString() == value.asString()) return;
    stored = value;
    changed_ = unsaved_ = true;
}

void Settings::remove(std::string_view key) {
    if (values().erase(std::string(key)) > 0) changed_ = unsaved_ = true;
}

bool Settings::flush() {
    // Cleared even if the write fails: `unsaved_` stays set, so an explicit `flush` tries again
    // while `flushChanges` rests.
    changed_ = false;
    if (unsaved_) unsaved_ = !files::writeAtomically(folder_ + kFileName, writePropertyList(values_));
    return !unsaved_;
}

void Settings::flushChanges() {
    if (changed_) flush();
}

}  // namespace stage
