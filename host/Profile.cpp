#include "host/Profile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>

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

    lock_ = open((folder_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_ < 0) failToWrite(folder_, std::strerror(errno));
    // The system drops the lock with the process, so a crash leaves nothing to clean up.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw std::runtime_error(fmt::format("another running game is using the profile {}", folder_.string()));
    }
}

Profile::~Profile() {
    close(lock_);
}

std::string Profile::deviceId(const std::string& proposal) const {
    const fs::path file = folder_ / "device-id";
    std::string id;
    if (std::ifstream(file) >> id) return id;
    id = proposal.empty() ? randomDeviceId() : proposal;
    writeDurably(file, id + '\n');
    return id;
}

}  // namespace host
