// The save store: keeps the restaurant in an encrypted SQLite file, "save.db", and turns that file into the cloud-save
// file and back. Whatever fails, and whenever the process dies, the file holds either the old or the new state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/SaveRow.h"

class SaveLog;
class SqlConnection;

class UTSaveGame {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Stores every write made during its life together, or none of them. One failed write fails the whole, so the
    // writes need no checks of their own; ext records written in it get their stored values back. Transactions nest:
    // the outermost decides. For a purchase use BVGameModel::buyWithCash or buyWithRenqi, which add the charge.
    //
    //     Transaction transaction(*this);
    //     deleteAllRows("medicalCart");
    //     insertRow("medicalCart", {{"id", cart.id}, {"buildState", cart.buildState}});
    //     return transaction.commit();
    class Transaction {
    public:
        explicit Transaction(UTSaveGame& store);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        bool commit();

    private:
        bool finish(bool keep);

        UTSaveGame& store_;
        bool finished_ = false;
    };

    UTSaveGame();
    virtual ~UTSaveGame();

    virtual bool init();
    virtual void setupStarterData() {}

    // The process may be killed from here on, as in the background: every store's log goes into its file and is
    // removed, so that the save is its file alone. The logs' own threads do it; a write meanwhile waits for them.
    static void settleLogs();

    // Creates a missing save and migrates an old one. A file that cannot be read is reported to the player and is
    // neither written nor uploaded from then on.
    void checkSaveData();
    bool isSaveReadable() const { return !unreadable_; }

    // Rows. Table and column names are program constants; values are always bound. A failed write is logged.
    SaveRows selectRows(const std::string& table);
    // The new row's id, or 0 when nothing was stored.
    int insertRow(const std::string& table, const SaveFields& fields);
    bool updateRow(const std::string& table, int id, const SaveFields& fields);
    bool deleteRow(const std::string& table, int id);
    bool deleteAllRows(const std::string& table);
    // Any other statement, with one value for each "?".
    bool execSql(const std::string& sql, const std::vector<SqlValue>& values = {});

    // The same, one column at a time.
    void insertBegin(const std::string& table);
    void insertAddKVPair(const std::string& column, SqlValue value);
    int insertCommit();
    void updateBegin(const std::string& table);
    void updateAddKVPair(const std::string& column, SqlValue value);
    void updateWhereId(int id);
    bool updateCommit();

    // Folders. An account name that is not a plain file name is refused: nothing changes and the result is false.
    static std::string getSavablePath();
    // The remembered account while it is logged in, else the empty text.
    static std::string loggedInAccount();
    const std::string& getDatabasePath() const { return path_; }
    void changeToDefaultSavePath();
    bool changeToUserDir(const std::string& account);
    // Whether the account has a save on this device, readable or not.
    static bool hasUserSave(const std::string& account);
    // True when the folder was made, false when it was there already.
    bool createUserDirIfNotExist(const std::string& account);
    // Goes back to the shared save when the folder was the one in use.
    void deleteUserDirIfExist(const std::string& account);
    // Copies the shared save into the account's folder and goes on with the copy.
    bool copyFileToUser(const std::string& account);

    // The cloud-save file; empty when it cannot be made.
    Bytes getZippedSqlite();
    // Replaces the save by a cloud-save file. Anything but a complete and sound one is refused. The rows are taken into
    // tables of the game's own making: SQLite never reads the file's schema.
    bool saveDataFile(std::span<const std::uint8_t> file);
    // Whether the file itself is fit to replace the save: the game's tables and nothing else, no more rows than a
    // restaurant can have, and a restaurant among them.
    static bool isUsableCloudFile(std::span<const std::uint8_t> file);
    // Keeps a cloud-save file that cannot be used beside the save, in place of any kept before, so that the player can
    // go on with the save. False when this very file is kept already, or cannot be kept.
    bool setCloudFileAside(std::span<const std::uint8_t> file);
    // Whether the save has been played at least as far as the restaurant in a cloud-save file, by their own time
    // stamps. False when either cannot be read.
    bool isAsRecentAs(std::span<const std::uint8_t> file);
    // The encrypted file as it is; empty when it cannot be read.
    Bytes getEncodedSqlite();

    // While set, every write is skipped without a word and reports that it stored nothing.
    bool writesSuspended = false;

protected:
    // Runs `undo` if the transaction under way is not stored; does nothing outside a transaction.
    void onRollback(std::function<void()> undo);
    // Tells the player when the regular save begins to fail, and not again until it has succeeded in between.
    void reportSaving(bool stored);
    // From now on what is written reaches the disk on a thread of the store's own, a few seconds later at most.
    void syncInBackground();
    // Another file has taken the place of the one that was read so far.
    virtual void onSaveFileChanged() {}
    // Such a save is not migrated, which would drop the tables and columns that this version does not know.
    virtual bool isFromNewerClient() { return false; }
    // From here on the game in memory belongs to this file. Should another take its place (a login or a download in
    // the middle of play), writes are refused until the next load, so that the old game cannot overwrite it.
    void noteGameLoaded() { loadedFrom_ = path_; }
    bool isGameLoaded() const { return loadedFrom_.has_value(); }

private:
    struct PendingRow {
        std::string table;
        SaveFields fields;
        int id = 0;
    };

    // Calls nest; the file is closed again by the last closeDB.
    void openDB();
    void closeDB();
    bool canWrite() const { return !writesSuspended && !unreadable_ && loadedFrom_.value_or(path_) == path_; }
    bool replaceWithDraft();
    // Makes the file hold the whole save by itself, for whatever reads or replaces it as a file.
    bool settle(const std::string& path);
    void usePath(std::string path);
    static void forEachSaveFolder(const std::function<void(const std::string&)>& visit);
    static void removeLeftovers();
    // A log that is surely not its save's own would mix another state into the save: it is kept aside, and the player
    // told, before anything reads the save.
    void setForeignLogsAside();
    void reportUnreadable();

    bool createSave();
    bool upgradeSaveData();

    std::string path_;
    std::optional<std::string> loadedFrom_;
    bool unreadable_ = false;
    bool savingFails_ = false;
    std::unique_ptr<SaveLog> log_;
    std::unique_ptr<SqlConnection> connection_;
    int openCount_ = 0;
    bool logged_ = false;
    bool wrote_ = false;
    bool failed_ = false;

    int transactionDepth_ = 0;
    bool transactionFailed_ = false;
    std::vector<std::function<void()>> undo_;

    PendingRow insert_;
    PendingRow update_;
};
