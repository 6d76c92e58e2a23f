// Every file operation of a save, a purchase, a migration, a restore and an upload is made to go wrong in turn.
#include <sys/wait.h>
#include <unistd.h>

#include "features/BVTimeModel.h"
#include "tests/model/FaultyDisk.h"
#include "tests/model/SaveFixture.h"

namespace {

// Runs an operation again and again from the same save, with the fault one file operation later
// each time, until a run gets through untouched. After each run the save must hold the rows from
// before or from after the operation.
class SaveFaults : public SaveFixture, public testing::WithParamInterface<FaultyDisk::Fault> {
protected:
    using Operation = std::function<bool()>;
    enum Outcome { kUndisturbed, kReportedSuccess, kReportedFailure, kKilled };

    // The clock stores a record of its own when it is first asked.
    SaveFaults() { BVTimeModel::getInstance(); }

    Outcome runWithFault(int n, const Operation& operation) {
        if (GetParam() != FaultyDisk::kKill) {
            const FaultyDisk disk(GetParam(), n);
            const bool succeeded = operation();
            return !disk.hasStruck() ? kUndisturbed : succeeded ? kReportedSuccess : kReportedFailure;
        }
        // The kill has to hit a copy of the process. The child's memory dies with it, so the
        // parent's model stays as `prepare` left it, and _exit() skips the cleanup that belongs to
        // the parent.
        if (fork() == 0) {
            const FaultyDisk disk(GetParam(), n);
            operation();
            _exit(0);
        }
        int status = 0;
        ::wait(&status);
        // A crash by another signal, such as SIGSEGV, must not pass for the intended kill.
        EXPECT_TRUE(WIFEXITED(status) || WTERMSIG(status) == SIGKILL);
        return WIFEXITED(status) ? kUndisturbed : kKilled;
    }

    // `prepare` runs before every attempt, on the save as it is now.
    void expectOldOrNewState(const std::function<void()>& prepare, const Operation& operation) {
        const Bytes start = model.getEncodedSqlite();
        prepare();
        const Tables before = storedTables();
        ASSERT_TRUE(operation());
        const Tables after = storedTables();

        int n = 0;
        for (Outcome outcome = kKilled; outcome != kUndisturbed;) {
            SCOPED_TRACE("operation " + std::to_string(++n));
            // The last attempt may have left either state, so each one begins from the same bytes.
            putSave(start);
            prepare();
            outcome = runWithFault(n, operation);

            const Tables found = storedTables();
            ASSERT_TRUE(found == before || found == after);
            // A kill may land on either side of the commit, so both states will do. Otherwise the
            // report must match the file: failure means nothing changed, success means everything
            // did.
            if (outcome != kKilled) {
                ASSERT_TRUE(found == (outcome == kReportedFailure ? before : after));
            }
            reload();
            ASSERT_TRUE(model.isSaveReadable());
            ASSERT_EQ(model.restaurantName, "店铺");
            // SQLite leaves a journal that holds no transaction for its next write to clear.
            ASSERT_THAT(files(), testing::IsSubsetOf({"save.db", "save.db-journal"}));
        }
        // If no fault ever struck, the first run would end the loop with n at 1 and prove nothing.
        // Above 5 means at least five runs were hit.
        EXPECT_GT(n, 5) << "the faults do not reach SQLite";
    }
};

TEST_P(SaveFaults, FirstStart) {
    putSave({});
    expectOldOrNewState([] {},
                        [this] {
                            model.checkSaveData();
                            return model.isSaveReadable();
                        });
}

TEST_P(SaveFaults, Save) {
    // The clock adds its own record when it is first asked, which only the first attempt would do.
    BVTimeModel::getInstance();
    expectOldOrNewState([this] { reload(); },
                        [this] {
                            // Differs from the 30000 of the start, so that the old and the new
                            // state can be told apart.
                            model.setCash(31234);
                            return model.saveRestaurantData(true);
                        });
}

TEST_P(SaveFaults, Purchase) {
    model.tables.decorationPrices["vase"][1] = {"vase", 1, 1000, 5};
    expectOldOrNewState([this] { reload(); },
                        [this] {
                            const bool bought = model.decoBuy("vase", 1, false);
                            // The price is 1000, so 30000 becomes 29000. A purchase that could not
                            // be stored must not cost cash in memory either.
                            EXPECT_EQ(model.cash, bought ? 29000 : 30000);
                            EXPECT_EQ(model.isDecoBought("vase", 1), bought);
                            return bought;
                        });
}

TEST_P(SaveFaults, Migration) {
    editSave({"UPDATE info SET version = '20180101'", "INSERT INTO warehouseSauce VALUES (0, 'Hot', 9, 4)"});
    expectOldOrNewState([] {},
                        [this] {
                            model.checkSaveData();
                            return model.isSaveReadable();
                        });
}

TEST_P(SaveFaults, Restore) {
    // Taken before the edit, so the restore has to bring back the cash and remove Ann.
    const Bytes cloud = model.getZippedSqlite();
    editSave({"UPDATE resturant SET cash = '5'", "INSERT INTO customer (name) VALUES ('Ann')"});
    expectOldOrNewState([] {}, [&] { return model.saveDataFile(cloud); });
}

TEST_P(SaveFaults, Upload) {
    const Bytes complete = model.getZippedSqlite();
    expectOldOrNewState([] {},
                        [&] {
                            const Bytes file = model.getZippedSqlite();
                            // A failed upload gives no bytes at all, not a part of the file.
                            EXPECT_TRUE(file.empty() || file == complete);
                            return !file.empty();
                        });
}

// Indexed by the fault's value, so the names must stand in the order of the enum.
constexpr const char* kFaultNames[] = {"FailOnce", "StayFull", "Kill"};
INSTANTIATE_TEST_SUITE_P(, SaveFaults, testing::Values(FaultyDisk::kFailOnce, FaultyDisk::kStayFull, FaultyDisk::kKill),
                         [](const auto& info) { return kFaultNames[info.param]; });

}  // namespace
