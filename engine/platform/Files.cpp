/*
 * Finds and reads resources under a root folder, and replaces files so that readers meet either
 * the old contents or the new. Lookups try the search paths in the order they were added and take
 * the first regular file. A separate, locked set holds reserved names, compared without regard to
 * ASCII case.
 */
#include "engine/platform/Files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"

namespace stage::files {
namespace {

namespace fs = std::filesystem;

// Asks the loader which file holds this very function and goes up two levels from it: code in
// /app/lib/game.so gives /app.
fs::path besideLibraryFolder() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&besideLibraryFolder), &library);
    return fs::absolute(library.dli_fname).lexically_normal().parent_path().parent_path();
}

struct Folders {
    fs::path root = besideLibraryFolder();
    // The empty entry is the root itself, searched first.
    std::vector<fs::path> searched{""};
    // Joining with an empty name leaves a trailing slash, so callers can append a file name
    // directly.
    std::string writable = fs::current_path() / "";
};

Folders& folders() {
    static auto* instance = new Folders;
    return *instance;
}

bool writeAll(int file, std::string_view bytes) {
    // The system may accept only part: if it takes 4 of 10 bytes, the next round offers the other
    // 6. An interrupted call is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

void setResourceRoot(const std::string& folder) {
    folders().root = folder;
}

void addSearchPath(const std::string& folder) {
    // Adding a folder again moves it to the end, behind the others, instead of searching it twice.
    std::erase(folders().searched, folder);
    folders().searched.emplace_back(folder);
}

std::string find(std::string_view name) {
    for (const fs::path& folder : folders().searched) {
        // Joining an absolute path discards what stands before it, so an absolute name is looked
        // up as it is.
        const fs::path path = folders().root / folder / name;
        // With an error code the check does not throw when a folder cannot be examined; the file
        // counts as absent there.
        std::error_code ignored;
        if (fs::is_regular_file(path, ignored)) return path;
    }
    return {};
}

std::optional<std::string> read(std::string_view name) {
    const std::string path = find(name);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        reportBadAsset("file", name, path.empty() ? "not found" : "cannot be read");
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

const std::string& writablePath() {
    return folders().writable;
}

void setWritablePath(const std::string& folder) {
    folders().writable = fs::absolute(folder) / "";
}

namespace {

struct ReservedNames {
    std::mutex mutex;
    std::set<std::string> names;
};

ReservedNames& reservedNames() {
    static auto* reserved = new ReservedNames;
    return *reserved;
}

// Changes only A to Z, whatever the locale; other bytes, including those of UTF-8 letters, stay as
// they are.
std::string folded(std::string_view name) {
    std::string letters(name);
    for (char& letter : letters) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return letters;
}

}  // namespace

// Reserves the name with each suffix as well: "Save.db" also takes "save.db.new", the draft that
// `writeAtomically` would use, and "save.db-wal".
void reserveName(std::string_view name) {
    constexpr std::string_view kCompanions[] = {"",     ".new",         "-journal", "-wal",
                                                "-shm", ".new-journal", ".new-wal", ".new-shm"};
    ReservedNames& reserved = reservedNames();
    const std::scoped_lock lock(reserved.mutex);
    for (const std::string_view companion : kCompanions) reserved.names.insert(folded(name) + std::string(companion));
}

bool isReservedName(std::string_view name) {
    ReservedNames& reserved = reservedNames();
    const std::scoped_lock lock(reserved.mutex);
    return reserved.names.contains(folded(name));
}

// Writes a draft in the same folder and renames it over the target, so a failure before the rename
// leaves the old file whole. The draft is flushed to disk first; otherwise a crash could leave the
// new name on incomplete contents. Only the owner may read a newly created draft.
bool writeAtomically(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool written =
        file >= 0 && writeAll(file, bytes) && ::fsync(file) == 0 && ::rename(draft.c_str(), path.c_str()) == 0;
    if (!written) {
        // Logged before the clean-up, whose own calls could overwrite `errno`.
        log("files => cannot write \"%s\": %s", path, std::strerror(errno));
        ::unlink(draft.c_str());
    }
    if (file >= 0) ::close(file);
    return written;
}

}  // namespace stage::files
