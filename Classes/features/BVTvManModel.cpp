/*
 * Offers rewarded advertisements and keeps the day's count and the time of the last one in the
 * save. isTVWatchable resets the count on a new day, watchBegin pauses the music and shows the
 * advertisement, and its events lead to watchResult for the reward and watchFinish for the close.
 */
#include "features/BVTvManModel.h"

#include "core/AdManager.h"
#include "core/events/FeatureEvents.h"
#include "engine/base/Format.h"
#include "engine/platform/Audio.h"
#include "features/FeatureSupport.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"

namespace {

constexpr const char* kWatchedToday = "today";
constexpr const char* kLastWatched = "time";

}  // namespace

BVTvManModel* BVTvManModel::getInstance() {
    static auto* instance = new BVTvManModel;
    return instance;
}

bool BVTvManModel::isTVWatchable() {
    if (!AdManager::IsRewardReady()) return false;
    BVGameModel* model = BVGameModel::getInstance();
    // The count is reset only when there is something to reset, so a day without programmes causes
    // no write.
    if (model->getExtValue(ext::kTVMan, kWatchedToday) > 0 &&
        isNewDay(model->getExtValue(ext::kTVMan, kLastWatched), gameTime())) {
        model->setExtValue(ext::kTVMan, kWatchedToday, 0);
    }
    return getLeftProgramsToday() > 0;
}

int BVTvManModel::getLeftProgramsToday() const {
    const int watched = saturated(BVGameModel::getInstance()->getExtValue(ext::kTVMan, kWatchedToday));
    return saturated(std::int64_t{kProgramsPerDay} - watched);
}

void BVTvManModel::watchBegin() {
    using enum AdManager::RewardEvent;
    stage::audio::pauseMusic();
    AdManager::ShowRewardAd("tvman", {Rewarded, [this](const std::string&) { watchResult(true); }},
                            {Closed, [this](const std::string&) { watchFinish(); }},
                            {Cancelled, [](const std::string&) { stage::audio::resumeMusic(); }});
}

void BVTvManModel::watchResult(bool earned) {
    if (!earned) return;
    BVGameModel* model = BVGameModel::getInstance();
    const int reward = model->getTVManNextReward();
    // Asked before today's count goes up: after five programmes one is left, so the sixth doubles
    // a reward of 50 to 100.
    const int bonus = getLeftProgramsToday() > 1 ? 0 : reward;

    // Reward and count are saved together, so a reward is not kept without the programme being
    // counted.
    UTSaveGame::Transaction transaction(*model);
    model->setRenqi(model->renqi + reward + bonus);
    model->saveDayTime();
    model->onTVManPlayed();
    model->setExtValue(ext::kTVMan, kLastWatched, gameTime());
    model->addExtValue(ext::kTVMan, kWatchedToday, 1);
    transaction.commit();

    UIGiftPanel* gift = showLocalGift(UIGiftPanel::GiftType::Renqi, reward + bonus, false);
    // The last programme shows both parts, such as 50 +50, instead of the sum.
    if (bonus > 0) gift->resetString(stage::format("%d +%d", reward, bonus));
}

void BVTvManModel::watchFinish() {
    stage::audio::resumeMusic();
    emit(N_TVMAN_RUN);
}
