#include "model/SqlConnection.h"

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC
#endif
#include <sqlite3.h>

#include <fmt/format.h>

#include <memory>
#include <thread>

#include "engine/base/Log.h"
#include "model/SaveSecrets.h"

namespace {

// Long enough for another process's save to finish, short enough not to freeze the game on a lock that stays.
constexpr int kLockWaitMs = 250;
constexpr int kLockPollMs = 2;

// Makes SQLCipher 4 read and write the format of version 3, which ignores the pragma.
void pinCipherFormat(sqlite3* handle) {
    [[maybe_unused]] static const int once =
        sqlite3_exec(handle, "PRAGMA cipher_default_compatibility = 3", nullptr, nullptr, nullptr);
}

int bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the values must
        // outlive the statement; query() finalizes it before its caller's values go.
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    }
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    return sqlite3_bind_null(statement, index);
}

SaveRow readRow(sqlite3_stmt* statement) {
    SaveRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is asked for before its byte count, since the call may convert the value and so
        // change its length.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.add(sqlite3_column_name(statement, column),
                text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string());
    }
    return row;
}

// Told that the file cannot change, SQLite reads it without the log beside it.
std::string fileAloneAddress(const std::string& path) {
    std::string address = "file:";
    for (const char letter : path) {
        // These would end or alter the path within a URI: "a#1.db" becomes
        // "file:a%231.db?immutable=1".
        if (letter == '%' || letter == '?' || letter == '#') {
            address += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        } else {
            address += letter;
        }
    }
    return address + "?immutable=1";
}

}  // namespace

SqlConnection::SqlConnection(const std::string& path, Cipher cipher, Reach reach) {
    int status = reach == kWithLog ? sqlite3_open(path.c_str(), &handle_)
                                   : sqlite3_open_v2(fileAloneAddress(path).c_str(), &handle_,
                                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (status == SQLITE_OK) {
        pinCipherFormat(handle_);
        sqlite3_busy_timeout(handle_, kLockWaitMs);
        if (cipher == kKeyed) {
            const std::string& key = save::databaseKey();
            // A wrong key is not noticed here, but by the first statement that reads the file.
            status = sqlite3_key(handle_, key.data(), static_cast<int>(key.size()));
        }
    }
    if (status != SQLITE_OK) {
        stage::log("UTSaveGame => cannot open %s: %s", path, sqlite3_errstr(status));
        // SQLite may hand out a handle even when opening fails, and it has to be closed too.
        sqlite3_close(handle_);
        handle_ = nullptr;
    }
}

SqlConnection::~SqlConnection() {
    sqlite3_close(handle_);
}

std::optional<SaveRows> SqlConnection::query(const std::string& sql, const std::vector<SqlValue>& values) {
    if (!handle_) return std::nullopt;

    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    // Parameters count from 1. The first value that cannot be bound ends the loop, and its status
    // skips the stepping.
    for (int i = 0; status == SQLITE_OK && i < std::ssize(values); ++i) status = bindValue(statement, i + 1, values[i]);

    SaveRows rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    }
    // Any other end, even after some rows, drops what was read, so a caller never takes part of a
    // result for the whole.
    if (status == SQLITE_DONE) return rows;
    stage::log("UTSaveGame => %s in: %s", sqlite3_errmsg(handle_), sql);
    return std::nullopt;
}

bool SqlConnection::attachDraft(const std::string& path, Cipher cipher) {
    return execute("ATTACH DATABASE ? AS draft KEY ?", {path, cipher == kKeyed ? save::databaseKey() : ""}) &&
           execute("PRAGMA draft.journal_mode = OFF") && execute("PRAGMA draft.synchronous = OFF");
}

bool SqlConnection::useWriteAheadLog() {
    const auto mode = query("PRAGMA journal_mode = WAL");
    // SQLite answers with the mode now in force, and a refusal is no error, so the text has to be
    // compared.
    return mode && !mode->empty() && mode->front().text("journal_mode") == "wal" &&
           execute("PRAGMA synchronous = NORMAL");
}

bool SqlConnection::keepLogFileOnClose(bool keep) {
    int persist = keep ? 1 : 0;
    return handle_ && sqlite3_file_control(handle_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist) == SQLITE_OK;
}

bool SqlConnection::copyLogIntoFile() {
    int logged = 0;
    int copied = 0;
    if (!handle_) return false;
    const int status = sqlite3_wal_checkpoint_v2(handle_, "main", SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    if (status != SQLITE_OK && status != SQLITE_BUSY) {
        stage::log("UTSaveGame => cannot copy the log: %s", sqlite3_errstr(status));
    }
    // Both count the log's frames, earlier copies included: 9 copied of 12 gives false. Without a
    // write-ahead log both are -1, which gives true.
    return status == SQLITE_OK && copied == logged;
}

bool SqlConnection::isIdle() const {
    return handle_ && sqlite3_get_autocommit(handle_) != 0;
}

void SqlConnection::waitOutWhile(const std::atomic<bool>& holding) {
    holding_ = &holding;
    // A connection has one busy handler, so this ends the timeout set on opening. SQLite keeps
    // both pointers: the flag must live as long as the connection may wait.
    if (handle_) sqlite3_busy_handler(handle_, &SqlConnection::waitForLock, this);
}

int SqlConnection::waitForLock(void* context, int attempt) {
    auto& connection = *static_cast<SqlConnection*>(context);
    // SQLite counts attempts from 0 for each lock it meets, so every wait starts with its full
    // allowance.
    if (attempt == 0) connection.waitedMs_ = 0;
    // Time passes uncounted while the flag is set. Otherwise the 125th call reaches 250 and still
    // sleeps, and the 126th reaches 252 and gives up, which fails the statement as busy.
    if (!connection.holding_->load()) connection.waitedMs_ += kLockPollMs;
    if (connection.waitedMs_ > kLockWaitMs) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(kLockPollMs));
    return 1;
}

int SqlConnection::lastInsertedId() const {
    // A failed insert leaves the id of an earlier one here, so ask only after an insert that
    // succeeded.
    return handle_ ? static_cast<int>(sqlite3_last_insert_rowid(handle_)) : 0;
}
