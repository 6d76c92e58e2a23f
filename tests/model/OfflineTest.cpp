/*
 * Checks what the model pays and changes for the time a player was away. Each test sets up a small
 * restaurant, moves the saved timestamp back or the game clock on, lets calcOfflineEarns settle
 * the gap and reads the figures left in model.offline. Several tests restart afterwards, so they
 * judge what was stored and not just what is in memory. The estimate of calcFutureOfflineEarns is
 * held against the same figures.
 */
#include "core/events/RestaurantEvents.h"
#include "features/BVTimeModel.h"
#include "tests/model/SmallRestaurant.h"

class Offline : public SmallRestaurant {
protected:
    static constexpr int kThreeHours = 3 * 3600;

    Offline() {
        addMachine(0, 1001);
        listenTo(N_MODEL_OFFLINE_PROFILE);
    }

    // Moves the last saved moment back and leaves the clock alone, so times a test has set
    // relative to now() keep their meaning.
    bool comeBackAfter(int seconds) {
        model.realTimestamp = now() - seconds;
        return model.calcOfflineEarns();
    }

    // The time model takes its ticks from the ext record, so the value is written first and then
    // read in. The parameter has 64 bits because the tests go past 2038.
    void setClock(std::int64_t time) {
        model.setExtValue(ext::kGameClock, "ticks", time);
        BVTimeModel::getInstance()->setLocalTimeTicksFromHardDrive();
    }
};

TEST_F(Offline, ThreeHoursEarn300AndOneLevel) {
    addCustomer(1001);
    EXPECT_EQ(model.calcFutureOfflineEarns(0), 0);
    // Two hours at most are paid, which is 60 meals at 5 each; the 2038 test gets the same 300
    // from an absence of exactly two hours.
    EXPECT_EQ(model.calcFutureOfflineEarns(kThreeHours), 300);
    EXPECT_EQ(cashSpentOn([&] { comeBackAfter(kThreeHours); }), 0) << "the report pays it out";
    EXPECT_EQ(model.offline.offlineIncome, 300);
    EXPECT_EQ(model.offline.offlineGrown, 1);
    EXPECT_EQ(heard.size(), 1);

    restart();
    EXPECT_EQ(std::pair(model.customers[0]->detailedId, model.customers[0]->exp), std::pair(1002, 0));
    EXPECT_TRUE(model.hasCustomerUnlocked(1002));
    EXPECT_FALSE(model.calcOfflineEarns()) << "an absence is settled once";
}

TEST_F(Offline, TheLobbyManagerMakesIt400) {
    addCustomer(1001);
    model.activeNpc("lobbymanager");
    comeBackAfter(kThreeHours);
    EXPECT_EQ(model.offline.offlineIncome, 400);
    // The manager adds a third, 100 on 300, and the base income leaves that share out.
    EXPECT_EQ(model.offline.offlineBaseIncome, 300);
}

TEST_F(Offline, Under75SecondsOnlyMarksTheFullGrown) {
    BVCustomerVO* customer = addCustomer(4005);
    EXPECT_FALSE(comeBackAfter(74));
    customer->exp = 12;
    // With experience 12 the customer is full grown, and marking it is enough for a true result
    // although no report goes out. At 75 seconds, the limit itself, the report is sent.
    EXPECT_TRUE(comeBackAfter(74));
    EXPECT_TRUE(customer->exploding);
    EXPECT_THAT(heard, testing::IsEmpty());
    comeBackAfter(75);
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(Offline, SaucesAreUsedAndMadeAndRecruitsArrive) {
    addLines(1);
    addMachine(1, 2001);
    addMachine(kSauceLineX, 100001)->productionStart = now() - 350;
    model.machineSetup(0, 1, 3001)->buildStartTimeStamp = now() - 3600;
    addCustomer(2001);
    model.loadCustomerResList();
    model.addSauceToWareHouse("SzeChuanSauce_04", 12);
    model.addSauceToWareHouse("waterSauce_04", 50);
    for (const SauceStackVO& stack : model.wareHouse.stacks) model.putSauceOnLine(stack.uniqueID, 0);

    comeBackAfter(kThreeHours);
    EXPECT_EQ(model.offline.offlineIncome, 40 * 5) << "40 meals over two lines";
    EXPECT_EQ(model.offline.offlineSaucesUsed, 12 + 20);
    EXPECT_EQ(model.offline.offlineSaucesMade, 3);
    EXPECT_EQ(model.offline.offlineMachinesDone, 1);
    EXPECT_EQ(model.offline.offlineRecruits, 6);
    restart();
    EXPECT_EQ(model.getCustomerNum(), 7);
    EXPECT_EQ(model.getLine(0)->sauces.size(), 1);
}

TEST_F(Offline, TheEstimateForetellsTheCuresAndChangesNothing) {
    const std::vector carts{addCart(1001), addCart(2001)};
    for (int i = 0; i < 3; ++i) {
        BVCustomerVO* patient = addCustomer(1001);
        patient->sickType = 4;
        if (i < 2) model.recordCustomerGoToHospital(patient->id);
    }
    const auto saved = model.getEncodedSqlite();
    // The estimate runs twice because a first run that left patients in the carts or used anything
    // up would change the second result.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(model.calcFutureOfflineEarns(kThreeHours), 70 + 40);
    for (const BVMedicalCartVO* cart : carts) EXPECT_THAT(cart->patients, testing::IsEmpty());
    EXPECT_EQ(model.getEncodedSqlite(), saved);

    comeBackAfter(kThreeHours);
    EXPECT_EQ(model.offline.offlineIncome, 70 + 40);
    EXPECT_EQ(model.offline.offlineCured, 2);
    restart();
    EXPECT_EQ(model.customers[0]->sickType, BVCustomerVO::kCured);
}

// The clock passes 2^31 seconds on 19 January 2038.
TEST_F(Offline, AGamePlayedFrom2038Into2040EarnsAndKeepsItsTimes) {
    // 2^31 is 2147483648, only 3648 seconds after this moment, so the two-hour absence begins
    // before the limit and ends beyond it.
    constexpr std::int64_t kBefore2038 = 2147480000;
    constexpr std::int64_t k2040 = 2208988800;
    constexpr int kTwoHours = 2 * 3600;
    addCustomer(1001);
    setClock(kBefore2038);
    model.saveRestaurantData(true);

    setClock(kBefore2038 + kTwoHours);
    restart();
    EXPECT_EQ(model.realTimestamp, kBefore2038);
    // The argument is added to the time already gone since the last save, so 0 still gives the
    // income of two hours here.
    EXPECT_EQ(model.calcFutureOfflineEarns(0), 300);
    ASSERT_TRUE(model.calcOfflineEarns());
    EXPECT_EQ(model.offline.offlineIncome, 300);
    restart();
    EXPECT_EQ(model.realTimestamp, kBefore2038 + kTwoHours);
    EXPECT_FALSE(model.calcOfflineEarns()) << "an absence is settled once";

    // Times kept in ext records and in the tables' rows.
    model.adBoostService(0);
    makeRich();
    const int building = model.machineSetup(0, 1, 3001)->id;
    restart();
    EXPECT_TRUE(model.isAdBoostService(0));
    EXPECT_EQ(model.getMachineById(building)->buildStartTimeStamp, kBefore2038 + kTwoHours);

    setClock(k2040);
    EXPECT_FALSE(model.isAdBoostService(0));
    // Two hours count, the longest absence: sixty meals for each customer, the recruits of the last one among them.
    std::int64_t meals = 0;
    // Summed before the settlement, which can raise customers to a level with another price.
    for (const BVCustomerVO* customer : model.customers) meals += 60 * customer->getOrderEarn();
    ASSERT_TRUE(model.calcOfflineEarns());
    EXPECT_EQ(model.offline.offlineIncome, meals);
    EXPECT_EQ(model.offline.offlineMachinesDone, 1);
    restart();
    EXPECT_EQ(model.realTimestamp, k2040);
    EXPECT_EQ(model.getExtData(ext::kGameClock)->getValFor("ticks"), k2040);
}
