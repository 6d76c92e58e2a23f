#include "host/Profile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>

#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace host {
namespace {

[[noreturn]] void failToWrite(const fs::path& folder, const std::string& reason) {
    throw std::runtime_error(fmt::format("cannot write the profile {}: {}", folder.string(), reason));
}

void writeDurably(const fs::path& file, const std::string& text) {
    const fs::path draft = file.string() + ".new";
    const int handle = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle < 0) failToWrite(file.parent_path(), std::strerror(errno));
    const bool written = write(handle, text.data(), text.size()) == std::ssize(text) && fsync(handle) == 0 &&
                         rename(draft.c_str(), file.c_str()) == 0;
    const int error = errno;
    close(handle);
    if (!written) failToWrite(file.parent_path(), std::strerror(error));
}

// The names of the profile's own files and folders, which no account's folder may take.
constexpr const char* kLockName = "lock";
constexpr const char* kDeviceIdName = "device-id";
constexpr const char* kLogName = "mossgate.log";
constexpr const char* kPreviousLogName = "mossgate.previous.log";
constexpr const char* kServerFolderName = "server";

// A record lock is the process's own: a child made by fork holds none of it, so none outlives the game. It is also
// shared by every descriptor of the file in this process, so this process keeps its own account of the folders it
// holds.
struct HeldFolders {
    std::mutex mutex;
    std::set<std::pair<dev_t, ino_t>> files;
};

HeldFolders& heldFolders() {
    static auto* held = new HeldFolders;
    return *held;
}

std::pair<dev_t, ino_t> identityOf(int handle) {
    struct stat status {};
    fstat(handle, &status);
    return {status.st_dev, status.st_ino};
}

bool lockWholeFile(int handle) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    whole.l_start = 0;
    whole.l_len = 0;
    return fcntl(handle, F_SETLK, &whole) == 0;
}

std::string randomDeviceId() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

}  // namespace

fs::path Profile::defaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "mossgate";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set; name a folder with --profile");
    return fs::path(home) / ".local/share/mossgate";
}

Profile::Profile(const fs::path& folder) : folder_(fs::absolute(folder)) {
    std::error_code error;
    if (fs::create_directories(folder_, error)) fs::permissions(folder_, fs::perms::owner_all, error);
    if (error) failToWrite(folder_, error.message());
    if (access(folder_.c_str(), W_OK | X_OK) != 0) failToWrite(folder_, std::strerror(errno));

    for (const char* name : {kLockName, kDeviceIdName, kLogName, kPreviousLogName, kServerFolderName}) {
        stage::files::reserveName(name);
    }
    lock_ = open((folder_ / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_ < 0) failToWrite(folder_, std::strerror(errno));

    // The system drops the lock with the process, so a crash leaves nothing to clean up.
    HeldFolders& held = heldFolders();
    const std::scoped_lock guard(held.mutex);
    const auto identity = identityOf(lock_);
    if (held.files.contains(identity) || (!lockWholeFile(lock_) && (errno == EACCES || errno == EAGAIN))) {
        close(lock_);
        throw std::runtime_error(fmt::format("another running game is using the profile {}", folder_.string()));
    }
    held.files.insert(identity);
}

Profile::~Profile() {
    HeldFolders& held = heldFolders();
    const std::scoped_lock guard(held.mutex);
    held.files.erase(identityOf(lock_));
    // Closing the one descriptor of the file ends this process's lock on it.
    close(lock_);
}

fs::path Profile::startLog() const {
    std::error_code ignored;
    fs::rename(folder_ / kLogName, folder_ / kPreviousLogName, ignored);
    return folder_ / kLogName;
}

fs::path Profile::serverFolder() const {
    return folder_ / kServerFolderName;
}

std::string Profile::deviceId(const std::string& proposal) const {
    const fs::path file = folder_ / kDeviceIdName;
    std::string id;
    if (std::ifstream(file) >> id) return id;
    id = proposal.empty() ? randomDeviceId() : proposal;
    writeDurably(file, id + '\n');
    return id;
}

}  // namespace host
