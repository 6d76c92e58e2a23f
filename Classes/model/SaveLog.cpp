#include "model/SaveLog.h"

#include <sys/stat.h>

#include <cstdlib>
#include <set>

#include "model/SaveFiles.h"
#include "model/SqlConnection.h"

namespace {

std::mutex& storesMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::set<SaveLog*>& stores() {
    static auto* logs = new std::set<SaveLog*>;
    return *logs;
}

}  // namespace

SaveLog::SaveLog() {
    const std::scoped_lock lock(storesMutex());
    stores().insert(this);
}

SaveLog::~SaveLog() {
    {
        const std::scoped_lock lock(storesMutex());
        stores().erase(this);
    }
    stopThread();
    close();
}

void SaveLog::settleAllSoon() {
    const std::scoped_lock lock(storesMutex());
    for (SaveLog* log : stores()) log->settleSoon();
}

void SaveLog::startThread() {
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

void SaveLog::stopThread() {
    {
        const std::scoped_lock lock(stateMutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void SaveLog::finish() {
    stopThread();
    close();
}

std::optional<SaveLog::Identity> SaveLog::identityOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

bool SaveLog::holds(const std::string& path) const {
    return !heldPath_.empty() && path == heldPath_ && identityOf(path) == heldFile_;
}

bool SaveLog::hold(const std::string& path) {
    // Another file may have been put in the place of the one held.
    if (holds(path)) return true;
    close();
    auto connection = std::make_unique<SqlConnection>(path, SqlConnection::kKeyed);
    // The game's store lives as long as the process. At its end the log goes into the file, and the thread must be
    // gone before the cipher's libraries tear themselves down: registered after the key's derivation, this runs first.
    [[maybe_unused]] static const int once = std::atexit([] {
        const std::scoped_lock lock(storesMutex());
        for (SaveLog* log : stores()) log->finish();
    });
    const auto identity = identityOf(path);
    // A connection takes its part in the log, which keeps the others from closing it, at its first read. Only the
    // thread copies the log into the file, so that the file is marked first (markFile).
    if (!identity || !connection->useWriteAheadLog() || !connection->keepLogFileOnClose() ||
        !connection->execute("PRAGMA wal_autocheckpoint = 0") ||
        !connection->execute("SELECT 1 FROM sqlite_master LIMIT 1")) {
        return false;
    }
    heldPath_ = path;
    heldFile_ = *identity;
    const std::scoped_lock lock(connectionMutex_);
    connection_ = std::move(connection);
    connectionPath_ = path;
    return true;
}

void SaveLog::release(const std::string& path) {
    awaitSettled();
    if (path == heldPath_) close();
}

void SaveLog::keep(std::unique_ptr<SqlConnection> connection) {
    if (!heldPath_.empty()) idle_ = std::move(connection);
}

void SaveLog::waitForThread(SqlConnection& connection) const {
    connection.waitOutWhile(writing_);
}

std::unique_ptr<SqlConnection> SaveLog::takeConnection() {
    const std::scoped_lock lock(connectionMutex_);
    connectionPath_.clear();
    return std::move(connection_);
}

void SaveLog::settle(std::unique_ptr<SqlConnection> connection, const Settling& file) {
    if (!connection) return;
    const bool same = identityOf(file.path) == file.file;
    if (same) connection->keepLogFileOnClose(false);
    connection.reset();
    // Where the copy failed, SQLite has left the log: settleLog tries once more, and what stays is played in at the
    // next start. Either way its removal is made to last.
    if (same && save::settleLog(file.path)) save::syncFolderOf(file.path);
}

void SaveLog::close() {
    awaitSettled();
    // Closing a connection that is not the last one copies nothing.
    idle_.reset();
    auto connection = takeConnection();
    if (!heldPath_.empty()) settle(std::move(connection), {heldPath_, heldFile_});
    heldPath_.clear();
}

void SaveLog::settleSoon() {
    if (heldPath_.empty()) return;
    idle_.reset();
    {
        const std::scoped_lock lock(stateMutex_);
        settling_ = Settling{heldPath_, heldFile_};
        unsyncedSince_.reset();
    }
    heldPath_.clear();
    startThread();
    wake_.notify_one();
}

void SaveLog::awaitSettled() {
    std::unique_lock state(stateMutex_);
    settled_.wait(state, [this] { return !settling_; });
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
    {
        const std::scoped_lock lock(stateMutex_);
        if (std::exchange(periodic_, true)) return;
    }
    startThread();
    wake_.notify_one();
}

void SaveLog::run() {
    std::unique_lock state(stateMutex_);
    while (true) {
        wake_.wait(state, [this] { return stopping_ || settling_ || (periodic_ && unsyncedSince_); });
        if (settling_) {
            const Settling file = *settling_;
            state.unlock();
            settle(takeConnection(), file);
            state.lock();
            settling_.reset();
            settled_.notify_all();
            continue;
        }
        if (stopping_) return;
        if (wake_.wait_until(state, *unsyncedSince_ + kSyncDelay, [this] { return stopping_ || settling_; })) continue;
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
    // The game's thread puts the log into the file itself, and removes it, before anything reads or replaces the file
    // as a whole, and may have done so after the writes that woke this thread. A log with no frame has nothing to
    // sync, and marking the file or starting the log afresh would only write the first page again.
    if (!save::readLogHeader(connectionPath_)) return true;
    return markFile(false) && connection_->copyLogIntoFile() && markFile(true);
}

// Every copy of the log into the file that the log outlives is made here, and the file gets its mark first: the salt
// of the log's next start (save::hasForeignLog). Given `restarting`, right after a copy, this is also the write that
// starts the log afresh, which must sync its new beginning before it goes on: so the game's thread does not wait for
// it. The log starts afresh only at the first write after a copy, and only this thread copies: so once it has written,
// the header that it reads stays until its next copy.
//
// Every page that this writes into the log must bear its salt or the next: a kill may end a later copy of the log into
// the file right after the first page. Whether the write after a copy starts the log afresh is not known beforehand
// (the game may have written first, and a read still under way holds it off), so that write keeps the mark as the copy
// left it, which is the log's salt or the next either way; a second write says the next salt if the log has started.
bool SaveLog::markFile(bool restarting) {
    constexpr int kMostWrites = 3;
    for (int writes = 0;; ++writes) {
        const auto log = save::readLogHeader(connectionPath_);
        const auto mark = save::fileMarkOf(*connection_);
        if (!mark) return false;
        if (!restarting && log && *mark == log->salt + 1) return true;
        if (writes == kMostWrites) return false;
        const std::uint32_t next = restarting ? *mark : log ? log->salt + 1 : 0;
        writing_ = true;
        const bool written =
            connection_->execute("PRAGMA application_id = " + std::to_string(static_cast<std::int32_t>(next)));
        writing_ = false;
        if (!written) return false;
        restarting = false;
    }
}
