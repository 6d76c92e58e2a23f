#include "model/SaveLog.h"

#include <sys/stat.h>

#include <cstdlib>
#include <set>

#include "model/SqlConnection.h"

namespace {

// The game's store lives as long as the process, and its thread must be gone before the cipher's libraries tear
// themselves down at the exit.
std::mutex& runningMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::set<SaveLog*>& running() {
    static auto* logs = new std::set<SaveLog*>;
    return *logs;
}

}  // namespace

SaveLog::SaveLog() = default;

SaveLog::~SaveLog() {
    {
        const std::scoped_lock lock(runningMutex());
        running().erase(this);
    }
    stopThread();
    close();
}

void SaveLog::stopThread() {
    {
        const std::scoped_lock lock(stateMutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

std::optional<SaveLog::Identity> SaveLog::identityOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

bool SaveLog::hold(const std::string& path) {
    // Another file may have been put in the place of the one held.
    if (!heldPath_.empty() && path == heldPath_ && identityOf(path) == heldFile_) return true;
    close();
    auto connection = std::make_unique<SqlConnection>(path, SqlConnection::kKeyed);
    const auto identity = identityOf(path);
    // A connection takes its part in the log, which keeps the others from closing it, at its first read.
    if (!identity || !connection->useWriteAheadLog() || !connection->keepLogFileOnClose() ||
        !connection->execute("SELECT 1 FROM sqlite_master LIMIT 1")) {
        return false;
    }
    heldPath_ = path;
    heldFile_ = *identity;
    const std::scoped_lock lock(connectionMutex_);
    connection_ = std::move(connection);
    return true;
}

void SaveLog::release(const std::string& path) {
    if (path == heldPath_) close();
}

void SaveLog::keep(std::unique_ptr<SqlConnection> connection) {
    if (!heldPath_.empty()) idle_ = std::move(connection);
}

void SaveLog::waitForThread(SqlConnection& connection) const {
    connection.waitOutWhile(writing_);
}

void SaveLog::close() {
    heldPath_.clear();
    idle_.reset();
    std::unique_ptr<SqlConnection> connection;
    {
        const std::scoped_lock lock(connectionMutex_);
        connection = std::move(connection_);
    }
}

void SaveLog::noteWrite() {
    if (heldPath_.empty()) return;
    {
        const std::scoped_lock lock(stateMutex_);
        if (!unsyncedSince_) unsyncedSince_ = std::chrono::steady_clock::now();
    }
    wake_.notify_one();
}

void SaveLog::syncInBackground() {
    if (thread_.joinable()) return;
    // A kept connection would still copy the log into the file by itself, on the game's thread.
    idle_.reset();
    thread_ = std::thread([this] { run(); });
    [[maybe_unused]] static const int once = std::atexit([] {
        const std::scoped_lock lock(runningMutex());
        for (SaveLog* log : running()) log->stopThread();
    });
    const std::scoped_lock lock(runningMutex());
    running().insert(this);
}

void SaveLog::run() {
    std::unique_lock state(stateMutex_);
    while (true) {
        wake_.wait(state, [this] { return stopping_ || unsyncedSince_; });
        if (stopping_ || wake_.wait_until(state, *unsyncedSince_ + kSyncDelay, [this] { return stopping_; })) return;
        unsyncedSince_.reset();
        state.unlock();
        const bool copied = copyIntoFile();
        state.lock();
        if (!copied && !unsyncedSince_) unsyncedSince_ = std::chrono::steady_clock::now();
    }
}

bool SaveLog::copyIntoFile() {
    const std::scoped_lock lock(connectionMutex_);
    if (!connection_) return true;
    const auto pages = connection_->copyLogIntoFile();
    if (!pages) return false;
    // The game's thread puts the log into the file itself before anything reads or replaces the file as a whole, and
    // may have done so with the writes that woke this thread. An empty log has nothing to sync, and starting it afresh
    // would only write the first page again.
    if (*pages == 0) return true;
    // The next write starts the log afresh, and must sync its new beginning before it goes on. This write is that one,
    // so that the game's thread does not wait for it.
    const auto version = connection_->query("PRAGMA user_version");
    if (!version || version->empty()) return false;
    writing_ = true;
    const bool written =
        connection_->execute("PRAGMA user_version = " + std::to_string(version->front().integer64("user_version")));
    writing_ = false;
    return written;
}
