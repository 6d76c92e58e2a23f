/*
 * Follows the model's customers through choosing lines, visiting, gaining experience, being sold
 * and falling sick. The tests act directly on the model of a small restaurant, set counters such
 * as a line's `incoming` by hand, and then compare state, money spent and the notifications heard.
 * Several call restart() and look again, which shows what was stored and not merely held in
 * memory. The last test needs no restaurant and works on the seats alone.
 */
#include <limits>

#include "core/events/CustomerEvents.h"
#include "tests/model/SmallRestaurant.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Customers : public SmallRestaurant {
protected:
    Customers() { addMachine(0, 1001); }

    // Reduces the chosen lines to their numbers, in the order of the route.
    std::vector<int> bestFit(const std::vector<int>& foods) const {
        std::vector<int> route;
        for (const BVLineVO* line : model.bestFitLinesFor(foods)) route.push_back(line->lineX);
        return route;
    }
};

TEST_F(Customers, TakeTheLeastBusyCombinationThatServesAllTheirFoods) {
    addLines(2);
    addMachine(0, 2001);
    addMachine(1, 1002);
    addMachine(2, 2001);
    EXPECT_THAT(bestFit({1001, 2001}), ElementsAre(0));
    EXPECT_THAT(bestFit({1002, 2001}), ElementsAre(0, 1));
    EXPECT_THAT(bestFit({1003}), IsEmpty());
    // Nothing makes 0 or 3001, yet the customer still comes for 1001; the route is empty only when
    // none of the foods can be had, as with 1003.
    EXPECT_THAT(bestFit({1001, 0, 3001}), ElementsAre(0));

    model.getLine(0)->incoming = 2;
    model.getLine(1)->incoming = 1;
    EXPECT_THAT(bestFit({1001}), ElementsAre(1));
    EXPECT_THAT(bestFit({1001, 2001}), ElementsAre(1, 2));
}

TEST_F(Customers, OneLineAttractsAKindOnlyWithAllItsFoods) {
    BVDetailedCustomerVO kind;
    kind.reqs = {1002};
    model.getLine(0)->incoming = 3;
    // Without the food the score is just the load taken off, 0 - 3; with all foods it is 100 - 3 =
    // 97.
    EXPECT_EQ(model.scoreOfLineFor(model.getLine(0), &kind).value, -3);
    EXPECT_TRUE(model.canAttractDCustomerWithMachineUpgrade(&kind, 0, 0));
    EXPECT_FALSE(model.canAttractDCustomer(&kind, 0));
    kind.reqs = {1001};
    EXPECT_EQ(model.scoreOfLineFor(model.getLine(0), &kind).value, 97);
    EXPECT_FALSE(model.canAttractDCustomer(&kind, 5));
}

TEST_F(Customers, AVisitRunsFromTheBoothToTheSeat) {
    BVCustomerVO* customer = addCustomer(1001);
    BVCustomerVO* unserved = addCustomer(2001);
    BVLineVO* line = model.getLine(0);
    model.activeNpc("chef");
    listenTo(N_MODEL_CUSTOMER_SPAWN, N_MODEL_CUSTOMER_ANGRY, N_MODEL_CUSTOMER_SHOPPING, N_MODEL_CUSTOMER_QUEUE,
             N_CUSTOMER_FULL, N_MODEL_CUSTOMER_EXPCHANGED);
    // Five ticks for two waiting customers bring two spawn notifications, so the surplus ticks do
    // nothing.
    for (int tick = 0; tick < 5; ++tick) model.customerSpawn();
    // Nobody makes 2001, so this customer turns angry instead of shopping.
    model.customerBeginShopping(unserved);
    model.customerBeginShopping(customer);
    EXPECT_THAT(customer->foodNames, ElementsAre("toast"));
    // No walk to the line is played here, so the count is set by hand for the visit to bring back
    // to 0.
    line->incoming = 1;
    model.customerGotoQueue(customer);
    EXPECT_THAT(line->queue, ElementsAre(customer));
    model.customerPay(customer);
    EXPECT_THAT(line->queue, IsEmpty());
    EXPECT_EQ(line->incoming, 0);
    model.customerGotDiningArea(customer);
    EXPECT_THAT(customer->route, IsEmpty());
    EXPECT_THAT(heard, ElementsAre("N_MODEL_CUSTOMER_SPAWN", "N_MODEL_CUSTOMER_SPAWN", "N_MODEL_CUSTOMER_ANGRY",
                                   "N_MODEL_CUSTOMER_SHOPPING", "N_MODEL_CUSTOMER_QUEUE", "N_CUSTOMER_FULL",
                                   "N_MODEL_CUSTOMER_EXPCHANGED"));
    restart();
    EXPECT_EQ(model.customers[0]->exp, 2);
    EXPECT_EQ(model.customers[0]->mood, CustomerMood::Fed);
    EXPECT_EQ(model.customers[1]->mood, CustomerMood::Angry);
}

TEST_F(Customers, ExperienceCarriesOverLevelsAndEndsInOneExplosion) {
    BVCustomerVO* customer = addCustomer(1001);
    addCustomer(2001, vip::kMoreExperience);
    listenTo(N_MODEL_CUSTOMER_UPGRADED, N_MODEL_CUSTOMER_EXPCHANGED, N_MODEL_CUSTOMER_EXPLODE1);
    // A gain of 4 on top of 8 passes two levels in one call, from 1001 to 1003 with 1 left over.
    // That gives a single upgrade notification, and the level skipped on the way still counts as
    // unlocked.
    customer->exp = 8;
    customer->expGain = 4;
    model.customerAddExp(customer);
    restart();
    // restart() loads the customers afresh, so the earlier pointer is replaced.
    customer = model.customers[0];
    EXPECT_EQ(std::pair(customer->detailedId, customer->exp), std::pair(1003, 1));
    EXPECT_TRUE(model.hasCustomerUnlocked(1002));

    customer->expGain = 3;
    EXPECT_TRUE(model.customerAddExp(customer));
    // The first call made the customer explode, so a second must report false and send nothing.
    EXPECT_FALSE(model.customerAddExp(customer));
    EXPECT_THAT(heard, ElementsAre("N_MODEL_CUSTOMER_UPGRADED", "N_MODEL_CUSTOMER_EXPLODE1"));
    EXPECT_EQ(model.getExtValue(ext::kCustomerStats, "customer_income_total"), 10 * 5 + 2 * 6);
    restart();
    EXPECT_EQ(model.getCustomerNum(), 1);
}

TEST_F(Customers, SellPricesRoundUpInSinglePrecision) {
    addCustomer(1001, vip::kBetterSellPrice);
    EXPECT_EQ(model.buffedCustomerSellPrice(100), 110);
    model.activeNpc("harvester");
    // An exact factor that rounds 20 up to 32 is at most 1.6 and would give 100 no more than 160.
    // The 161 comes from single precision followed by rounding up, so changing the type or the
    // order of the arithmetic would change prices.
    EXPECT_EQ(model.buffedCustomerSellPrice(100), 161);
    EXPECT_EQ(model.buffedCustomerSellPrice(20), 32);
    EXPECT_EQ(model.buffedCustomerHarvest(25), 38);
}

TEST_F(Customers, AreSoldOnceAndNeverOutOfAQueueOrTheHospital) {
    BVCustomerVO* customer = addCustomer(1001);
    const auto sellInEveryWay = [&] {
        model.customerSell(customer);
        model.customerSellInPopulation(customer);
        model.customerSickSell(customer);
    };
    model.customerBeginShopping(customer);
    EXPECT_EQ(cashSpentOn(sellInEveryWay), 0);
    customer->resetCustomerFlow();
    customer->mood = CustomerMood::GoingToHospital;
    EXPECT_EQ(cashSpentOn(sellInEveryWay), 0);
    customer->mood = CustomerMood::Fed;
    // Spending is counted, so income is negative. Three attempts bring in 100 once, because the
    // first sale shuts out the other two.
    EXPECT_EQ(cashSpentOn(sellInEveryWay), -100);

    // Selling through the hospital costs 3000 instead of earning, so this call would have shown in
    // the sum above.
    EXPECT_EQ(cashSpentOn([&] { model.customerSickSell(addCustomer(1001)); }), 3 * 10 * 100);
    restart();
    EXPECT_THAT(model.customers, IsEmpty());
}

TEST_F(Customers, HugeFeesAndSumsStopAtTheLargestNumber) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // The limit is the negated maximum, not the smallest int, whose negation would overflow.
    EXPECT_EQ(model.getSickCustomerSellPrice(addCustomer(3001)), -kLargest);
    addMachine(0, 3001);
    // Moves the last known time back two hours, so that there is an absence to pay for.
    model.realTimestamp -= 7200;
    model.calcOfflineEarns();
    EXPECT_EQ(model.offline.offlineIncome, kLargest);
}

TEST_F(Customers, AboutThreeInTenAreBoundToFallSickFromTheSecondLevelOn) {
    BVCustomerVO* customer = addCustomer(1001);
    const auto planMany = [&] {
        std::map<int, int> bySickType;
        for (int i = 0; i < 1000; ++i) {
            model.setSickCustomer(customer);
            ++bySickType[customer->sickType];
            EXPECT_LT(customer->sickLevel, 10 + 2 + 5);
        }
        return bySickType;
    };
    using testing::Key;
    // At level 1 every plan is type 0, which means staying healthy.
    EXPECT_THAT(planMany(), ElementsAre(Key(0)));
    model.level = 2;
    const std::map<int, int> planned = planMany();
    ASSERT_THAT(planned, ElementsAre(Key(0), Key(2), Key(4)));
    // With 693 expected in 1000 draws the standard deviation is about 15, so a margin of 50 seldom
    // fails by chance.
    EXPECT_NEAR(planned.at(0), 693, 50);

    customer->detailed = model.tables.customerKind(1003);
    customer->sickType = 2;
    customer->sickLevel = 13;
    EXPECT_FALSE(model.customerShouldSick(customer));
    // One point of experience is the border here: the same customer was not yet due with none.
    customer->exp = 1;
    EXPECT_TRUE(model.customerShouldSick(customer));
}

TEST(DiningSeats, AreGivenToOneCustomerAtATime) {
    BVMapMetaVO meta;
    EXPECT_EQ(meta.getNextDiningPos(), nullptr);
    meta.dinings.resize(1);
    EXPECT_EQ(meta.getNextDiningPos(), &meta.dinings[0]);
    EXPECT_EQ(meta.getNextDiningPos(), nullptr);
    // Giving back the record frees the seat, and index 0 is handed out again.
    meta.earseRecordByPosIndex(meta.getDiningPosIndex());
    EXPECT_EQ(meta.generateDiningPosIndex(), 0);
}
