// The TV man's programmes, the booth's boost and the offers in bubbles.
#include <limits>

#include "core/AdManager.h"
#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "core/events/RestaurantEvents.h"
#include "engine/base/Format.h"
#include "engine/platform/Audio.h"
#include "features/BVAdBoostModel.h"
#include "features/BVChanceAdBoostModel.h"
#include "features/BVTvManModel.h"
#include "features/FeatureSupport.h"
#include "tests/features/RunningGame.h"
#include "tests/playtest/Screen.h"
#include "world/BVScene.h"
#include "world/VWAdBubble.h"
#include "world/VWFoodMachine.h"

namespace {

constexpr int kDay = 86400;

// Tests on this fixture begin in an entered restaurant, after a wait of up to a second for a
// reward ad. The references are bound once the base has built the game and before enter runs, so
// the models must stay the same objects from then on.
class Advertisements : public RunningGame {
protected:
    explicit Advertisements(playtest::Options options = {}) : RunningGame(std::move(options)) {
        enter();
        game.waitUntil(AdManager::IsRewardReady, 1);
    }

    // The first 0.1 s lets the ad begin; otherwise the wait for none playing could end at once.
    // The last second gives the reward time to arrive.
    void watchToTheEnd() {
        game.wait(0.1);
        game.waitUntil([] { return !Bridge::isAdPlaying(); }, 60);
        game.wait(1);
    }

    void skip() { game.run("wait 0.5\nback\nwait 1"); }

    BVTvManModel& tv = *BVTvManModel::getInstance();
    BVAdBoostModel& booth = *BVAdBoostModel::getInstance();
    BVChanceAdBoostModel& chances = *BVChanceAdBoostModel::getInstance();
};

TEST_F(Advertisements, ACountOfProgrammesAtTheEndOfItsRangeLeavesTheRestSaturated) {
    // The lowest count is cut to the int range, and 6 + 2147483648 then goes past the top of it,
    // so the result stops at 2147483647. The highest count gives 6 - 2147483647, which still fits.
    model().setExtValue(ext::kTVMan, "today", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(tv.getLeftProgramsToday(), std::numeric_limits<int>::max());
    model().setExtValue(ext::kTVMan, "today", std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(tv.getLeftProgramsToday(), 6 - std::numeric_limits<int>::max());
}

TEST_F(Advertisements, FiveProgrammesPayTheirRewardTheSixthDoubleAndTheSeventhComesTomorrow) {
    tv.watchBegin();
    skip();
    // A skipped programme does not use up one of the six.
    EXPECT_EQ(tv.getLeftProgramsToday(), 6);
    EXPECT_TRUE(stage::audio::isMusicPlaying());

    const int reward = model().tables.tvManRewards.at(0).reward;
    std::vector<std::int64_t> paid;
    // The bound of 10 ends the loop if the programmes never run out.
    while (tv.isTVWatchable() && paid.size() < 10) {
        const std::int64_t before = model().renqi;
        tv.watchBegin();
        watchToTheEnd();
        // Asked after the viewing, so 0 left marks the sixth programme, whose panel shows the
        // reward twice, as in "100 +100".
        const bool isLast = tv.getLeftProgramsToday() == 0;
        game.run("expect texts " + stage::format(isLast ? "%d +%d" : "%d", reward, reward));
        game.run("expect nodes UIGiftPanel\ntap 568 320\nexpect nodes not UIGiftPanel");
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

// Before 2^31 seconds (19 January 2038) and after it.
class BoothAds : public Advertisements, public testing::WithParamInterface<std::int64_t> {
protected:
    // The clock has to be right before the game is built, so the parameter travels in the options.
    BoothAds() : Advertisements({.time = GetParam()}) {}
};

TEST_P(BoothAds, ABoothGetsThreeViewsADayAndASkippedOneGivesNothing) {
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
    // The count is stored under a key that ends in the booth's number, so booth 2 can still be
    // watched when booth 1 is used up.
    EXPECT_EQ(storedValue(ext::kAdBoost, "today-1"), 3);
    EXPECT_TRUE(booth.isAdWatchable(2));

    game.away(kDay);
    EXPECT_TRUE(booth.isAdWatchable(1));
}

INSTANTIATE_TEST_SUITE_P(Years, BoothAds, testing::Values(support::kStartTime, std::int64_t{2208988800}),
                         [](const auto& info) { return info.index == 0 ? "In2025" : "In2040"; });

TEST_F(Advertisements, ADecorationIsOfferedOnlyOnRequestAndThreeTimesADay) {
    game.run("wait 61\nexpect nodes not VWAdBubble");
    for (int offer = 0; offer < 3; ++offer) {
        chances.checkIfNeedToPromoptDecAds();
        // The assertion ends the test before front() could be called on an empty list.
        ASSERT_EQ(playtest::shown<VWAdBubble>().size(), 1);
        playtest::shown<VWAdBubble>().front()->onClickBubble();
        game.run("wait 0.5\ntap-text 看广告按钮");
        watchToTheEnd();
    }
    EXPECT_EQ(model().getExtData(ext::kAdChances)->values().size(), 3);
    chances.checkIfNeedToPromoptDecAds();
    game.run("expect nodes not VWAdBubble\nexpect missing empty");
}

TEST_F(Advertisements, ABuildingsBubbleGoesWithItsTapAndTheAdShortensTheBuild) {
    BVFoodMachineVO* machine = model().getMachineBySlotId(0, 0);
    VWFoodMachine* building = BVScene::getInstance()->getMachineById(machine->id);
    auto* bubble = make_auto<VWAdBubble>();
    building->addChild(bubble);
    // Sets up an offer by hand: the bubble is a child of the building, the building is the one
    // offered, and the bubble is filed under its place. Removal for another place, 0,1, must leave
    // it alone.
    chances.offeredBuilding = building;
    chances.buildingBubbles[BVChanceAdBoostModel::placeOf(0, 0)] = bubble;
    std::vector<int> finished;
    listeners.on(N_UI_INSTANT_FINISH_MACHINE_AD, [&](int id) { finished.push_back(id); });

    chances.removeBuildingAdBubble(0, 1);
    game.run("expect nodes VWAdBubble");
    // Both rounds show the offer and play an ad, yet the finish is announced once for the two.
    for (int tap = 0; tap < 2; ++tap) {
        chances.onClickBuildingBubble();
        game.run("wait 0.5\nexpect nodes not VWAdBubble\nexpect texts 看广告加快建设描述\ntap-text 看广告按钮");
        watchToTheEnd();
    }
    EXPECT_THAT(finished, testing::ElementsAre(machine->id));
}

TEST(DailyCounts, StartAfreshOnNewYearsDay) {
    const support::Sandbox sandbox;
    // Midnight UTC at the start of 2026: one second earlier is another day, while 86399 seconds
    // later is still the same one.
    constexpr std::time_t kNewYear = 1767225600;
    EXPECT_TRUE(isNewDay(kNewYear - 1, kNewYear));
    EXPECT_FALSE(isNewDay(kNewYear, kNewYear + kDay - 1));
}

}  // namespace
