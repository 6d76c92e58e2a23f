/*
 * Runs the game clock from the stored time at first and from the server's time once that arrives.
 * Each refresh adopts the stored value, then asks the server, and ends in finishRefresh whether or
 * not an answer came. Every new time passes through adopt, which sets the clock, saves it and
 * makes sure that the two repeating jobs run, one to advance the clock and one to save it.
 */
#include "features/BVTimeModel.h"

#include <mutex>

#include "core/events/AccountEvents.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "net/BVNetworkService.h"

namespace {

constexpr const char* kTicksKey = "ticks";
constexpr float kStoreInterval = 3;
constexpr float kRetryDelay = 1;
// Attempts count from 0, so six requests are made before the refresh goes offline.
constexpr int kLastAttempt = 5;

// An unreadable reply is worth another try; no reply ends the refresh at once as offline.
constexpr std::int64_t kUnreadableReply = 0;
constexpr std::int64_t kNoReply = -1;

// Fetched for every use, since the save may have been changed for another meanwhile.
BVExtVO* clockRecord() {
    return BVGameModel::getInstance()->getExtData(ext::kGameClock);
}

}  // namespace

BVTimeModel* BVTimeModel::getInstance() {
    // Recursive, because loading the clock creates the game model, which may ask the time.
    static std::recursive_mutex mutex;
    static BVTimeModel* instance = nullptr;

    const std::scoped_lock lock(mutex);
    if (!instance) {
        instance = new BVTimeModel;
        // The instance and a usable time are in place before refreshTime, so a nested call from
        // the loading game model gets this object and a sensible clock.
        instance->clock_ = stage::unixTime();
        instance->refreshTime();
        stage::log("%ld=======================", stage::settings().getInt("TEST_PASS_TIME"));
    }
    return instance;
}

void BVTimeModel::refreshTime() {
    setLocalTimeTicksFromHardDrive();
    getWebTicks(0);
}

void BVTimeModel::setFinishCallback(std::function<void(std::int64_t)> callback) {
    finishCallback_ = std::move(callback);
}

void BVTimeModel::getWebTicks(int attempt) {
    stage::log("====================================访问时间: %d", attempt);
    if (attempt > kLastAttempt) {
        stage::log("获取时间失败!!!!!!!!!!!!!!!!!!!!!");
        showPureOfflineModePromoption();
        return;
    }
    BVNetworkService::getInstance()->getTimeStampFromWeb(
        [this, attempt](std::int64_t reply) { onWebTicks(reply, attempt); });
}

void BVTimeModel::onWebTicks(std::int64_t reply, int attempt) {
    if (reply == kUnreadableReply) {
        stage::scheduler().once(this, "getWebTimeStamp", kRetryDelay, [this, attempt] { getWebTicks(attempt + 1); });
    } else if (reply == kNoReply) {
        showPureOfflineModePromoption();
    } else {
        adopt(reply);
        finishRefresh();
    }
}

void BVTimeModel::showPureOfflineModePromoption() {
    emit(N_MODEL_OFFLINE);
    finishRefresh();
    setLocalTimeTicksFromHardDrive();
}

void BVTimeModel::finishRefresh() {
    // Set on the offline path too, so it tells that a refresh has ended and not where the time
    // came from.
    synchronised_ = true;
    // A copy, since the callback may set another.
    if (const auto callback = finishCallback_) callback(clock_);
}

void BVTimeModel::setLocalTimeTicksFromHardDrive() {
    // With no stored time, the device's clock is the starting point.
    adopt(clockRecord()->getValFor(kTicksKey, stage::unixTime()));
}

void BVTimeModel::adopt(std::int64_t time) {
    // Set before the write, which stores clock_.
    clock_ = time;
    writeTicksIntoTheDisk();
    startUpdateTicksInMemory();
    startUpdateTicksInHardDisk();
}

void BVTimeModel::writeTicksIntoTheDisk() {
    BVExtVO* record = clockRecord();
    record->setValFor(kTicksKey, clock_);
    BVGameModel::getInstance()->modifyExtData(record);
}

void BVTimeModel::startUpdateTicksInMemory() {
    // adopt comes here with every new time, and the flag keeps the ticker from being registered
    // again.
    if (std::exchange(ticking_, true)) return;
    stage::scheduler().every(this, "BASE_TICKS_CHECKER", 1, [this] { ++clock_; });
}

void BVTimeModel::startUpdateTicksInHardDisk() {
    if (std::exchange(saving_, true)) return;
    stage::scheduler().every(this, "BASE_TICKS_SAVER", kStoreInterval, [this] { writeTicksIntoTheDisk(); });
}
