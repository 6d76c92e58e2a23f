// The write-ahead log of the save in use. The store's connections live for one statement or transaction, and the last
// one to close a log copies it into the file and syncs. So the log is kept open here, and a thread of its own copies it
// into the file and syncs, a few seconds after a write: the game's thread never waits for the disk. When the game goes
// to the background, and when the process ends, the log goes into the file and is removed, so that a game that is not
// running leaves its save as one file.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class SqlConnection;

class SaveLog {
public:
    // How long a write may stay in the log before it is synced: what a power cut may cost.
    static constexpr std::chrono::seconds kSyncDelay{3};

    SaveLog();
    SaveLog(const SaveLog&) = delete;
    SaveLog& operator=(const SaveLog&) = delete;
    ~SaveLog();

    // Keeps the log of this file open, in place of any other. False when the file keeps no log: it then works with a
    // rollback journal, as it did before.
    bool hold(const std::string& path);
    // Whether this very file's log is held.
    bool holds(const std::string& path) const;
    // Copies the log of this file into it and removes the log, if it is the one held. Whatever treats the file as a
    // whole must call this first, and then save::settleLog.
    void release(const std::string& path);
    // A write has reached the log of the held file.
    void noteWrite();
    // The store's own connection to the held file, kept between its statements: a new one would derive its cipher
    // anew, and read and decrypt every page that it needs. It goes with the log, before the log is released.
    void keep(std::unique_ptr<SqlConnection> connection);
    std::unique_ptr<SqlConnection> reuse() { return std::move(idle_); }
    // Makes a connection to the held file wait for the thread's hold on the log rather than fail its write.
    void waitForThread(SqlConnection& connection) const;
    // From now on the log is synced on a thread of its own, at most kSyncDelay after a write.
    void syncInBackground();
    bool syncsInBackground() const { return periodic_; }
    // The process may be killed from here on: the thread copies the log into the file and removes it, while the game's
    // thread goes on. The next write starts a new log, once that is done.
    void settleSoon();
    // Waits until the thread has done so: until then nothing else may open the file.
    void awaitSettled();
    // settleSoon for the log of every store.
    static void settleAllSoon();

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };
    struct Settling {
        std::string path;
        Identity file;
    };
    static std::optional<Identity> identityOf(const std::string& path);
    // Closes the last connection to a file so that it copies the log into the file and removes it, unless another file
    // has taken its place, whose log that could be by then.
    static void settle(std::unique_ptr<SqlConnection> connection, const Settling& file);

    void run();
    bool copyIntoFile();
    bool markFile(bool restarting);
    std::unique_ptr<SqlConnection> takeConnection();
    void close();
    void startThread();
    // Ends the thread after the copy or the settling that it may be making.
    void stopThread();
    // At the end of the process: whatever is still held goes into its file as well.
    void finish();

    // Only the game's thread reads and changes these.
    std::string heldPath_;
    Identity heldFile_;
    std::unique_ptr<SqlConnection> idle_;

    std::mutex connectionMutex_;
    std::unique_ptr<SqlConnection> connection_;
    std::string connectionPath_;

    // While the thread writes to the log, which syncs the log's beginning when it starts afresh.
    std::atomic<bool> writing_ = false;

    std::mutex stateMutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::optional<std::chrono::steady_clock::time_point> unsyncedSince_;
    std::optional<Settling> settling_;
    bool periodic_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
