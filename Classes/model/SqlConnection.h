// One open SQLite file, encrypted or plain. Failures are logged and returned, also that of opening it.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "model/SaveRow.h"

struct sqlite3;

class SqlConnection {
public:
    enum Cipher { kPlain, kKeyed };
    // kFileAlone reads the file as it is, without the log beside it, and never writes.
    enum Reach { kWithLog, kFileAlone };

    // A missing file is created, unless it is to be read alone.
    SqlConnection(const std::string& path, Cipher cipher, Reach reach = kWithLog);
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;
    ~SqlConnection();

    // Runs one statement, with one value for each "?".
    std::optional<SaveRows> query(const std::string& sql, const std::vector<SqlValue>& values = {});
    bool execute(const std::string& sql, const std::vector<SqlValue>& values = {}) {
        return query(sql, values).has_value();
    }

    // Makes a file that is being built reachable as the schema "draft". It has no journal and is not synced: a draft
    // that fails is thrown away, and one that succeeds is synced when it takes the save's place.
    bool attachDraft(const std::string& path, Cipher cipher);

    // Commits go into a log beside the file and wait for no sync: the log is synced when it is copied into the file. A
    // commit outlives the process at once, and a power cut leaves the file with what was copied. False when the file
    // cannot keep such a log; it then goes on with a rollback journal, which syncs every commit.
    bool useWriteAheadLog();
    // Closing this connection leaves the log file in place, also when it is the last one: it removes no log by its name
    // that another file of that name may have by then. Given false, the last connection to close removes the log and
    // its index, as SQLite does by default, once it has copied the log into the file.
    bool keepLogFileOnClose(bool keep = true);
    // Copies into the file what the log holds, without waiting for other connections. True when the file then holds
    // everything; false when a reader or writer kept part of the log from it, or it failed.
    bool copyLogIntoFile();

    int lastInsertedId() const;
    // Open, and in no transaction.
    bool isIdle() const;
    // A lock that is held while this is set is waited for to its end: its holder lets go of it soon, and a write that
    // gave up would fail. Any other holder is waited for no longer than before.
    void waitOutWhile(const std::atomic<bool>& holding);

private:
    static int waitForLock(void* connection, int attempt);

    sqlite3* handle_ = nullptr;
    const std::atomic<bool>* holding_ = nullptr;
    int waitedMs_ = 0;
};
