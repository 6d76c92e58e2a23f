// The save store's statements and transactions, and the check that makes the file fit for the game.
#include "model/UTSaveGame.h"

#include <fmt/format.h>
#include <unistd.h>

#include "core/UTLanguage.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "model/SaveFiles.h"
#include "model/SaveLog.h"
#include "model/SaveSchema.h"
#include "model/SqlConnection.h"

UTSaveGame::UTSaveGame() : log_(std::make_unique<SaveLog>()) {}
UTSaveGame::~UTSaveGame() = default;

bool UTSaveGame::init() {
    log_->awaitSettled();
    removeLeftovers();
    setForeignLogsAside();
    // An account whose save has gone gets no new one here: that would pass for newer than its cloud save.
    path_ = (hasUserSave(loggedInAccount()) ? getSavablePath() : stage::files::writablePath()) + save::kDatabaseName;
    checkSaveData();
    return true;
}

void UTSaveGame::checkSaveData() {
    log_->awaitSettled();
    // A load follows, so what was read from an earlier file no longer counts.
    if (loadedFrom_ != path_) loadedFrom_.reset();

    const save::Condition condition = save::inspect(path_);
    unreadable_ = false;
    if (condition == save::Condition::kUnreadable) return reportUnreadable();
    if (condition == save::Condition::kCurrent || writesSuspended) return;
    if (condition == save::Condition::kOutdated && isFromNewerClient()) return;
    if (!(condition == save::Condition::kEmpty ? createSave() : upgradeSaveData())) reportUnreadable();
}

void UTSaveGame::reportUnreadable() {
    unreadable_ = true;
    stage::log("UTSaveGame => %s cannot be used; it is left as it is", path_.c_str());
    stage::director().messageBox(tr("save_unreadable_title"), tr("save_unreadable", path_));
}

void UTSaveGame::setForeignLogsAside() {
    forEachSaveFolder([this](const std::string& folder) {
        const std::string database = folder + save::kDatabaseName;
        if (log_->holds(database) || !save::hasForeignLog(database) || !save::setLogAside(database)) return;
        stage::log("UTSaveGame => the log beside %s is another file's; it is kept as %s%s", database, database,
                   save::kForeignLogSuffix);
        stage::director().messageBox(tr("save_log_set_aside_title"), tr("save_log_set_aside"));
    });
}

void UTSaveGame::settleLogs() {
    SaveLog::settleAllSoon();
}

void UTSaveGame::reportSaving(bool stored) {
    // A write that is refused on purpose is not the disk's fault.
    const bool failedBefore = std::exchange(savingFails_, !stored && canWrite());
    if (savingFails_ && !failedBefore) stage::director().messageBox(tr("save_failed_title"), tr("save_failed"));
}

bool UTSaveGame::createSave() {
    Transaction transaction(*this);
    for (const std::string& statement : save::setupStructure("main")) execSql(statement);
    setupStarterData();
    return transaction.commit();
}

bool UTSaveGame::upgradeSaveData() {
    const save::ScratchFile draft(save::draftPathOf(path_));
    {
        SqlConnection old(path_, SqlConnection::kKeyed);
        if (!old.attachDraft(draft.path(), SqlConnection::kKeyed) || !save::carryOverToDraft(old)) return false;
    }
    log_->release(path_);
    if (!save::replaceWithDraft(path_)) return false;
    if (!selectRows("resturant").empty()) return true;

    Transaction transaction(*this);
    setupStarterData();
    return transaction.commit();
}

void UTSaveGame::openDB() {
    if (openCount_++ > 0) return;
    logged_ = !unreadable_ && log_->hold(path_);
    if (logged_ && (connection_ = log_->reuse())) return;
    connection_ = std::make_unique<SqlConnection>(path_, SqlConnection::kKeyed);
    // Without the held log, the connection keeps the index of a log in its own memory: the shared one is written even
    // to read, which may be what kept the log from being held.
    if (!logged_) {
        connection_->execute("PRAGMA locking_mode = EXCLUSIVE");
        connection_->execute("PRAGMA wal_autocheckpoint = 0");
        return;
    }
    // The held log is synced when the log's thread copies it into the file, which SQLite would otherwise do here after
    // every thousand pages written, without the mark that tells the file's own log from another (SaveLog::markFile).
    connection_->execute("PRAGMA synchronous = NORMAL");
    connection_->execute("PRAGMA wal_autocheckpoint = 0");
    log_->waitForThread(*connection_);
}

void UTSaveGame::closeDB() {
    if (--openCount_ > 0) return;
    // Closing the file rolls back whatever was not committed, and ends what a failed statement may have left.
    if (logged_ && connection_->isIdle() && !failed_) log_->keep(std::move(connection_));
    connection_.reset();
    failed_ = false;
    if (std::exchange(wrote_, false)) log_->noteWrite();
}

void UTSaveGame::syncInBackground() {
    log_->syncInBackground();
}

bool UTSaveGame::settle(const std::string& path) {
    log_->release(path);
    return save::settleLog(path);
}

UTSaveGame::Transaction::Transaction(UTSaveGame& store) : store_(store) {
    store_.openDB();
    if (store_.transactionDepth_++ == 0) store_.execSql("BEGIN IMMEDIATE");
}

UTSaveGame::Transaction::~Transaction() {
    if (!finished_) finish(false);
}

bool UTSaveGame::Transaction::commit() {
    return !finished_ && finish(true);
}

bool UTSaveGame::Transaction::finish(bool keep) {
    finished_ = true;
    if (!keep) store_.transactionFailed_ = true;
    const bool outermost = store_.transactionDepth_ == 1;
    if (outermost) store_.execSql("COMMIT");
    const bool stored = !store_.transactionFailed_;
    --store_.transactionDepth_;
    // Closing the file rolls back whatever was not committed.
    store_.closeDB();

    if (outermost) {
        store_.transactionFailed_ = false;
        auto undo = std::exchange(store_.undo_, {});
        for (; !stored && !undo.empty(); undo.pop_back()) undo.back()();
    }
    return stored;
}

void UTSaveGame::onRollback(std::function<void()> undo) {
    if (transactionDepth_ > 0) undo_.push_back(std::move(undo));
}

bool UTSaveGame::execSql(const std::string& sql, const std::vector<SqlValue>& values) {
    // SQLite may have ended a failed transaction by itself, and would then store its remaining writes one by one.
    bool stored = canWrite() && !transactionFailed_;
    if (stored) {
        openDB();
        stored = connection_->execute(sql, values);
        wrote_ = wrote_ || stored;
        failed_ = failed_ || !stored;
        closeDB();
    }
    if (!stored && transactionDepth_ > 0) transactionFailed_ = true;
    return stored;
}

SaveRows UTSaveGame::selectRows(const std::string& table) {
    if (unreadable_ || ::access(path_.c_str(), F_OK) != 0) return {};
    openDB();
    auto rows = connection_->query("SELECT * FROM " + table);
    failed_ = failed_ || !rows;
    closeDB();
    if (rows) return std::move(*rows);

    // The caller takes the table for empty, and would make that true with its next write.
    const save::Condition condition = save::inspect(path_);
    if (condition == save::Condition::kCurrent || condition == save::Condition::kUnreadable) reportUnreadable();
    return {};
}

int UTSaveGame::insertRow(const std::string& table, const SaveFields& fields) {
    std::vector<std::string> columns;
    std::vector<SqlValue> values;
    for (const SaveField& field : fields) {
        columns.push_back(field.column);
        values.push_back(field.value);
    }
    const std::string sql = fmt::format("INSERT INTO {} ({}) VALUES ({})", table, fmt::join(columns, ", "),
                                        fmt::join(std::vector(fields.size(), '?'), ", "));
    openDB();
    const int id = execSql(sql, values) ? connection_->lastInsertedId() : 0;
    closeDB();
    return id;
}

bool UTSaveGame::updateRow(const std::string& table, int id, const SaveFields& fields) {
    std::vector<std::string> assignments;
    std::vector<SqlValue> values;
    for (const SaveField& field : fields) {
        assignments.push_back(field.column + " = ?");
        values.push_back(field.value);
    }
    values.emplace_back(id);
    return execSql(fmt::format("UPDATE {} SET {} WHERE id = ?", table, fmt::join(assignments, ", ")), values);
}

bool UTSaveGame::deleteRow(const std::string& table, int id) {
    return execSql("DELETE FROM " + table + " WHERE id = ?", {id});
}

bool UTSaveGame::deleteAllRows(const std::string& table) {
    return execSql("DELETE FROM " + table);
}

void UTSaveGame::insertBegin(const std::string& table) {
    insert_ = {.table = table};
}

void UTSaveGame::insertAddKVPair(const std::string& column, SqlValue value) {
    insert_.fields.push_back({column, std::move(value)});
}

int UTSaveGame::insertCommit() {
    return insertRow(insert_.table, insert_.fields);
}

void UTSaveGame::updateBegin(const std::string& table) {
    update_ = {.table = table};
}

void UTSaveGame::updateAddKVPair(const std::string& column, SqlValue value) {
    update_.fields.push_back({column, std::move(value)});
}

void UTSaveGame::updateWhereId(int id) {
    update_.id = id;
}

bool UTSaveGame::updateCommit() {
    return updateRow(update_.table, update_.id, update_.fields);
}
