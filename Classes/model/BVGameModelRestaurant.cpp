// The restaurant's own row: its two currencies, its level, and the save that writes them once a second.
#include <algorithm>
#include <cstdlib>

#include "core/Events.h"
#include "core/events/RestaurantEvents.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "net/BVNetworkService.h"

namespace {

// Loads the restaurant's row into memory, changes the balances and the level there, and writes
// them back on a schedule. Setters mark the data as changed and announce it, while
// saveRestaurantData does the writing. Promised money is already earned but not yet in the visible
// balance, so the row stores the sum of both. The saved realTimestamp is the point from which an
// absence is later measured.
constexpr const char* kSaveSchedule = "SAVE_RESTAURANTDATA_SCHEDULE";
constexpr const char* kGameLength = "GAME_LENGTH";
constexpr std::int64_t kReportedCashJump = 100000;
constexpr std::int64_t kReportedRenqiJump = 10;

// The server learns the balances as they were before a large change.
void reportJump(std::int64_t from, std::int64_t to, std::int64_t limit) {
    // The subtraction is done unsigned, so the distance is right even between values at opposite
    // ends of the range. A renqi change of exactly 10 is not reported, one of 11 is.
    const std::uint64_t distance = static_cast<std::uint64_t>(std::max(from, to)) - std::min(from, to);
    if (std::cmp_greater(distance, limit)) BVNetworkService::getInstance()->recordResources();
}

}  // namespace

void BVGameModel::loadResturantData() {
    const SaveRows rows = selectRows("resturant");
    // Without a row the game is not noted as loaded here, and the members keep their values.
    if (rows.empty()) return;
    noteGameLoaded();
    assertDevice();

    const SaveRow& row = rows.front();
    restaurantName = row.text("name");
    realTimestamp = row.integer("realTimestamp");
    // No purchase takes a balance below nothing, and no level is played that the data has no map and no rules for.
    cash = std::max<std::int64_t>(row.integer64("cash"), 0);
    renqi = std::max<std::int64_t>(row.integer64("renqi"), 0);
    // The stored balances already include what was promised, so keeping the old promises would
    // count them twice.
    promisedCash_ = promisedRenqi_ = 0;
    level = saturated(row.integer("level"));
    // The first and last keys of the sorted table bound the level; an empty table has no bounds to
    // apply.
    if (!tables.levels.empty()) level = std::clamp(level, tables.levels.begin()->first, tables.levels.rbegin()->first);
    lastRefreshCustomerTimestamp = row.integer("lastRefreshCustomerTimestamp");
    customerResShopExtraCapacity = std::max(saturated(row.integer("customerResShopExtraCapacity")), 0);
}

std::int64_t BVGameModel::getRealTimeStampWithLoading() {
    assertDevice();
    const SaveRows rows = selectRows("resturant");
    // Reads the row directly and leaves the members alone, so it can be asked without loading the
    // restaurant.
    return rows.empty() ? 0 : rows.front().integer("realTimestamp");
}

void BVGameModel::startDirtySave() {
    recordDirty_ = false;
    syncInBackground();
    // Passes true, so the row is written each second even when no setter ran, which keeps
    // realTimestamp current.
    stage::scheduler().every(this, kSaveSchedule, 1.0f, [this] { reportSaving(saveRestaurantData(true)); });
}

bool BVGameModel::saveRestaurantData(bool force) {
    Transaction transaction(*this);
    // Before the load the members are zero, and must not reach the file.
    if ((recordDirty_ || force) && isGameLoaded()) {
        realTimestamp = gameTime();
        updateRow("resturant", kRestaurantRowId,
                  {{"cash", std::to_string(cash + promisedCash_)},
                   {"realTimestamp", realTimestamp},
                   {"renqi", std::to_string(renqi + promisedRenqi_)},
                   {"name", restaurantName},
                   {"level", level}});
        recordDirty_ = false;
    }
    // Stands outside the condition, so every call adds one second to the game length, whether or
    // not the row was written.
    updateGameLengthForSecond();
    ++playTime_;
    return transaction.commit();
}

void BVGameModel::updateGameLengthForSecond() {
    addExtValue(ext::kGameLengthAndTrials, kGameLength, 1);
}

int BVGameModel::getGameLengthForSecond() const {
    return saturated(getExtValue(ext::kGameLengthAndTrials, kGameLength));
}

void BVGameModel::clearGameLength() {
    setExtValue(ext::kGameLengthAndTrials, kGameLength, 0);
}

void BVGameModel::setCash(std::int64_t value, bool notIncome) {
    reportJump(cash, value, kReportedCashJump);
    // A negative balance is refused and the old one stays, without an event.
    if (value < 0) return;
    // Only the rise counts: going from 100 to 150 adds 50 to the latest entry of the history.
    if (value > cash && !notIncome && !incomeHistory_.empty()) incomeHistory_.back() += value - cash;
    cash = value;
    recordDirty_ = true;
    emit(N_MODEL_CASH_CHANGED);
}

void BVGameModel::setRenqi(std::int64_t value) {
    reportJump(renqi, value, kReportedRenqiJump);
    if (value < 0) return;
    renqi = value;
    recordDirty_ = true;
    emit(N_MODEL_RENQI_CHANGED);
}

void BVGameModel::promiseCash(int amount) {
    // Enters the stored balance with the next save, although cash itself does not change yet.
    promisedCash_ += amount;
    saveDayTime();
}

void BVGameModel::promiseRenqi(int amount) {
    promisedRenqi_ += amount;
    saveDayTime();
}

void BVGameModel::payPromisedCash(int amount, bool notIncome) {
    // Moves the amount from promised to visible without changing their sum: 100 with 20 promised
    // becomes 120 with 0, so the stored balance stays the same.
    promisedCash_ -= amount;
    setCash(cash + amount, notIncome);
}

void BVGameModel::payPromisedRenqi(int amount) {
    promisedRenqi_ -= amount;
    setRenqi(renqi + amount);
}

void BVGameModel::setLevel(int value) {
    level = value;
    // The row is not written here; the mark leaves that to the next save.
    recordDirty_ = true;
    emit(N_MODEL_LEVEL_CHANGED);
}
