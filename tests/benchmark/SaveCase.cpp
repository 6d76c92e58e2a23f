// What encryption and the model add to the save that runs once a second.
#include <stdexcept>

#include "model/BVGameModel.h"
#include "model/SaveFiles.h"
#include "model/SqlConnection.h"
#include "tests/benchmark/Benchmark.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr int kRounds = 301;

// Turns a failed step into an exception, so that a save that broke off early is never timed as a
// fast one.
void require(bool stored) {
    if (!stored) throw std::runtime_error("A save has failed");
}

// The statements of BVGameModel::saveRestaurantData, on a connection kept open with its log, as the store keeps its
// own.
bool savePlain(SqlConnection& plain, const BVGameModel& model) {
    // The chain stops at the first statement that fails, leaving out the COMMIT, and the caller's
    // require() then ends the case. BEGIN IMMEDIATE takes the write lock at once instead of at the
    // first UPDATE.
    return plain.execute("BEGIN IMMEDIATE") &&
           plain.execute(
               "UPDATE resturant SET cash = ?, realTimestamp = ?, renqi = ?, name = ?, level = ? WHERE id = ?",
               {std::to_string(model.cash), model.realTimestamp, std::to_string(model.renqi), model.restaurantName,
                model.level, BVGameModel::kRestaurantRowId}) &&
           plain.execute("INSERT OR REPLACE INTO ext (id, data) VALUES (?, ?)",
                         {ext::kGameLengthAndTrials, "GAME_LENGTH:" + std::to_string(model.getPlayTime()) + ";"}) &&
           plain.execute("COMMIT");
}

benchmark::Figures measureSave() {
    const support::Sandbox sandbox;
    const support::RecordingPlatform platform;
    BVGameModel& model = *BVGameModel::getInstance();
    model.loadResturantData();
    // Stores the loaded state first, so that the copy made below starts from a finished save.
    require(model.saveRestaurantData(true));
    const std::string plainPath = sandbox.profile.path() / "plain.db";
    // Unpacks the model's own export into an ordinary database file, so that both sides write to
    // the same tables with the same contents.
    require(save::saveFile(save::unpackCloudFile(model.getZippedSqlite()).value(), plainPath));

    SqlConnection reference(plainPath, SqlConnection::kPlain);
    require(reference.useWriteAheadLog());
    // In turns, so that both meet the same disk.
    std::vector<double> keyed;
    std::vector<double> plain;
    for (int round = 0; round < kRounds; ++round) {
        // Gives every round a new value to store. Both saves then write this same amount.
        model.setCash(model.cash + 1);
        keyed.push_back(benchmark::milliseconds([&] { require(model.saveRestaurantData(true)); }));
        plain.push_back(benchmark::milliseconds([&] { require(savePlain(reference, model)); }));
    }
    // The limit is on the ratio: 0.6 ms against 0.4 ms gives 1.5 and just meets it.
    return {{"the once-a-second save", benchmark::median(keyed), "ms"},
            {"the same statements on unencrypted SQLite", benchmark::median(plain), "ms"},
            {"the first over the second", benchmark::median(keyed) / benchmark::median(plain), "times", 1.5}};
}

const benchmark::Case kCase{"save", measureSave};

}  // namespace
