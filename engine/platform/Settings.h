// The device's key-value settings, kept in "settings.plist" in the writable path. A damaged file is set aside and the
// defaults are used. Changes are written at the end of their frame at the latest. Engine thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace stage {

class Settings {
public:
    bool has(std::string_view key);
    bool getBool(std::string_view key, bool fallback = false);
    int getInt(std::string_view key, int fallback = 0);
    std::string getString(std::string_view key, const std::string& fallback = {});
    void set(std::string_view key, const Value& value);
    void remove(std::string_view key);

    // Writes whatever is not on disk yet; false when that fails.
    bool flush();
    // The same, but after a failure it waits for the next change.
    void flushChanges();

private:
    ValueMap& values();

    ValueMap values_;
    std::string folder_;
    bool changed_ = false;
    bool unsaved_ = false;
};

Settings& settings();

}  // namespace stage
