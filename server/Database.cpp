#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// Regions are stored by position, never by address: the addresses may differ at the next start.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS account(
        uid INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL UNIQUE,
        password TEXT NOT NULL,  -- a scrypt hash; empty for an account of the publishing SDK
        region INTEGER NOT NULL,
        email TEXT UNIQUE);
    CREATE TABLE IF NOT EXISTS passwordReset(
        uid INTEGER PRIMARY KEY, tokenDigest TEXT NOT NULL, password TEXT NOT NULL, expires INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS player(uid INTEGER PRIMARY KEY, name TEXT NOT NULL, oil TEXT, cash TEXT);
    CREATE TABLE IF NOT EXISTS device(id TEXT PRIMARY KEY, uid INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS save(
        uid INTEGER, platform TEXT, time INTEGER NOT NULL, summary TEXT NOT NULL, data BLOB NOT NULL,
        PRIMARY KEY(uid, platform));
    CREATE TABLE IF NOT EXISTS claimedReward(uid INTEGER, reward INTEGER, PRIMARY KEY(uid, reward));
    CREATE TABLE IF NOT EXISTS claimedGiftCode(uid INTEGER, code TEXT, PRIMARY KEY(uid, code));
    CREATE TABLE IF NOT EXISTS realName(identity TEXT PRIMARY KEY, birthday INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS errorReport(
        id INTEGER PRIMARY KEY, time INTEGER, error TEXT, device TEXT, version TEXT, platform TEXT);
)";

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(std::string_view text) const {
        return sqlite3_bind_text64(statement, index, nonNull(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(Database::Blob blob) const {
        return sqlite3_bind_blob64(statement, index, nonNull(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
    }
    // SQLite would store a null pointer as NULL.
    static const char* nonNull(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }
};

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; Database::Cell & cell : row) {
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            cell.number = sqlite3_column_int64(statement, column);
        } else if (const void* bytes = sqlite3_column_blob(statement, column)) {
            cell.text.assign(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, column));
        }
        ++column;
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : handle_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    handle_.reset(opened);
    try {
        if (result != SQLITE_OK) fail();
        sqlite3_busy_timeout(opened, kBusyTimeoutMs);
        runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
        transaction([this] { runScript(kSchema); });
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Cannot open " + file.string() + ": " + error.what());
    }
}

std::optional<Database::Row> Database::run(const char* sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const auto& parameter : parameters) {
        if (std::visit(Binder{statement, ++index}, parameter) != SQLITE_OK) fail();
    }
    switch (sqlite3_step(statement)) {
        case SQLITE_ROW: return currentRow(statement);
        case SQLITE_DONE: return std::nullopt;
        default: fail();
    }
}

void Database::transaction(const std::function<void()>& work) {
    runScript("BEGIN");
    try {
        work();
        runScript("COMMIT");
    } catch (...) {
        // After some failures SQLite has rolled back by itself, so this one may fail too.
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::runScript(const char* sql) {
    if (sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

void Database::fail() const {
    throw std::runtime_error(sqlite3_errmsg(handle_.get()));
}

}  // namespace server
