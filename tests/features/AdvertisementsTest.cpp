// The TV man's programmes and the booth's boost.
#include "core/AdManager.h"
#include "core/Bridge.h"
#include "engine/platform/Audio.h"
#include "features/BVAdBoostModel.h"
#include "features/BVTvManModel.h"
#include "features/FeatureSupport.h"
#include "tests/features/RunningGame.h"

namespace {

constexpr int kDay = 86400;

class Advertisements : public RunningGame {
protected:
    Advertisements() {
        enter();
        game.waitUntil(AdManager::IsRewardReady, 1);
    }

    void watchToTheEnd() {
        game.wait(0.1);
        game.waitUntil([] { return !Bridge::isAdPlaying(); }, 60);
        game.wait(1);
    }

    void skip() { game.run("wait 0.5\nback\nwait 1"); }

    BVTvManModel& tv = *BVTvManModel::getInstance();
    BVAdBoostModel& booth = *BVAdBoostModel::getInstance();
};

TEST_F(Advertisements, FiveProgrammesPayTheirRewardTheSixthDoubleAndTheSeventhComesTomorrow) {
    tv.watchBegin();
    skip();
    EXPECT_EQ(tv.getLeftProgramsToday(), 6);
    EXPECT_TRUE(stage::audio::isMusicPlaying());

    const int reward = model().tables.tvManRewards.at(0).reward;
    std::vector<std::int64_t> paid;
    while (tv.isTVWatchable() && paid.size() < 10) {
        const std::int64_t before = model().renqi;
        tv.watchBegin();
        watchToTheEnd();
        paid.push_back(model().renqi - before);
    }
    ASSERT_GT(reward, 0);
    EXPECT_THAT(paid, testing::ElementsAre(reward, reward, reward, reward, reward, 2 * reward));

    game.away(kDay);
    game.wait(1);
    EXPECT_TRUE(tv.isTVWatchable());
    EXPECT_EQ(tv.getLeftProgramsToday(), 6);
    EXPECT_GT(model().getTVManNextReward(), reward);
}

TEST_F(Advertisements, ABoothGetsThreeViewsADayAndASkippedOneGivesNothing) {
    int rewards = 0;
    booth.watchBegin(1, [&] { ++rewards; });
    skip();
    EXPECT_EQ(rewards, 0);

    while (booth.isAdWatchable(1) && rewards < 10) {
        const int before = rewards;
        booth.watchBegin(1, [&] { ++rewards; });
        watchToTheEnd();
        ASSERT_EQ(rewards, before + 1);
    }
    EXPECT_EQ(rewards, 3);
    EXPECT_EQ(storedValue(ext::kAdBoost, "today-1"), 3);
    EXPECT_TRUE(booth.isAdWatchable(2));

    game.away(kDay);
    EXPECT_TRUE(booth.isAdWatchable(1));
}

TEST(DailyCounts, StartAfreshOnNewYearsDay) {
    const support::Sandbox sandbox;
    constexpr std::time_t kNewYear = 1767225600;
    EXPECT_TRUE(isNewDay(kNewYear - 1, kNewYear));
    EXPECT_FALSE(isNewDay(kNewYear, kNewYear + kDay - 1));
}

}  // namespace
