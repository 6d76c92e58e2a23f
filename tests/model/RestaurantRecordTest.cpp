// The restaurant's record and the small features that live in ext records: levels, decorations, missions, staff,
// advertisements, the machine exchange, and the limits on minors.
#include "core/Events.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "core/events/CustomerEvents.h"
#include "core/events/FeatureEvents.h"
#include "core/events/RestaurantEvents.h"
#include "engine/scene/Scheduler.h"
#include "features/BVTimeModel.h"
#include "model/BVDailyRewardVO.h"
#include "model/BVLineVO.h"
#include "tests/model/SaveFixture.h"

namespace {

using support::kStartTime;
using testing::Contains;
using testing::ElementsAre;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class RestaurantRecord : public SaveFixture {
protected:
    // The tables of kinds and prices come first, then the save is read, and the clock is set last
    // so that every test begins at noon on 2 June 2025.
    RestaurantRecord() {
        model.loadDetailedData();
        restart();
        setClock(kStartTime);
    }

    // Reads the save again and rebuilds the customers, lines and machines from their rows, so what
    // a test finds afterwards was really stored.
    void restart() {
        reload();
        model.loadCustomerList();
        model.loadLineSlots();
        model.loadMachineList();
    }

    void setClock(int time) {
        model.setExtValue(ext::kGameClock, "ticks", time);
        BVTimeModel::getInstance()->setLocalTimeTicksFromHardDrive();
    }

    // The slots go on from one line to the next.
    BVFoodMachineVO* placeMachine(int detailedId, int slot, int buildStart = 0) {
        const int id = model.insertRow("foodmachine", {{"detailedId", detailedId},
                                                       {"lineX", slot / kSlotsPerLine},
                                                       {"slotY", slot % kSlotsPerLine},
                                                       {"buildStartTimeStamp", buildStart}});
        model.loadMachineList();
        return model.getMachineById(id);
    }

    BVCustomerVO* placeCustomer(int detailedId, int vipType = vip::kNone) {
        const int id = model.insertRow("customer", {{"detailedId", detailedId}, {"vipType", vipType}});
        model.loadCustomerList();
        return model.getCustomerById(id);
    }

    // Born at noon on 2 June, so that today is the birthday.
    void setAge(int years) {
        // tm_year counts from 1900 and tm_mon from 0, so 125 is 2025 and 5 is June; an age of 17
        // gives a birth in 2008.
        std::tm born{.tm_hour = 12, .tm_mday = 2, .tm_mon = 5, .tm_year = 125 - years};
        model.setSaveRealNameBirthDay(timegm(&born));
    }

    // The first check anchors the windows and the next one moves them on, each clearing the counters.
    void startPlayWindows() {
        platform.texts["getPlatformName"] = "huawei";
        model.checkIfNeedRefreshTimeStartPoints();
        setClock(kStartTime + 1);
        model.checkIfNeedRefreshTimeStartPoints();
    }

    Listeners listeners;
};

TEST_F(RestaurantRecord, TheRowIsNeverMoreThanASecondBehind) {
    model.startDirtySave();
    // Started twice on purpose: a second timer would count each second double and give a play time
    // of 6.
    model.startDirtySave();
    // More than 32 bits can hold, so both the field and its column must be wider.
    model.setCash(5'000'000'000);
    model.setRenqi(7);
    // No save is called for here; the running timer alone must have written the row before the
    // restart.
    support::wait(3.1);
    EXPECT_EQ(model.getPlayTime(), 3);

    restart();
    EXPECT_EQ(model.cash, 5'000'000'000);
    EXPECT_EQ(model.renqi, 7);
    EXPECT_EQ(model.getGameLengthForSecond(), 3);
    EXPECT_NEAR(model.realTimestamp, kStartTime + 3, 1);
}

TEST_F(RestaurantRecord, OnlyRealIncomeEntersTheLastEightMinutes) {
    int changes = 0;
    listeners.on(N_MODEL_CASH_CHANGED, [&] { ++changes; });
    model.startRefreshIncomStatistics();
    for (int minute = 1; minute <= 9; ++minute) {
        DropVO coin{.amount = minute};
        // The coin differs from minute to minute, so the history shows which minutes it kept. The
        // tip reaches the cash but must stay out of the history.
        DropVO tip{.amount = 100, .accountantTip = true};
        emit(N_UI_COIN_FLY_COMPLETE, &coin);
        emit(N_UI_COIN_FLY_COMPLETE, &tip);
        model.setCash(model.cash - 100);
        // A negative balance is refused without an event, which leaves three changes a minute, 27
        // in nine minutes.
        model.setCash(-1);
        model.refreshIncomeHistory();
    }
    // Each refresh closes a minute and opens an empty one. After nine of them the eight places
    // hold the seven last finished minutes, 3 to 9, and the new one at 0.
    EXPECT_THAT(model.getIncomeHistory(), ElementsAre(3, 4, 5, 6, 7, 8, 9, 0));
    // The coins add up to 45 over the starting 30000, since every tip of 100 is taken away again.
    EXPECT_EQ(model.cash, 30045);
    EXPECT_EQ(changes, 27);
}

TEST_F(RestaurantRecord, FinishingEarlyStoresTheFinishWithItsCharge) {
    const int duration = model.tables.machineKind(1004)->buildDuration;
    // The start is set so that 121 seconds of building remain, just over two minutes.
    const int paid = placeMachine(1004, 0, kStartTime + 121 - duration)->id;
    const int watched = placeMachine(2002, 1, kStartTime)->id;
    const int confirmed = placeMachine(1001, 2)->id;
    emit(N_UI_INSTANT_FINISH_MACHINE, paid);
    // The repeated request finds the machine finished and must not charge again.
    emit(N_UI_INSTANT_FINISH_MACHINE, paid);
    // A machine that is not being built and the unknown id 99 must both be passed over.
    for (const int id : {watched, confirmed, 99}) emit(N_UI_INSTANT_FINISH_MACHINE_AD, id);
    for (const int lineX : {0, 5}) emit(N_UI_CONFIRM_FINISH_LINE, lineX);

    restart();
    EXPECT_EQ(model.renqi, 28);
    // A start time of 1 lies so far back that the building counts as done but still waits to be
    // confirmed; 0 is the state after confirmation. The machine that was complete from the
    // beginning must stay at 0.
    EXPECT_EQ(model.getMachineById(paid)->buildStartTimeStamp, 1);
    EXPECT_EQ(model.getMachineById(watched)->buildStartTimeStamp, 1);
    EXPECT_EQ(model.getMachineById(confirmed)->buildStartTimeStamp, 0);
    EXPECT_EQ(model.getLine(0)->buildStartTimeStamp, 0);
}

TEST_F(RestaurantRecord, AnUpgradeNeedsItsConditionsAndItsPriceAndForgetsTheVariants) {
    model.tables.levels[1] = {.id = 1, .conditionNumMachine = 4, .buildPrice = 12000};
    model.decoSetMutant(3, 7, "vase", 2);
    BVFoodMachineVO* machine = placeMachine(1004, 0, kStartTime);
    emit(N_UI_UPGRADE_COMMIT);
    // A machine of level 4 still under construction counts as 3, so the progress is 3 of 4.
    // Confirming it below meets the condition.
    EXPECT_FLOAT_EQ(model.upgradeSituation.ratio, 0.75f);
    EXPECT_EQ(model.upgradeSituation.text, tr("lr_upgrade_progress_1", 4));

    model.machineFinishConfirm(machine);
    // One short of the price: the level and the decoration's variant must both stay as they were.
    model.setCash(11999);
    emit(N_UI_UPGRADE_COMMIT);
    EXPECT_EQ(model.level, 1);
    EXPECT_EQ(model.decoGetMutant(3, 7, "vase"), 2);

    model.setCash(12000);
    emit(N_UI_UPGRADE_COMMIT);
    EXPECT_THAT(platform.take(), Contains(testing::StartsWith("logEvent(restaurant_level_3,")));
    restart();
    EXPECT_EQ(model.level, 2);
    EXPECT_EQ(model.cash, 0);
    // A successful upgrade clears the stored variants, and 0 is the answer for none.
    EXPECT_EQ(model.decoGetMutant(3, 7, "vase"), 0);

    model.tables.levels[2] = {.id = 2, .conditionCustomerType = 2, .conditionCustomerNum = 10};
    placeCustomer(1001);
    EXPECT_FALSE(model.canUpgradeRestaurant());
    EXPECT_FLOAT_EQ(model.upgradeSituation.ratio, 0.5f);
    EXPECT_EQ(model.upgradeSituation.text, tr("lr_upgrade_progress_1", 10));

    // A row without conditions marks the end of the levels, so the answer is no, with the text for
    // the highest level.
    model.tables.levels[2] = {.id = 2};
    EXPECT_FALSE(model.canUpgradeRestaurant());
    EXPECT_EQ(model.upgradeSituation.text, tr("店已经升到顶级了"));
}

TEST_F(RestaurantRecord, DecorationDiscountsAddUpForCashOnly) {
    model.tables.decorationPrices["vase"][1] = {"vase", 1, 1000, 19};
    model.activeNpc("secretary");
    placeCustomer(1001, vip::kCheaperDecorations);
    // The two discounts are added before they are applied, 55 percent together, which takes 1000
    // down to 450.
    EXPECT_EQ(model.getDecorationPriceCash("vase", 1), 450);
    EXPECT_TRUE(model.decoBuy("vase", 1, true));
    EXPECT_FALSE(model.decoBuy("vase", 2, false));
    model.replaceFloor(2);

    restart();
    EXPECT_EQ(model.renqi, 20);
    EXPECT_TRUE(model.isDecoBought("vase", 1));
    EXPECT_FALSE(model.isDecoBought("vase", 2));
    EXPECT_EQ(model.getCurrentFloorFileName(), "iso-floor2.png");
    EXPECT_EQ(model.getCurrentFloorVO()->getResIdFormat(), "floorSet_m02_f%02d");
}

TEST_F(RestaurantRecord, AMissionPaysOnceAndTheNextComesWithTheHour) {
    std::vector<int> rewards;
    listeners.on(N_MODEL_MISSION_COMPLETE, [&](int renqi) { rewards.push_back(renqi); });
    model.loadMission();
    model.setExtValue(ext::kMission, "type", BVMissionVO::kHelpDigest);
    // The type is changed in the record and read again, so the test does not depend on which
    // mission was drawn first.
    model.loadMission();

    // This event belongs to another type of mission and must not count, which is why the status
    // below says 1 of 3.
    emit(N_CHECKOUT_ORDERED_WITH_SPEEDUP, model.getLine(0));
    model.advanceMission(BVMissionVO::kHelpDigest);
    EXPECT_EQ(model.missionFetchStatus(), tr("为顾客助消化%d/%d次", 1, 3));
    model.advanceMission(BVMissionVO::kHelpDigest);
    model.advanceMission(BVMissionVO::kHelpDigest);

    // Thirty seconds before the hour the remaining wait is rounded up to one minute. The first
    // status after completion tells of the reward, the second only of the wait, and the reward
    // event has come once.
    setClock(kStartTime + kHour - 30);
    EXPECT_EQ(model.missionFetchStatus(), tr("任务完成，这是你的奖励"));
    EXPECT_EQ(model.missionFetchStatus(), tr("暂时没有任务,%d分钟", 1));
    EXPECT_THAT(rewards, ElementsAre(5));
    setClock(kStartTime + kHour);
    EXPECT_EQ(model.missionRefresh(), 0);
    EXPECT_TRUE(model.mission.active);
}

TEST_F(RestaurantRecord, ACustomerAtLoadUnlocksItsLowerLevels) {
    placeCustomer(3003);
    model.loadCustomerUnlocked();
    for (const int id : {3000, 3001, 3002, 3003, 3004}) {
        // Levels below the customer's own within the same kind are unlocked, 3001 to 3003; the
        // number before them and the next level are not.
        EXPECT_EQ(model.hasCustomerUnlocked(id), id >= 3001 && id <= 3003) << id;
    }
}

TEST_F(RestaurantRecord, TrialsAndBoostsRunOutOnTheSecond) {
    EXPECT_TRUE(model.haveNpcTryChance("chef"));
    model.tryNpc("chef");
    model.tryNpc("scientist");
    // Buying a member of staff during the trial makes it permanent, so it outlasts the day while
    // the chef leaves.
    model.activeNpc("scientist");
    model.adBoostService(0);
    restart();

    setClock(kStartTime + 120);
    // A boost still holds at 120 seconds and is gone at 121.
    EXPECT_TRUE(model.isAdBoostService(0));
    EXPECT_FALSE(model.isAdBoostService(1));
    setClock(kStartTime + 121);
    EXPECT_FALSE(model.isAdBoostService(0));

    setClock(kStartTime + kDay - 1);
    EXPECT_TRUE(model.doesOwnNpc("chef") && model.isNpcTryingOnly("chef"));
    EXPECT_FALSE(model.isNpcTryingOnly("scientist"));
    // A trial lasts one second less than a boost's rule would give: at exactly one day it is over,
    // and the chance to try is used up.
    setClock(kStartTime + kDay);
    EXPECT_FALSE(model.doesOwnNpc("chef") || model.haveNpcTryChance("chef"));
    EXPECT_TRUE(model.doesOwnNpc("scientist"));
}

TEST_F(RestaurantRecord, AdvertisementCountsStartAgainAtMidnight) {
    model.configAdPlayLimitTable();
    EXPECT_FALSE(model.isAdUnderPlayLimits("unknown"));
    for (int play = 0; play < 3; ++play) {
        EXPECT_TRUE(model.isAdUnderPlayLimits("ad_try_dec_video"));
        model.increaseAdPlayTime("ad_try_dec_video");
    }
    // The clock starts at noon, so twelve hours later is midnight. One second before it the three
    // plays of the day still block a fourth.
    setClock(kStartTime + 12 * kHour - 1);
    EXPECT_FALSE(model.isAdUnderPlayLimits("ad_try_dec_video"));
    EXPECT_EQ(model.getNextDay(), 20250603);
    setClock(kStartTime + 12 * kHour);
    EXPECT_TRUE(model.isAdUnderPlayLimits("ad_try_dec_video"));
}

TEST_F(RestaurantRecord, TheTVManPaysByTheLastStepReached) {
    // Steps are at 1 and 3 plays. Before the first the reward is 0, after two plays it is still
    // 100 with one to go, and beyond the last step it stays at 200 with nothing left to reach.
    model.tables.tvManRewards = {{1, 100}, {3, 200}};
    for (const auto& [reward, rest] : {std::pair{0, 1}, {100, 2}, {100, 1}, {200, 0}, {200, 0}}) {
        EXPECT_EQ(model.getTVManNextReward(), reward);
        EXPECT_EQ(model.getRestTimesToNextLevel(), rest);
        model.onTVManPlayed();
    }
}

TEST_F(RestaurantRecord, TheCatalogueSellsFifteenProducts) {
    const BVGameModel::IapInfo slot = model.getIapInfoByName("com.zenvoro.quillmoor.bwslot2");
    // Indices run from 0 to 14 for the fifteen products, and both ends are looked up.
    EXPECT_EQ(std::tie(slot.index, slot.kind, slot.displayPrice), std::tuple(14, "non-consumable", "￥12"));
    EXPECT_EQ(model.getIapInfoByName("com.zenvoro.quillmoor.oil4").index, 0);
    EXPECT_EQ(model.loadIapConfig().size(), 15u);
}

TEST_F(RestaurantRecord, ExchangingCostsATenthOfEveryMachineThatMoves) {
    const int firstId = placeMachine(1001, 0)->id;
    const BVFoodMachineVO* second = placeMachine(2001, 1);
    // Fetched again by id, because placing the second machine loaded the list anew.
    const BVFoodMachineVO* first = model.getMachineById(firstId);
    // Each price is divided on its own, so the fraction is dropped twice and not once from the
    // sum.
    const int price = first->detailed->buildPrice / 10 + second->detailed->buildPrice / 10;
    model.startExchanging();
    model.exchangeMachinePosition(first, second);
    // Swapping back puts both machines where they began, and only machines that end in another
    // slot are charged.
    model.exchangeMachinePosition(second, first);
    EXPECT_EQ(model.calcExchangingPrice(), 0);

    model.exchangeMachinePosition(first, second);
    model.setCash(price - 1);
    // A refused exchange moves nothing but stays pending, so it goes through below once the cash
    // is there, without another swap.
    EXPECT_FALSE(model.applyExchanging());
    EXPECT_EQ(first->slotY, 0);
    model.setCash(price);
    EXPECT_TRUE(model.applyExchanging());
    EXPECT_EQ(model.getMachineBySlotId(0, 0), second);
    EXPECT_THAT(model.getLine(0)->foods, ElementsAre(2001, 1001));

    restart();
    EXPECT_EQ(model.cash, 0);
    EXPECT_EQ(model.getMachineBySlotId(0, 1)->id, firstId);
}

TEST_F(RestaurantRecord, AGuestHasAnHourInFifteenDays) {
    std::vector<int> secondsLeft;
    listeners.on(N_MODEL_REAL_TIME_UPDATE, [&](int seconds) { secondsLeft.push_back(seconds); });
    startPlayWindows();
    model.setWeeklyPlayTime(3600);
    // The check reports 3600 less the seconds played and then counts one more. At 3600 it reports
    // 0 and the limit is not hit yet; the next one reports -1 and it is.
    model.checkIfHitPlayTimeLimit();
    EXPECT_FALSE(model.ifHit15DaysRistriction());
    model.checkIfHitPlayTimeLimit();
    EXPECT_TRUE(model.ifHit15DaysRistriction());

    // At 15 days after the start the old window still runs and the report goes on to -2; one
    // second later the window is new and the full hour is back.
    for (const int time : {kStartTime + 15 * kDay, kStartTime + 15 * kDay + 1}) {
        setClock(time);
        model.checkIfHitPlayTimeLimit();
    }
    EXPECT_THAT(secondsLeft, ElementsAre(0, -1, -2, 3600));
}

TEST_F(RestaurantRecord, AMinorsSecondsCountUntilTheLimitOrTheCurfew) {
    startPlayWindows();
    const struct {
        int age, secondsAfterNoon, played, counted;
    } cases[] = {{17, 10 * kHour - 1, 100, 101},
                 {17, 10 * kHour, 100, 100},
                 {17, 20 * kHour - 1, 100, 100},
                 {17, 20 * kHour, 100, 101},
                 {15, 5, 5400, 5401},
                 {15, 5, 5401, 5401},
                 {18, 5, 100, 100}};
    for (const auto& [age, secondsAfterNoon, played, counted] : cases) {
        setAge(age);
        setClock(kStartTime + secondsAfterNoon);
        model.setDailyPlayTime(played);
        model.checkIfHitPlayTimeLimit();
        EXPECT_EQ(model.getDailyPlayTime(), counted) << age << " years, " << secondsAfterNoon << " s after noon";
    }
    // The last case set the age to 18 with the birthday on the starting day, so one day earlier
    // the answer must be 17.
    setClock(kStartTime - kDay);
    EXPECT_EQ(model.getAge(), 17);
}

TEST_F(RestaurantRecord, SpendingIsLimitedByAge) {
    startPlayWindows();
    // No birthday is stored yet, and without one every price is answered with -1.
    EXPECT_EQ(model.askForPayment(6), -1);
    const struct {
        int age, paid, price, answer;
    } cases[] = {{7, 0, 1, -4},     {8, 200, 50, 0},  {15, 0, 51, -3},  {15, 201, 51, -2},
                 {16, 400, 100, 0}, {17, 0, 101, -3}, {17, 401, 6, -2}, {18, 9999, 1000, 0}};
    for (const auto& [age, paid, price, answer] : cases) {
        setAge(age);
        model.setPaymentValue(paid);
        EXPECT_EQ(model.askForPayment(price), answer) << age << " years, " << paid << " paid, price " << price;
    }
    model.cleanLocalPaymentValue();
    model.addPaymentValue(6);
    EXPECT_EQ(model.getPaymentValue(), 6);
    setClock(kStartTime + 30 * kDay);
    model.checkIfNeedRefreshTimeStartPoints();
    EXPECT_EQ(model.getPaymentValue(), 0);
}

TEST_F(RestaurantRecord, ThePopulationMilestoneOnlyRises) {
    model.insertRow("line", {{"lineX", 1}, {"numSlots", kSlotsPerLine}});
    model.loadLineSlots();
    const auto milestoneWith = [this](int machines) {
        // Every call starts from an empty table, so the number of machines can also fall between
        // two calls.
        model.deleteAllRows("foodmachine");
        for (int slot = 0; slot < machines; ++slot) placeMachine(1001, slot);
        model.recordPopulationLimit();
        return model.getExtValue(ext::kPopulation, "population");
    };
    // Going from nine machines back to two must leave the milestone at 30.
    for (const auto& [machines, milestone] : {std::pair{1, 0}, {9, 30}, {2, 30}, {10, 50}}) {
        EXPECT_EQ(milestoneWith(machines), milestone) << machines;
    }
}

TEST_F(RestaurantRecord, AStartBringsThreeHintsAndNoHintComesAFifthTime) {
    const auto hintsShownBy = [this](double seconds) {
        stage::scheduler().advance(static_cast<float>(seconds));
        int shown = 0;
        // The record keeps how often each hint was shown, so the sum is the number shown so far.
        for (const auto& [key, times] : model.getExtData(ext::kLittleHints)->values()) shown += times;
        return shown;
    };
    model.startCheckIfNeedsToShowLittleHints();
    // The first hint comes after a minute, at 61 seconds in this run, and later ones within ten
    // minutes each. After the third no more follow until the next start.
    for (const auto& [seconds, shown] : {std::pair{0, 0}, {59, 0}, {2, 1}, {600, 2}, {600, 3}, {600, 3}}) {
        EXPECT_EQ(hintsShownBy(seconds), shown);
    }

    // All six hints stand at four showings, 24 in total. The new start allows three more, so an
    // unchanged sum can only come from the limit for each hint.
    for (int hint = 0; hint < 6; ++hint) model.setExtValue(ext::kLittleHints, std::to_string(hint) + "_key", 4);
    model.startCheckIfNeedsToShowLittleHints();
    for (const int seconds : {0, 61}) EXPECT_EQ(hintsShownBy(seconds), 24);
}

TEST(BuffFactory, FactorsMultiplyAndNonsenseIsIgnored) {
    BVBuffFactory buffs;
    // 0 and -2 are dropped, since a factor of 0 would wipe out the product; 1.2 times 1.2 remains.
    // A name without factors gives 1, which changes no price.
    for (const float factor : {1.2f, 0.0f, -2.0f, 1.2f}) buffs.addFactor("price", factor);
    EXPECT_FLOAT_EQ(buffs.getFactor("price"), 1.44f);
    EXPECT_EQ(buffs.getFactor("other"), 1.0f);
}

TEST(DailyReward, KeepsTheValuesOfItsCreation) {
    int amounts[] = {5, 10};
    bool claimed[] = {true, false};
    const auto cycle = BVDailyRewardVO::create(2, amounts, claimed, 1);
    // The caller's arrays are changed after creation to show that the cycle holds its own copies.
    amounts[1] = 0;
    claimed[0] = false;
    EXPECT_EQ(cycle.getLen(), 2);
    EXPECT_EQ(cycle.getAmount(1), 10);
    EXPECT_TRUE(cycle.getStatus(0));
}

}  // namespace
