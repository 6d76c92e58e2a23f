// The two build settings that make a save this game's own. Neither is ever logged.
#pragma once

#include <string>
#include <string_view>

namespace save {

// The key of "save.db" in SQLCipher's raw form. Deriving it is slow, so that happens once per process.
const std::string& databaseKey();

// The text that every cloud-save file starts with.
std::string_view cloudMarker();

}  // namespace save
