// What advertisements do to the model: a line's two-minute boost, and the daily limits on watching them.

#include <limits>

#include "core/Events.h"
#include "core/UTLanguage.h"
#include "core/events/HudEvents.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "world/BVSceneMediator.h"

namespace {

constexpr int kBoostSeconds = 120;
constexpr const char* kRefreshDate = "REFRESH_DATE";

// Packs the day into one decimal number, so later days compare greater: 5 March 2024 gives
// 20240305.
int dateOf(std::int64_t timeStamp) {
    const std::tm day = localCalendar(timeStamp);
    return (day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday;
}

}  // namespace

void BVGameModel::adBoostService(int lineX) {
    // Only the start time is stored, and nothing here ends the boost; isAdBoostService works that
    // out from the clock.
    setExtValue(ext::kLineBoost, std::to_string(lineX), gameTime());
    if (BVSceneMediator::instance) BVSceneMediator::instance->changeMachineIntoCrazyModelByLineX(true, lineX);
    emit(N_ALERT_LABEL_SHAKE, tr("产线进入疯狂模式提示", lineX + 1));
}

bool BVGameModel::isAdBoostService(int lineX) const {
    const std::int64_t start = getExtValue(ext::kLineBoost, std::to_string(lineX));
    // A start of 0 means no boost. One begun at 1000 holds through 1120 and is over at 1121.
    return start != 0 && gameTime() - start <= kBoostSeconds;
}

void BVGameModel::configAdPlayLimitTable() {
    constexpr int kUnlimited = std::numeric_limits<int>::max();
    adPlayLimits_ = {
        {"ad_try_dec_video", 3}, {"ad_boost_service_video", kUnlimited}, {"ad_finished_building", kUnlimited}};
}

bool BVGameModel::isAdUnderPlayLimits(const std::string& placement) {
    if (getExtValue(ext::kAdPlays, kRefreshDate) <= getDate()) {
        // The stored date is the day the counts expire. It lives in the same record as the counts,
        // so it must be written after the clearing.
        getExtData(ext::kAdPlays)->clear();
        setExtValue(ext::kAdPlays, kRefreshDate, getNextDay());
    }
    const auto limit = adPlayLimits_.find(placement);
    // A placement missing from the table is refused. With a limit of 3, counts 0, 1 and 2 pass.
    return limit != adPlayLimits_.end() && getExtValue(ext::kAdPlays, placement) < limit->second;
}

void BVGameModel::increaseAdPlayTime(const std::string& placement) {
    addExtValue(ext::kAdPlays, placement, 1);
}

int BVGameModel::getDate() {
    return dateOf(gameTime());
}

int BVGameModel::getNextDay() {
    // Moving the time, not the packed number, carries month ends: 20240131 becomes 20240201.
    return dateOf(gameTime() + kSecondsPerDay);
}
