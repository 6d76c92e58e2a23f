/*
 * Checks that the player's save survives play, kills, migration, downloads and account changes,
 * looking at its files from outside as well as through the model. A test acts through the model,
 * then compares storedTables(), which reads over a connection of its own, or storedBytes(), which
 * counts the log too. Tests of the log's thread call startDirtySave() first and then poll, because
 * the thread works after a delay. cashInTheFileAlone() shows what has already got from the log
 * into the file. Cloud files come from the model itself, from the stock helpers or from system
 * tools through cloudFileOf().
 */
#include <fmt/format.h>

#include <chrono>
#include <climits>
#include <thread>

#include "core/UTLanguage.h"
#include "engine/platform/Settings.h"
#include "model/BVLineVO.h"
#include "model/SaveLog.h"
#include "model/SaveSecrets.h"
#include "tests/model/FaultyDisk.h"
#include "tests/model/SaveFixture.h"
#include "tests/model/StockCloudFiles.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveStore : public SaveFixture {
protected:
    // Runs in the profile, where "sqlite3" and "gzip" are the system's own.
    std::string shell(const std::string& command) const {
        // The inner parentheses make the redirection cover a whole list of commands, not just its
        // last one. A command whose failure is expected has to turn its own status into 0, with
        // "!" or "|| true".
        EXPECT_EQ(std::system(("cd '" + pathOf("") + "' && (" + command + ") >output").c_str()), 0) << command;
        const Bytes output = bytesOf("output");
        // Left behind, the output would show up in files().
        std::filesystem::remove(pathOf("output"));
        return {output.begin(), output.end()};
    }

    // Packs whatever the command prints as a cloud file: the marker first, then the gzip stream.
    // This way the content need not be a database at all.
    Bytes cloudFileOf(const std::string& command) const {
        const std::string file = std::string(save::cloudMarker()) + shell("(" + command + ") | gzip");
        return {file.begin(), file.end()};
    }

    // What the file holds by itself, as a power cut or a copy of the file alone could leave it.
    std::string cashInTheFileAlone() const {
        // Only save.db is copied, so rows that are still in the log are missing from the result.
        // An empty string means that not even the table has reached the file yet.
        save::removeDatabase(pathOf("alone.db"));
        EXPECT_TRUE(save::saveFile(bytesOf("save.db"), pathOf("alone.db")));
        const Tables tables = storedTables("alone.db");
        return tables.contains("resturant") ? tables.at("resturant").at(0).text("cash") : "";
    }

    // Polls every 20 ms for up to four sync delays. The condition is asked once more at the end,
    // so one that comes true during the last sleep still counts.
    bool await(const std::function<bool()>& condition) const {
        const auto deadline = std::chrono::steady_clock::now() + 4 * SaveLog::kSyncDelay;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return condition();
    }

    // The count that the log's header keeps of its fresh starts, or 0 while there is no header to
    // read.
    std::uint32_t restartsOfTheLog() const {
        const auto header = save::readLogHeader(pathOf("save.db"));
        return header ? header->restarts : 0;
    }

    // Waits for the log's thread to copy the log into the file and start it afresh.
    void awaitARestart() const {
        // Needs a write that the thread has yet to copy, or the count may not move before the
        // deadline. The ASSERT leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        const std::uint32_t restarts = restartsOfTheLog();
        ASSERT_TRUE(await([&] { return restartsOfTheLog() > restarts; }));
    }

    bool hasLogBeside() const {
        return std::filesystem::exists(pathOf("save.db-wal")) || std::filesystem::exists(pathOf("save.db-shm"));
    }

    // A kill may leave the log cut short after any of its frames, and a copy of the log into the file that the kill
    // ends midway has put the first page into the file already, as SQLite copies the pages in their order. Each such
    // file is told to bear its own log.
    void expectEveryKillToLeaveItsOwnLog() const {
        const Bytes file = bytesOf("save.db");
        const Bytes log = bytesOf("save.db-wal");
        // SQLite's log is a header of 32 bytes followed by frames, each a header of 24 bytes and
        // one page.
        constexpr std::size_t kLogHeader = 32;
        constexpr std::size_t kFrameHeader = 24;
        ASSERT_GT(log.size(), kLogHeader);
        // The log's header holds the page size at byte 8, high byte first: 0, 0, 16, 0 is 16 << 8
        // = 4096. A frame then takes 24 + 4096 = 4120 bytes.
        const std::size_t pageSize = std::size_t{log[8]} << 24 | std::size_t{log[9]} << 16 | log[10] << 8 | log[11];
        const std::string killed = pathOf("killed.db");
        // Cuts the log after one frame, then after two, up to its full length. With pages of 4096
        // bytes the first cut is at 32 + 4120 = 4152, which the message below counts as frame
        // (4152 - 32) / 4120 = 1.
        for (std::size_t end = kLogHeader + kFrameHeader + pageSize; end <= log.size();
             end += kFrameHeader + pageSize) {
            save::removeDatabase(killed);
            ASSERT_TRUE(save::saveFile(file, killed));
            ASSERT_TRUE(save::saveFile(save::ByteView(log).first(end), killed + "-wal"));
            {
                SqlConnection database(killed, SqlConnection::kKeyed);
                // SQLite deletes the log when the last connection closes, and then there would be
                // nothing left to compare with the file.
                ASSERT_TRUE(database.keepLogFileOnClose());
                // Copies what the shortened log has committed into the file, which changes the
                // file's pages while the same log stays beside it.
                ASSERT_TRUE(database.execute("PRAGMA wal_checkpoint"));
            }
            EXPECT_FALSE(save::hasForeignLog(killed))
                << "killed after frame " << (end - kLogHeader) / (kFrameHeader + pageSize);
        }
        save::removeDatabase(killed);
    }

    const std::string kStockSave = stock::gameSchema();
    const std::string kStockRestaurant = stock::aRestaurant();
};

TEST_F(SaveStore, ANewSaveHoldsTheStarterRestaurantAndIsEncrypted) {
    reload();
    EXPECT_EQ(model.cash, 30000);
    EXPECT_EQ(model.renqi, 30);
    EXPECT_EQ(model.getMpgTicketCount(), 80);
    EXPECT_EQ(model.level, 1);
    EXPECT_EQ(model.restaurantName, "店铺");
    EXPECT_EQ(model.realTimestamp, support::kStartTime);

    Tables tables = storedTables();
    ASSERT_EQ(tables["info"].size(), 1u);
    EXPECT_EQ(tables["info"][0].text("version"), "20191115");
    ASSERT_EQ(tables["line"].size(), 1u);
    EXPECT_EQ(tables["line"][0].integer("buildStartTimeStamp"), 1);
    EXPECT_TRUE(tables.at("customerres").empty());

    // The system's sqlite3 has no key, so it has to fail here. The "!" turns that failure into the
    // status 0 that shell() expects.
    EXPECT_THAT(shell("! sqlite3 save.db .tables 2>&1"), HasSubstr("not a database"));
    // grep prints the count 0 but exits with 1 when nothing matches, hence the "|| true".
    EXPECT_EQ(shell("grep -c -e resturant -e 30000 save.db || true"), "0\n");
    // The writes go into the log first, which is encrypted as well.
    model.updateRow("resturant", 1, {{"name", "Plaintext Diner"}});
    EXPECT_GT(bytesOf("save.db-wal").size(), 0u);
    EXPECT_EQ(shell("cat save.db save.db-wal | grep -c -e Plaintext -e resturant -e 30000 || true"), "0\n");
    EXPECT_EQ(storedRestaurant().text("name"), "Plaintext Diner");
}

TEST_F(SaveStore, InPlayTheLogReachesTheFileOnAThreadOfItsOwn) {
    reload();
    model.startDirtySave();
    model.updateRow("resturant", 1, {{"cash", "4321"}});
    // Holds only because the thread waits for its delay before it copies, so this look has to come
    // right after the write.
    EXPECT_NE(cashInTheFileAlone(), "4321") << "the write waits in the log";
    EXPECT_TRUE(await([this] { return cashInTheFileAlone() == "4321"; }));
    EXPECT_EQ(storedRestaurant().text("cash"), "4321");
}

// The game's thread puts the log into the file before it reads the file as a whole, and the thread then has nothing
// left to sync.
TEST_F(SaveStore, TheLogsThreadLeavesAFileAloneThatHoldsEverything) {
    reload();
    model.startDirtySave();
    ASSERT_TRUE(model.updateRow("resturant", 1, {{"cash", "4321"}}));
    // Also moves the log into the file, so these bytes are the entire save.
    const Bytes settled = model.getEncodedSqlite();
    // A read takes hold of the log again, for the thread to find.
    ASSERT_FALSE(model.selectRows("resturant").empty());
    std::this_thread::sleep_for(SaveLog::kSyncDelay + std::chrono::seconds(1));
    // Compares the file and the log together: a rewritten page fails here, and so does a log that
    // has grown.
    EXPECT_EQ(storedBytes(), settled);
    EXPECT_EQ(storedRestaurant().text("cash"), "4321");
}

// In the background the game may be killed without a word: its save becomes its file alone, without the game's thread
// waiting for the disk, and the game may write again at once.
TEST_F(SaveStore, TheBackgroundLeavesTheSaveItsFileAloneByTheLogsThread) {
    reload();
    model.startDirtySave();
    ASSERT_TRUE(model.updateRow("resturant", 1, {{"cash", "4321"}}));
    {
        // A sync now takes half a second. If settleLogs() waited for the disk, the log would be
        // gone by the time it returns.
        const FaultyDisk::SlowSyncs slowDisk(std::chrono::milliseconds(500));
        UTSaveGame::settleLogs();
        EXPECT_TRUE(hasLogBeside()) << "the game's thread has waited for the disk";
        // Written while the thread is still busy with the log. The row must neither fail nor get
        // lost when the old log is removed.
        EXPECT_TRUE(model.updateRow("resturant", 1, {{"cash", "5432"}}));
    }
    EXPECT_EQ(storedRestaurant().text("cash"), "5432");
    EXPECT_TRUE(hasLogBeside()) << "the write has a new log";

    // With the disk at its usual speed and no write in between, both the log and its index have to
    // disappear.
    UTSaveGame::settleLogs();
    EXPECT_TRUE(await([this] { return !hasLogBeside(); }));
    EXPECT_EQ(cashInTheFileAlone(), "5432");
    // The removed log must not stop later writes: this one starts a new log, which the reload then
    // plays in without a message.
    EXPECT_TRUE(model.updateRow("resturant", 1, {{"cash", "6543"}}));
    reload();
    EXPECT_EQ(model.cash, 6543);
    EXPECT_TRUE(messageBoxes.texts.empty());
}

// A kill leaves the log beside the file, and the next start plays it in. Put beside a copy of the file from an earlier
// start of the log, or beside another save, it would mix two states into one: it is set aside, and the player told.
TEST_F(SaveStore, OnlyItsOwnLogIsPlayedIntoASave) {
    // Builds three states one after another. The copy holds cash 1. The killed file holds 2, with
    // 3 only in its log. The other log begins after settling and ends at 8. The results below
    // follow: its own log gives 3, while a foreign log is left out and the file's own 1 or 2
    // stays.
    reload();
    model.startDirtySave();
    ASSERT_TRUE(model.updateRow("resturant", 1, {{"cash", "1"}}));
    ASSERT_NO_FATAL_FAILURE(awaitARestart());
    const Bytes copy = bytesOf("save.db");
    ASSERT_TRUE(model.updateRow("resturant", 1, {{"cash", "2"}}));
    ASSERT_NO_FATAL_FAILURE(awaitARestart());
    ASSERT_TRUE(model.updateRow("resturant", 1, {{"cash", "3"}}));
    // File and log are read right after the write, before the thread's delay is over, so that 3 is
    // in the log and not yet in the file.
    const Bytes killedFile = bytesOf("save.db");
    const Bytes killedLog = bytesOf("save.db-wal");

    // The log of another save, which the store started afresh on a file of its own.
    UTSaveGame::settleLogs();
    // The next write can only begin a new log once the old one is gone.
    ASSERT_TRUE(await([this] { return !hasLogBeside(); }));
    ASSERT_TRUE(model.updateRow("resturant", 1, {{"cash", "7"}}));
    ASSERT_NO_FATAL_FAILURE(awaitARestart());
    ASSERT_TRUE(model.updateRow("resturant", 1, {{"cash", "8"}}));
    const Bytes otherLog = bytesOf("save.db-wal");

    // Refers to the bytes above without copying them, so these have to outlive the loop.
    struct Case {
        const char* what;
        const Bytes& file;
        const Bytes& log;
        std::int64_t cash;
        bool setAside;
    };
    for (const Case& test : {Case{"its own log", killedFile, killedLog, 3, false},
                             Case{"an earlier copy of the file", copy, killedLog, 1, true},
                             Case{"another save's log", killedFile, otherLog, 2, true}}) {
        SCOPED_TRACE(test.what);
        putSave(test.file);
        ASSERT_TRUE(save::saveFile(test.log, pathOf("save.db-wal")));
        messageBoxes.texts.clear();
        reload();
        EXPECT_EQ(model.cash, test.cash);
        EXPECT_EQ(std::filesystem::exists(pathOf("save.db.foreign-log")), test.setAside);
        if (test.setAside) {
            // The log is kept whole under its new name, so nothing that it holds is thrown away.
            EXPECT_EQ(bytesOf("save.db.foreign-log"), test.log);
            EXPECT_THAT(messageBoxes.texts, ElementsAre(tr("save_log_set_aside")));
        } else {
            EXPECT_TRUE(messageBoxes.texts.empty());
        }
        // Otherwise the next case would find this one's log and take it for its own.
        std::filesystem::remove(pathOf("save.db.foreign-log"));
    }
    // One line for each of the two foreign logs, and none for the save's own.
    EXPECT_EQ(sandbox.log.count("is another file's"), 2);
}

// The thread marks the file whether or not its write starts the log afresh, which a read still under way holds off.
TEST_F(SaveStore, AKillAtAnyMomentLeavesASaveWithItsOwnLog) {
    reload();
    model.startDirtySave();
    ASSERT_TRUE(model.updateRow("resturant", 1, {{"cash", "1"}}));
    ASSERT_NO_FATAL_FAILURE(awaitARestart());
    ASSERT_TRUE(model.updateRow("resturant", 1, {{"cash", "2"}}));
    {
        SqlConnection reader(pathOf("save.db"), SqlConnection::kKeyed);
        // BEGIN alone takes no snapshot in SQLite; the SELECT after it does. The reader has to
        // start after the write of 2, since a copy into the file goes no further than what the
        // oldest reader sees. From here on the log can be copied but not started afresh.
        ASSERT_TRUE(reader.execute("BEGIN"));
        ASSERT_TRUE(reader.execute("SELECT * FROM resturant"));
        ASSERT_TRUE(await([this] { return cashInTheFileAlone() == "2"; }));
        // The thread marks the file right after its copy.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        ASSERT_TRUE(reader.execute("COMMIT"));
    }
    ASSERT_NO_FATAL_FAILURE(expectEveryKillToLeaveItsOwnLog());
}

// Once the log is in the file, the thread starts it afresh and syncs its beginning, holding it for writes meanwhile.
TEST_F(SaveStore, ASaveWaitsForTheLogsThreadRatherThanFail) {
    reload();
    model.startDirtySave();
    // Stretches each sync to 600 ms, to make the moment in which the thread holds the log long
    // enough to hit.
    const FaultyDisk::SlowSyncs slowDisk(std::chrono::milliseconds(600));
    ASSERT_TRUE(model.updateRow("resturant", 1, {{"cash", "1"}}));
    // True once the log has been synced after the file. SQLite also syncs the log before it copies
    // it, so a sync of the log that comes ahead of the file's is not the one looked for.
    const auto restarting = [&slowDisk] {
        const auto files = slowDisk.syncedFiles();
        const auto file = std::ranges::find(files, "save.db");
        return file != files.end() && std::find(file, files.end(), "save.db-wal") != files.end();
    };
    const auto deadline = std::chrono::steady_clock::now() + 4 * SaveLog::kSyncDelay;
    // Polls more finely than await() does, to leave as much as possible of the 600 ms for the
    // write below.
    while (!restarting() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(restarting());
    // Meets the log while the thread holds it. The write has to wait its turn and succeed, not
    // give up as busy.
    EXPECT_TRUE(model.updateRow("resturant", 1, {{"cash", "2"}}));
    EXPECT_EQ(storedRestaurant().text("cash"), "2");
}

TEST_F(SaveStore, AnyTextIsReadBackAsWritten) {
    // The length is given because the text goes on after a zero byte: 31 bytes, the zero and the
    // three bytes of the last character make 35. Without it the string would end at the zero.
    const std::string name("Bob's \\ \"); DROP TABLE line; --\0餐", 35);
    model.insertBegin("customer");
    model.insertAddKVPair("name", name);
    model.insertAddKVPair("exp", -7);
    const int id = model.insertCommit();
    model.updateBegin("customer");
    // A value of 2 to the power of 40 does not fit in 32 bits, so this also proves the 64-bit way
    // in and out.
    model.updateAddKVPair("tip", std::int64_t{1} << 40);
    model.updateWhereId(id);
    EXPECT_TRUE(model.updateCommit());

    const SaveRow row = model.selectRows("customer").at(0);
    EXPECT_EQ(row.text("name"), name);
    EXPECT_EQ(row.integer("exp"), -7);
    EXPECT_EQ(row.integer64("tip"), std::int64_t{1} << 40);
}

TEST_F(SaveStore, SuspendedWritesChangeNothingAndSayNothing) {
    reload();
    const Bytes before = storedBytes();
    model.writesSuspended = true;
    // An insert returns the new row's id, and 0 stands for no row.
    EXPECT_EQ(model.insertRow("customer", {{"name", "Ann"}}), 0);
    model.deleteRow("line", 1);
    model.saveDayTime();
    EXPECT_EQ(storedBytes(), before);
    EXPECT_EQ(model.getPlayTime(), 1);
    // A suspended write is not a failure, so it must leave no line in the log of the game either.
    EXPECT_EQ(sandbox.log.count("UTSaveGame"), 0);
}

// The value "kept" goes from 1 to 2 in the outer transaction and to 3 in the inner one. The inner
// commit succeeds but counts for nothing by itself: when the outer one fails, both the file and
// the model's memory are back at 1.
TEST_F(SaveStore, OneFailedWriteUndoesItsWholeTransaction) {
    model.setExtValue(ext::kStats, "kept", 1);
    const Tables before = storedTables();
    {
        UTSaveGame::Transaction outer(model);
        model.setExtValue(ext::kStats, "kept", 2);
        {
            UTSaveGame::Transaction inner(model);
            model.setExtValue(ext::kStats, "kept", 3);
            EXPECT_TRUE(inner.commit());
        }
        // The line with id 1 exists already, so this insert fails. The deletion after it would
        // work by itself, and has to be undone all the same.
        EXPECT_EQ(model.insertRow("line", {{"id", 1}}), 0);
        model.deleteAllRows("resturant");
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_EQ(storedTables(), before);
    EXPECT_EQ(model.getExtValue(ext::kStats, "kept"), 1);
    EXPECT_EQ(sandbox.log.count("INSERT INTO line"), 1);
    // The save takes writes again once the failed transaction is over.
    EXPECT_TRUE(model.deleteRow("line", 1));
}

TEST_F(SaveStore, MigrationKeepsEveryRowAndOnlyKnownColumns) {
    // Gives the old save what a migration could lose: a column that the game does not know, a
    // missing table, rows with ids of their own, and a table that is empty but whose id counter
    // stands at 40.
    editSave({"UPDATE info SET version = '2018010'", "DROP TABLE customer", "DROP TABLE customerres",
              "CREATE TABLE customer (id integer primary key, hat text, name text)",
              "INSERT INTO customer VALUES (7, 'top', 'O''Neil')", "INSERT INTO warehouseSauce VALUES (0, 'Hot', 9, 4)",
              "INSERT INTO medicalCart VALUES (1002, 2, 5)", "INSERT INTO foodmachine (id) VALUES (40)",
              "DELETE FROM foodmachine"});
    Tables before = storedTables();
    model.checkSaveData();

    Tables after = storedTables();
    ASSERT_EQ(after["info"].size(), 1u);
    EXPECT_EQ(after["info"][0].text("version"), "20191115");
    for (const char* table : {"resturant", "line", "ext", "warehouseSauce", "medicalCart"}) {
        EXPECT_EQ(after.at(table), before.at(table)) << table;
    }
    const SaveRow customer = after["customer"].at(0);
    EXPECT_EQ(customer.integer("id"), 7);
    EXPECT_EQ(customer.text("name"), "O'Neil");
    // The old table had no such column, so the row gets the column's default.
    EXPECT_EQ(customer.text("sickLevel"), "0");
    // No row is left in the table, so 41 can only come from the counter, which has to move along
    // with the rows. An id that was once given out is not used again.
    EXPECT_EQ(model.insertRow("foodmachine", {{"lineX", 0}}), 41);
    EXPECT_EQ(model.insertRow("customer", {{"name", "Ann"}}), 8);
    EXPECT_THAT(files(), ElementsAre("save.db"));
}

TEST_F(SaveStore, AnUnreadableSaveIsReportedAndLeftAloneUntilADownloadReplacesIt) {
    const Bytes cloud = model.getZippedSqlite();
    const Bytes sound = model.getEncodedSqlite();
    Bytes lastPageDamaged = sound;
    // Flips one bit 300 bytes before the end, so the beginning of the file is still sound and only
    // a look at every page finds the damage.
    lastPageDamaged[sound.size() - 300] ^= 1;
    shell("sqlite3 plain 'CREATE TABLE t (a)'");
    // Damaged at the end, cut short, and not encrypted. The files set aside stay in the profile
    // from one case to the next, so each needs the next free name.
    const std::pair<std::string, Bytes> cases[] = {
        {"save.db.damaged", lastPageDamaged},
        {"save.db.damaged2", Bytes(sound.begin(), sound.begin() + 3000)},
        {"save.db.damaged3", bytesOf("plain")},
    };

    for (const auto& [aside, damaged] : cases) {
        SCOPED_TRACE(aside);
        putSave(damaged);
        messageBoxes.texts.clear();
        model.loadExtData();
        EXPECT_THAT(messageBoxes.texts, ElementsAre(HasSubstr(pathOf("save.db"))));
        EXPECT_FALSE(model.checkSaveVersion());
        EXPECT_FALSE(model.saveRestaurantData(true));
        EXPECT_TRUE(model.getZippedSqlite().empty());
        // Neither the failed load nor the refused save and upload may touch the file, which could
        // still be of use to somebody.
        EXPECT_EQ(bytesOf("save.db"), damaged);

        EXPECT_TRUE(model.saveDataFile(cloud));
        // The download takes the place of the damaged save, whose bytes are kept under the other
        // name.
        EXPECT_EQ(bytesOf(aside), damaged);
        EXPECT_TRUE(model.checkSaveVersion());
    }
}

TEST_F(SaveStore, ALockedSaveIsNotTakenForANewOne) {
    model.updateRow("resturant", 1, {{"cash", "77"}});
    // Beside its log another writer keeps nobody from reading. A save as earlier versions left it, with a rollback
    // journal, cannot be read while another holds it.
    for (const bool logged : {true, false}) {
        SCOPED_TRACE(logged);
        if (!logged) {
            // Settles the log and lets go of it. SQLite leaves the log mode only for a connection
            // that has the database to itself, so the other one below could not change the journal
            // otherwise.
            ASSERT_FALSE(model.getEncodedSqlite().empty());
        }
        {
            SqlConnection other(pathOf("save.db"), SqlConnection::kKeyed);
            if (!logged) {
                // Has to come before BEGIN, as SQLite does not change the log mode within a
                // transaction.
                ASSERT_TRUE(other.execute("PRAGMA journal_mode = DELETE"));
            }
            ASSERT_TRUE(other.execute("BEGIN EXCLUSIVE"));
            model.checkSaveData();
            EXPECT_EQ(model.isSaveReadable(), logged);
        }
        reload();
        // Had the locked save been taken for a missing one, the starter's 30000 would be here in
        // place of 77.
        EXPECT_EQ(model.cash, 77);
    }
}

TEST_F(SaveStore, TheCloudFileOpensInStockSqliteAndRestoresTheSameRows) {
    model.insertRow("customer", {{"name", "O'Neil 李"}, {"detailedId", 3004}});
    const Tables uploaded = storedTables();
    const Bytes cloud = model.getZippedSqlite();
    EXPECT_THAT(files(), ElementsAre("save.db"));

    model.deleteAllRows("customer");
    EXPECT_TRUE(model.saveDataFile(cloud));
    EXPECT_EQ(storedTables(), uploaded);
    EXPECT_THAT(files(), ElementsAre("save.db"));

    ASSERT_TRUE(save::saveFile(cloud, pathOf("cloud")));
    // The marker is 42 bytes long, so the gzip stream begins at byte 43 as tail counts.
    EXPECT_EQ(shell("tail -c +43 cloud | gunzip >plain && sqlite3 plain 'PRAGMA integrity_check; "
                    "SELECT * FROM resturant; SELECT name, detailedId FROM customer'"),
              "ok\n1|店铺|1748865600|30000|30|1|0|0\nO'Neil 李|3004\n");
    EXPECT_EQ(storedTables("plain", SqlConnection::kPlain), uploaded);
}

TEST_F(SaveStore, AFileBuiltByStockSqliteWithTheGamesTablesRestores) {
    // As many rows as the game lets in, which is more than the largest restaurant of its data has.
    std::string full = kStockSave + kStockRestaurant;
    // Fills each table up to its bound with rows that have nothing but an id. The two left out
    // hold a single row each.
    for (const save::TableShape& table : save::tableShapes()) {
        if (table.name == "info" || table.name == "resturant") continue;
        full += fmt::format(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) "
            "INSERT INTO {} (id) SELECT i FROM n;",
            table.maxRows, table.name);
    }
    // The journal mode is recorded in the database's header, so a file made in log mode has to be
    // accepted as well, although it comes without a log.
    for (const std::string journal : {"delete", "wal"}) {
        model.updateRow("resturant", 1, {{"cash", "0"}});
        const Bytes file = stock::cloudFile("PRAGMA journal_mode = " + journal + ";" + full);
        ASSERT_TRUE(model.saveDataFile(file));
        EXPECT_THAT(files(), ElementsAre("save.db"));
        reload();
        // More than 32 bits can hold, so the cash must be read as 64 bits.
        EXPECT_EQ(model.cash, 123456789012);
        EXPECT_EQ(model.level, 3);
        EXPECT_EQ(storedTables()["customer"].size(), save::findTable("customer")->maxRows);
        EXPECT_EQ(storedTables()["customer"].back().text("vipType"), "0");
        EXPECT_NE(model.insertRow("medicalCart", {{"id", 1001}}), 0);
    }
}

// With pages of 512 bytes the 300 customers need pages that point at pages, and the text of 20000
// bytes runs on through a chain of overflow pages. With 65536, which SQLite writes as 1 in its
// two-byte field, the text fits into one page.
TEST_F(SaveStore, ACloudSaveIsReadThroughPagesThatPointAtPagesAndRecordsThatOverflow) {
    const std::string longText(20000, 'x');
    for (const char* pageSize : {"512", "65536"}) {
        SCOPED_TRACE(pageSize);
        ASSERT_TRUE(model.saveDataFile(
            stock::cloudFile(fmt::format("PRAGMA page_size = {};", pageSize) + kStockSave + kStockRestaurant +
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                             "INSERT INTO customer (id, name, tip) SELECT i * 7, 'Ann ' || i, -i * 1000000 FROM n;"
                             "INSERT INTO ext VALUES (3, '" +
                             longText +
                             "'), (-5, NULL);"
                             "INSERT INTO sqlite_sequence VALUES ('ext', 99);")));
        const Tables tables = storedTables();
        ASSERT_EQ(tables.at("customer").size(), 300u);
        // The last customer has i = 300, so the id is 300 * 7 = 2100 and the tip 300 * -1000000.
        // The next id given out is then 2101.
        EXPECT_EQ(tables.at("customer").back().integer("id"), 2100);
        EXPECT_EQ(tables.at("customer").back().text("name"), "Ann 300");
        EXPECT_EQ(tables.at("customer").back().integer64("tip"), -300000000);
        EXPECT_EQ(tables.at("customer").back().text("vipType"), "0");
        ASSERT_EQ(tables.at("ext").size(), 2u);
        // Rows come in the order of their ids, so the negative one is first although it was
        // inserted last.
        EXPECT_EQ(tables.at("ext")[0].integer("id"), -5);
        EXPECT_EQ(tables.at("ext")[1].text("data"), longText);
        EXPECT_EQ(model.insertRow("customer", {{"name", "Bob"}}), 2101);
    }
}

TEST_F(SaveStore, TheBoundsOfACloudSaveHoldTheLargestRestaurantOfTheData) {
    GameTables data;
    data.loadBalance();
    // Without data the counts would be 0 and the comparisons with them would hold for any bound.
    ASSERT_FALSE(data.linePlaces.empty());
    const std::size_t lines = data.linePlaces.size();
    const std::size_t foodMachines = lines * kSlotsPerLine;
    const auto bound = [](const char* table) { return save::findTable(table)->maxRows; };
    EXPECT_GE(bound("line"), lines);
    EXPECT_GE(bound("foodmachine"), foodMachines + data.sauceKinds.size());
    EXPECT_GE(bound("customer"), 5 * foodMachines);
    EXPECT_GE(bound("customerres"), 40u);
    EXPECT_GE(bound("medicalCart"), data.medicalCartKinds.size() / 5);
    EXPECT_GE(bound("ext"), 38u);
}

// Such numbers pass the checks of a download, so the load has to bring them into range: level 99
// becomes 5, and the cash of -5 and the negative renqi become 0. The stored row itself is not
// rewritten by loading.
TEST_F(SaveStore, ACloudSaveWithNumbersBeyondTheDataIsPlayedWithinIt) {
    model.tables.loadBalance();
    // All within 32 bits, and beyond what the game's data knows.
    ASSERT_TRUE(
        model.saveDataFile(stock::cloudFile(kStockSave + stock::aRestaurant(1, "-5") +
                                            "UPDATE resturant SET level = 99, realTimestamp = 2147483648000, "
                                            "renqi = '-2147483648', customerResShopExtraCapacity = 2147483647;")));
    reload();
    EXPECT_EQ(model.level, 5) << "the top level of the data";
    EXPECT_EQ(model.cash, 0);
    EXPECT_EQ(model.renqi, 0);
    EXPECT_EQ(model.realTimestamp, 2147483648000) << "times are 64-bit";
    EXPECT_EQ(model.customerResShopExtraCapacity, 2147483647);
    EXPECT_EQ(storedRestaurant().text("level"), "99") << "kept until the game writes its own";

    for (const char* level : {"0", "-2147483648", "2"}) {
        model.updateRow("resturant", 1, {{"level", level}});
        reload();
        // The lowest level is 1, so "0" and the smallest 32-bit number both read as 1, while "2"
        // stays 2.
        EXPECT_EQ(model.level, std::max(std::atoi(level), 1)) << level;
    }
}

TEST_F(SaveStore, ABadDownloadLeavesTheSaveByteForByte) {
    const Bytes good = model.getZippedSqlite();
    const Bytes raw = model.getEncodedSqlite();
    // Taken after the two reads above, which move the log into the file and so may change the
    // bytes.
    const Bytes before = storedBytes();
    const std::string stock = kStockSave;
    // Twenty million zeros pack into very little, so the file is small and only its unpacked size
    // gives it away.
    const std::string pad = "CREATE TABLE pad (a); INSERT INTO pad VALUES (zeroblob(20000000));";
    Bytes trailing = good;
    trailing.push_back(0);

    // The big numbers would look harmless if they were cut to 32 bits: 4294967297 would become 1,
    // the id of the row beside it, 4294968297 would become 1001, and 4294967299 would become 3.
    // The counter 2147483647 fits by itself, but the next id after it does not. 3e9 is a real in a
    // text and is above 2147483647 as well.
    std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty", {}},
        {"one zero byte", {0}},
        {"a raw save", raw},
        {"trailing bytes", trailing},
        {"no content", cloudFileOf("true")},
        {"another program's tables", cloudFileOf("sqlite3 s 'CREATE TABLE t (a)'; cat s; rm s")},
        {"no database", cloudFileOf("seq 1000")},
        {"no restaurant", stock::cloudFile(stock)},
        {"half a database", cloudFileOf("sqlite3 s \"" + stock + kStockRestaurant + "\"; head -c 9000 s; rm s")},
        {"oversized", stock::cloudFile(stock + kStockRestaurant + pad)},
        {"a trigger", stock::cloudFile(stock + kStockRestaurant +
                                       "CREATE TRIGGER t AFTER UPDATE ON resturant BEGIN DELETE FROM info; END;")},
        {"an index", stock::cloudFile(stock + kStockRestaurant + "CREATE INDEX i ON customer (name);")},
        {"a view", stock::cloudFile(stock + kStockRestaurant + "CREATE VIEW v AS SELECT 1;")},
        {"a missing table", stock::cloudFile(stock + kStockRestaurant + "DROP TABLE medicalCart;")},
        {"another column", stock::cloudFile(stock + kStockRestaurant + "ALTER TABLE ext ADD COLUMN note text;")},
        {"two restaurants", stock::cloudFile(stock + kStockRestaurant + "INSERT INTO resturant (id) VALUES (2);")},
        {"a number with a fraction", stock::cloudFile(stock + kStockRestaurant + "UPDATE resturant SET level = 0.5;")},
        {"a blob", stock::cloudFile(stock + kStockRestaurant + "UPDATE resturant SET name = x'00';")},
        {"texts in UTF-16", stock::cloudFile("PRAGMA encoding = 'UTF-16le';" + stock + kStockRestaurant)},
        {"a customer too many",
         stock::cloudFile(stock + kStockRestaurant +
                          fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) "
                                      "INSERT INTO customer (id) SELECT i FROM n;",
                                      save::findTable("customer")->maxRows + 1))},
        // The game's ids are 32-bit: neither may the file's ids be beyond that, nor the next id that it gives out.
        {"a row id beyond 32 bits",
         stock::cloudFile(stock + kStockRestaurant + "INSERT INTO customer (id) VALUES (1), (4294967297);")},
        {"an id counter at the end of 32 bits",
         stock::cloudFile(stock + kStockRestaurant + "INSERT INTO sqlite_sequence VALUES ('customer', 2147483647);")},
        {"an id counter at the end of 64 bits",
         stock::cloudFile(stock + kStockRestaurant +
                          "INSERT INTO sqlite_sequence VALUES ('customer', 9223372036854775807);")},
        // The game reads these numbers into 32 bits, and the times into 64.
        {"a machine's kind beyond 32 bits",
         stock::cloudFile(stock + kStockRestaurant +
                          "INSERT INTO foodmachine (detailedId, lineX, slotY) VALUES (4294968297, 0, 0);")},
        {"a negative count beyond 32 bits",
         stock::cloudFile(stock + kStockRestaurant + "INSERT INTO warehouseSauce VALUES (1, 'a', -2147483649, 1);")},
        {"a number beyond 32 bits in a text",
         stock::cloudFile(stock + kStockRestaurant + "UPDATE resturant SET level = '4294967299 and more';")},
        {"a number beyond 32 bits as a real in a text",
         stock::cloudFile(stock + kStockRestaurant + "UPDATE resturant SET level = '3e9';")},
        {"a time at the end of 64 bits",
         stock::cloudFile(stock + kStockRestaurant +
                          "INSERT INTO customer (id, lastHungryTime) VALUES (1, -9223372036854775808);")},
        // A record whose header claims more than it holds passes SQLite's integrity check.
        {"a damaged record",
         cloudFileOf("sqlite3 s \"" + stock + kStockRestaurant +
                     "INSERT INTO ext VALUES (16, 'xDAMAGED');\"; perl -pi -e 's/\\x1dxDAMAGED/\\x7fxDAMAGED/' s;"
                     "cat s; rm s")},
    };
    for (int kind = 0; kind < stock::kHostileKinds; ++kind) {
        cases.emplace_back(stock::kHostileNames[kind], stock::hostileFile(kind, good));
    }
    // Bytes 3 to 9 of the gzip header say when and where it was made; they are no part of the content.
    const std::size_t gzipStart = save::cloudMarker().size();
    for (std::size_t at = 0; at < good.size(); ++at) {
        // Stands before the skip below, so the file is cut at every length from 0 to one byte
        // short, also within the gzip header.
        cases.emplace_back("cut at " + std::to_string(at), Bytes(good.begin(), good.begin() + at));
        if (at >= gzipStart + 3 && at <= gzipStart + 9) continue;
        cases.emplace_back("flipped at " + std::to_string(at), good).second[at] ^= 1;
    }

    for (const auto& [what, file] : cases) {
        // Deflate has more than one way to say the same thing.
        if (what.starts_with("flipped") && save::unpackCloudFile(file) == save::unpackCloudFile(good)) continue;
        ASSERT_FALSE(model.saveDataFile(file)) << what;
        // Log included, so even a write that was begun and taken back would be noticed.
        ASSERT_EQ(storedBytes(), before) << what;
    }
    EXPECT_THAT(files(), ElementsAre("save.db"));
}

// The game still holds cash 5 in memory when the download with 999 takes the file's place. Its
// saves must come to nothing until a reload has read the new file.
TEST_F(SaveStore, AGameInPlayNeverOverwritesASaveThatTookItsPlace) {
    model.updateRow("resturant", 1, {{"cash", "999"}});
    const Bytes cloud = model.getZippedSqlite();
    reload();
    model.setCash(5);

    ASSERT_TRUE(model.saveDataFile(cloud));
    model.saveDayTime();
    EXPECT_EQ(storedRestaurant().text("cash"), "999");
    reload();
    EXPECT_TRUE(model.saveRestaurantData(true));
}

TEST_F(SaveStore, AnAccountGetsAPrivateFolderOfItsOwn) {
    // Names that would lead out of the account's folder or to the profile itself. The last is
    // given with its length, because it has a zero byte in the middle.
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../x", "a/b", "a\\b", {"a\0b", 3}}) {
        EXPECT_FALSE(model.createUserDirIfNotExist(name) || model.changeToUserDir(name) || model.copyFileToUser(name));
        // With a name such as "" or ".." a deletion would hit the profile or the folder above it;
        // the check of files() after the loop shows that nothing is gone.
        model.deleteUserDirIfExist(name);
    }
    EXPECT_THAT(files(), ElementsAre("save.db"));

    EXPECT_TRUE(model.createUserDirIfNotExist("ann"));
    EXPECT_FALSE(model.createUserDirIfNotExist("ann"));
    EXPECT_EQ(std::filesystem::status(pathOf("ann")).permissions(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(model.copyFileToUser("ann"));
    // The copy also makes the model use Ann's save, so this compares her file with the first one.
    // The deleted line below is then missing from hers only.
    EXPECT_EQ(model.getEncodedSqlite(), bytesOf("save.db"));
    model.deleteRow("line", 1);
    EXPECT_EQ(storedTables()["line"].size(), 1u);
    EXPECT_EQ(storedTables("ann/save.db").at("line").size(), 0u);

    stage::settings().set("account", "ann");
    // An account name alone is not enough: the path changes only once the login status is set too.
    EXPECT_EQ(model.getSavablePath(), pathOf(""));
    stage::settings().set("ann_login_status", true);
    EXPECT_EQ(model.getSavablePath(), pathOf("ann/"));

    model.deleteUserDirIfExist("ann");
    EXPECT_THAT(files(), ElementsAre("save.db"));
    // Deleting the folder in use sends the model back to the profile's own save.
    EXPECT_EQ(model.getDatabasePath(), pathOf("save.db"));
}

TEST_F(SaveStore, ExtRecordsFollowTheFileAndKeepTheirAddress) {
    BVExtVO* record = model.getExtData(40);
    EXPECT_EQ(storedTables()["ext"].back().integer("id"), 40);
    // The empty part and the one without a colon are dropped, " -2x" reads as -2, "x" reads as 0,
    // and of the two values for a the later one wins.
    editSave({"UPDATE ext SET data = 'a:5;;b: -2x;junk;c:x;a:1;' WHERE id = 40"});
    model.loadExtData();
    // A pointer that was handed out stays good through a reload, which fills the same record anew.
    EXPECT_EQ(model.getExtData(40), record);
    EXPECT_EQ(record->getData(), "a:1;b:-2;c:0;");
}

TEST_F(SaveStore, ExtValuesBeyondTheRangeReadAsItsNearestEnd) {
    model.getExtData(40);
    ASSERT_TRUE(model.checkSaveVersion());
    editSave(
        {"UPDATE ext SET data = 'a:-99999999999999999999;b:99999999999999999999;c:-2147483649;d:4102444800;' "
         "WHERE id = 40"});
    // Values are kept in 64 bits, so a and b go to the ends of that range, while c, one below the
    // 32-bit range, stays as it is.
    model.loadExtData();
    EXPECT_EQ(model.getExtData(40)->getData(),
              "a:-9223372036854775808;b:9223372036854775807;c:-2147483649;d:4102444800;");

    // Cut to 32 bits, 4294967297 would be 1 and the save of a far newer client would pass for a
    // playable one.
    for (const auto& [stored, playable] : {std::pair{"-999999999999", true}, {"4294967297", false}}) {
        editSave({fmt::format("UPDATE ext SET data = 'SAVE_VERSION:{};' WHERE id = 29", stored).c_str()});
        model.loadExtData();
        EXPECT_EQ(model.checkSaveVersion(), playable) << stored;
    }

    // What the game counts in 32 bits takes the nearest end of those, never what the low bits happen to be.
    editSave({"INSERT OR REPLACE INTO ext VALUES (36, 'MPG_TICKET_COUNT:4294967297;')",
              "INSERT OR REPLACE INTO ext VALUES (35, 'LINE_SPEED_UP_NORMAL:-4294967297;')"});
    model.loadExtData();
    EXPECT_EQ(model.getMpgTicketCount(), INT_MAX);
    EXPECT_EQ(model.getLineSpeedUpPackCount(false), INT_MIN);
    // One more ticket on top of the limit stays at the limit and does not wrap round to a negative
    // count.
    EXPECT_EQ(model.addExtValue(ext::kTickets, "MPG_TICKET_COUNT", 1), INT_MAX);
    // The stored b is the largest 64-bit number, so adding 1 must not overflow before the result
    // is brought into 32 bits.
    EXPECT_EQ(model.addExtValue(40, "b", 1), INT_MAX);
}

TEST_F(SaveStore, ANewerClientsSaveIsNeitherPlayedNorMigrated) {
    EXPECT_TRUE(model.checkSaveVersion());
    // The extra table stands for what a newer client may have added. A migration would drop it, so
    // the bytes are compared from after this edit.
    editSave({"UPDATE ext SET data = 'SAVE_VERSION:2;' WHERE id = 29", "UPDATE info SET version = '20300101'",
              "CREATE TABLE pets (name text)"});
    const Bytes before = storedBytes();
    model.loadExtData();
    EXPECT_FALSE(model.checkSaveVersion());
    EXPECT_EQ(storedBytes(), before);
}

}  // namespace
