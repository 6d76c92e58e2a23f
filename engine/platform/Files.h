// Finds and reads the read-only game data, and says where the game may write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stage::files {

// The folder that is searched first, and to which relative search paths belong. Unless set, it is the parent of the
// folder that holds the engine's library.
void setResourceRoot(const std::string& folder);
// Searched after those added before it.
void addSearchPath(const std::string& folder);

// The full path of a file, or an empty text. An absolute name is only checked.
std::string find(std::string_view name);
inline bool exists(std::string_view name) {
    return !find(name).empty();
}
// The bytes of the file that `find` gives. One that cannot be read is reported as a bad asset.
std::optional<std::string> read(std::string_view name);

// Ends in "/".
const std::string& writablePath();
void setWritablePath(const std::string& folder);
// Names in the writable folder that the program keeps for itself, so that no folder named after a player takes one.
// A reserved name covers the companions that writing the file makes beside it (".new", SQLite's "-journal" and "-wal",
// and those of the ".new" draft).
// Letters A to Z compare without case, for folders on file systems that ignore it.
void reserveName(std::string_view name);
bool isReservedName(std::string_view name);
// After a crash or a failure the file holds its old bytes or the new ones, never a part. Only its owner can read it.
bool writeAtomically(const std::string& path, std::string_view bytes);

}  // namespace stage::files
