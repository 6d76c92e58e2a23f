/*
 * Runs one rewarded view at a time: `watchBegin` keeps the booth and the callback, and the
 * advertisement's events lead to `watchResult` and `watchFinish`. The reward follows the Rewarded
 * event after a delay, while the view is counted on Closed, by booth, in the game's saved values.
 */
#include "features/BVAdBoostModel.h"

#include <utility>

#include "core/AdManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Scheduler.h"
#include "features/FeatureSupport.h"
#include "model/BVGameModel.h"

namespace {

constexpr const char* kViewsToday = "today";
constexpr const char* kLastView = "time";
constexpr int kViewsPerDay = 3;
constexpr float kRewardDelay = 0.5f;

}  // namespace

BVAdBoostModel* BVAdBoostModel::getInstance() {
    // Never deleted, so the `this` held by the advertisement's handlers stays valid.
    static auto* instance = new BVAdBoostModel;
    return instance;
}

// The base and booth make the key, such as "today-2" for booth 2. Another format would lose sight
// of the counts already stored.
std::string BVAdBoostModel::buildFieldName(const std::string& base, int booth) {
    return stage::format("%s-%d", base, booth);
}

bool BVAdBoostModel::isAdWatchable(int booth) {
    if (!AdManager::IsRewardReady()) return false;
    BVGameModel* model = BVGameModel::getInstance();
    const std::string views = buildFieldName(kViewsToday, booth);
    const std::int64_t lastView = model->getExtValue(ext::kAdBoost, buildFieldName(kLastView, booth));
    const std::int64_t now = stage::unixTime();

    // Yesterday's count is cleared here, when someone asks, and not at midnight. Three views
    // yesterday become 0 and allow another; three today fail the test against `kViewsPerDay`.
    if (model->getExtValue(ext::kAdBoost, views) > 0 && isNewDay(lastView, now)) {
        model->setExtValue(ext::kAdBoost, views, 0);
    }
    // A device clock that was set back earns nothing.
    return now >= lastView && model->getExtValue(ext::kAdBoost, views) < kViewsPerDay;
}

void BVAdBoostModel::watchBegin(int booth, std::function<void()> onReward) {
    booth_ = booth;
    onReward_ = std::move(onReward);
    const auto rewardSoon = [this](const std::string&) {
        stage::scheduler().once(this, "ADBOOST_REWARD", kRewardDelay, [this] { watchResult(true); });
    };
    const auto giveUp = [this](const std::string&) {
        stage::audio::resumeMusic();
        watchResult(false);
    };

    using enum AdManager::RewardEvent;
    stage::audio::pauseMusic();
    AdManager::ShowRewardAd("booth_refresh", {Rewarded, rewardSoon},
                            {Closed, [this](const std::string&) { watchFinish(); }}, {Cancelled, giveUp});
}

void BVAdBoostModel::watchResult(bool earned) {
    // The callback is taken out before it runs, so it runs at most once and may itself begin
    // another view.
    const auto onReward = std::exchange(onReward_, nullptr);
    if (earned && onReward) onReward();
}

void BVAdBoostModel::watchFinish() {
    stage::audio::resumeMusic();
    BVGameModel* model = BVGameModel::getInstance();
    const int booth = std::exchange(booth_, 0);
    model->getExtData(ext::kAdBoost)->setValFor(buildFieldName(kLastView, booth), stage::unixTime());
    model->addExtValue(ext::kAdBoost, buildFieldName(kViewsToday, booth), 1);
}
