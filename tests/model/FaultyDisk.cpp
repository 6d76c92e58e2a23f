/*
 * Replaces the C library's writing, syncing, renaming and removing functions with ones that can
 * fail, kill the process or dawdle. Each one passes its real system call to attempt(), which
 * counts it while a FaultyDisk is armed and decides whether it runs. The syncs first go through
 * waitForTheDisk(), which records the file's name and sleeps while a SlowSyncs lives. The state is
 * shared by the whole program, so one object of each class at a time is all it can serve.
 */
#include "tests/model/FaultyDisk.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

namespace {

bool armed = false;
FaultyDisk::Fault fault = FaultyDisk::kFailOnce;
// Reaches 0 at the operation that goes wrong and is negative after it, which is how attempt()
// tells the two apart.
int operationsLeft = 0;

std::atomic<std::chrono::milliseconds::rep> syncDelay = 0;
std::mutex syncedMutex;
std::vector<std::string> synced;

void waitForTheDisk(int file) {
    if (syncDelay == 0) return;
    std::error_code error;
    // Asks the kernel which file the descriptor stands for. With an error code, a failed lookup
    // gives an empty name instead of an exception inside fsync.
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), error);
    {
        const std::scoped_lock lock(syncedMutex);
        // Recorded before the sleep, and the lock is dropped first, so another thread can see that
        // a sync has begun while it still waits.
        synced.push_back(path.filename());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(syncDelay));
}

// `perform` does the operation; given true, a write does only its first half.
template <class Perform>
long attempt(bool needsSpace, Perform perform) {
    // With operation 2 the first call leaves 1 and passes, the second leaves 0 and is struck.
    // Unarmed calls are not counted.
    if (!armed || --operationsLeft > 0) return perform(false);
    if (operationsLeft < 0 && !(fault == FaultyDisk::kStayFull && needsSpace)) return perform(false);
    if (fault == FaultyDisk::kKill) {
        // SIGKILL cannot be caught, so no destructor or buffer flush tidies up after the half-done
        // write.
        perform(true);
        std::raise(SIGKILL);
    }
    errno = needsSpace ? ENOSPC : EIO;
    return -1;
}

template <class... Args>
int attemptWhole(bool needsSpace, long call, Args... args) {
    // These operations cannot be half done, so being cut short means not happening. syscall() goes
    // straight to the kernel; calling the function by its name would land here again.
    return static_cast<int>(attempt(needsSpace, [=](bool cutShort) { return cutShort ? 0 : syscall(call, args...); }));
}

}  // namespace

FaultyDisk::FaultyDisk(Fault kind, int operation) {
    fault = kind;
    operationsLeft = operation;
    armed = true;
}

FaultyDisk::~FaultyDisk() {
    armed = false;
}

bool FaultyDisk::hasStruck() const {
    // Still false after a run means that it had fewer operations than the chosen number, so a test
    // that counts upwards can stop.
    return operationsLeft <= 0;
}

FaultyDisk::SlowSyncs::SlowSyncs(std::chrono::milliseconds delay) {
    const std::scoped_lock lock(syncedMutex);
    synced.clear();
    syncDelay = delay.count();
}

FaultyDisk::SlowSyncs::~SlowSyncs() {
    syncDelay = 0;
}

std::vector<std::string> FaultyDisk::SlowSyncs::syncedFiles() const {
    const std::scoped_lock lock(syncedMutex);
    return synced;
}

extern "C" {

ssize_t write(int file, const void* bytes, size_t size) {
    // The test's own output is neither counted nor struck.
    if (file <= STDERR_FILENO) return syscall(SYS_write, file, bytes, size);
    return attempt(true, [=](bool half) { return syscall(SYS_write, file, bytes, half ? size / 2 : size); });
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset) {
    return attempt(true, [=](bool half) { return syscall(SYS_pwrite64, file, bytes, half ? size / 2 : size, offset); });
}

ssize_t pwrite(int file, const void* bytes, size_t size, off_t offset) {
    // Goes through pwrite64, which does the counting, so that one write is not counted twice.
    return pwrite64(file, bytes, size, offset);
}

int fsync(int file) {
    waitForTheDisk(file);
    return attemptWhole(true, SYS_fsync, file);
}

int fdatasync(int file) {
    waitForTheDisk(file);
    return attemptWhole(true, SYS_fdatasync, file);
}

int rename(const char* from, const char* to) noexcept {
    return attemptWhole(true, SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0);
}

int unlink(const char* path) noexcept {
    // Clearing away a file that is not there changes nothing, and would only multiply the cases.
    if (access(path, F_OK) != 0) return -1;
    // Removing needs no space, so it still works on a disk that stays full.
    return attemptWhole(false, SYS_unlinkat, AT_FDCWD, path, 0);
}

}  // extern "C"
