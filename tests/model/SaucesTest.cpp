#include "core/events/RestaurantEvents.h"
#include "tests/model/SmallRestaurant.h"

using testing::ElementsAre;

class Sauces : public SmallRestaurant {
protected:
    static constexpr const char* kHot = "SzeChuanSauce_04";
    static constexpr const char* kWater = "waterSauce_04";

    std::vector<int> counts() const {
        std::vector<int> found;
        for (const SauceStackVO& stack : model.wareHouse.stacks) found.push_back(stack.count);
        return found;
    }
    int stackId(int position) const { return model.wareHouse.stacks.at(position).uniqueID; }
    float priceFactor() const { return model.getLine(0)->buffs.getFactor("SAUCE_EFFECT_PRICE"); }
};

TEST_F(Sauces, TheWarehouseCosts20000OnceAndStartsWith15) {
    EXPECT_EQ(cashSpentOn([&] { model.unlockWareHouse(); }), 20000);
    EXPECT_EQ(cashSpentOn([&] { model.lineSlotSetup(kSauceLineX); }), 200);
    restart();
    // With plenty of cash, a cost of 0 can only mean that the warehouse is already owned.
    makeRich();
    EXPECT_EQ(cashSpentOn([&] { model.unlockWareHouse(); }), 0);
    EXPECT_TRUE(model.isWareHouseUnlocked());
    EXPECT_THAT(counts(), ElementsAre(15));
    EXPECT_EQ(model.sauceLine.numSlots, 1);
}

TEST_F(Sauces, StacksFillTo99AndTheRestIsLost) {
    model.wareHouse.capacity = 3;
    model.addSauceToWareHouse(kHot, 90);
    // The 90 are filled up to 99 before new stacks are opened: 240 in all make 99, 99 and 42.
    model.addSauceToWareHouse(kHot, 150);
    EXPECT_THAT(counts(), ElementsAre(99, 99, 42));
    // All three stacks are taken by the other sauce, so nothing of this one is stored. The 500
    // that follow find room for 57.
    model.addSauceToWareHouse(kWater, 5);
    model.addSauceToWareHouse(kHot, 500);
    EXPECT_THAT(counts(), ElementsAre(99, 99, 99));
}

TEST_F(Sauces, AStackAddedAfterAnEarlierOneRanOutIsSaved) {
    model.addSauceToWareHouseHard(kHot, 1);
    model.addSauceToWareHouseHard(kWater, 9);
    model.removeSauceFromWareHouse(std::vector{stackId(0)}, {1});
    // The new stack needs an id that the remaining one does not have, since loading drops rows
    // with a repeated id.
    model.addSauceToWareHouseHard(kHot, 4);
    restart();
    EXPECT_THAT(counts(), ElementsAre(9, 4));
}

TEST_F(Sauces, MultiplyTheirLinesFactorsUntilTheyRunOut) {
    model.addSauceToWareHouseHard(kHot, 3);
    model.addSauceToWareHouseHard(kWater, 9);
    const std::vector ids{stackId(0), stackId(1)};
    for (const int id : ids) model.putSauceOnLine(id, 0);
    model.saveLineSauces();
    restart();
    // The two factors multiply to 3. Using up all 3 of the first sauce leaves the second one's 2,
    // so the first gives 1.5.
    EXPECT_FLOAT_EQ(priceFactor(), 3);

    // Ids and amounts are matched by position: 3 of 3 empties the first stack and 4 of 9 leaves 5
    // in the second.
    model.removeSauceFromWareHouse(ids, {3, 4});
    EXPECT_FLOAT_EQ(priceFactor(), 2);
    restart();
    EXPECT_THAT(counts(), ElementsAre(5));
    EXPECT_THAT(model.getLine(0)->sauces, ElementsAre(ids[1]));
}

TEST_F(Sauces, BrokenAndRepeatedRowsAreDropped) {
    model.insertRow("warehouseSauce", {{"foodResID", "mud"}, {"count", 1}, {"uniqueID", 1}});
    model.insertRow("warehouseSauce", {{"foodResID", kHot}, {"count", 2}, {"uniqueID", "x"}});
    model.insertRow("warehouseSauce", {{"foodResID", kHot}, {"count", 3}, {"uniqueID", 7}});
    model.insertRow("warehouseSauce", {{"foodResID", kHot}, {"count", 4}, {"uniqueID", 7}});
    restart();
    // The unknown sauce and the id that is no number are skipped, and of the two rows with id 7
    // the first one wins.
    EXPECT_THAT(counts(), ElementsAre(3));
}

TEST_F(Sauces, PlacesAndStacksGetDearerUpToTheirLimits) {
    makeRich();
    // Three places can be bought on top of the first two. The fourth attempt costs nothing because
    // five is the limit, not because the renqi ran out.
    for (const int price : {50, 100, 150, 0})
        EXPECT_EQ(renqiSpentOn([&] { model.unlockOneMoreStackByLineX(0); }), price);
    EXPECT_EQ(renqiSpentOn([&] { model.unlockOneMoreStackInWareHouse(); }), 50);
    // One below the limit of 20, so a single purchase is left and the next attempt costs nothing.
    model.wareHouse.capacity = 19;
    for (const int price : {750, 0}) EXPECT_EQ(renqiSpentOn([&] { model.unlockOneMoreStackInWareHouse(); }), price);
    restart();
    EXPECT_EQ(model.getUnlockedStackNumByLineX(0), 5);
    EXPECT_EQ(model.wareHouse.capacity, 20);
}

TEST_F(Sauces, ASpeedUpDoublesProductionForTwelveHours) {
    addMachine(kSauceLineX, 100001);
    for (const int price : {7, 0}) EXPECT_EQ(renqiSpentOn([&] { model.speedUpSauceMachine(0); }), price);
    restart();
    BVFoodMachineVO* machine = model.getMachineBySlotId(kSauceLineX, 0);
    EXPECT_EQ(machine->productionStart, now());

    // 43200 seconds are twelve hours. At exactly that age the speed-up still turns 3 sauces into
    // 6; one second later 3 stay 3, which makes 9.
    machine->speedUpStart -= 43200;
    model.finishedSauce(machine, 3);
    EXPECT_THAT(counts(), ElementsAre(6));
    machine->speedUpStart -= 1;
    model.finishedSauce(machine, 3);
    EXPECT_THAT(counts(), ElementsAre(9));
}

TEST_F(Sauces, TheClockTicksOnceASecondHoweverOftenItIsStarted) {
    listenTo(SAUCE_BUILD_LEFT_TIME_UPDATE);
    model.startCheckLeftTime();
    model.startCheckLeftTime();
    support::wait(2.5);
    model.stopCheckLeftTime();
    support::wait(2);
    // Two starts must share one timer, so 2.5 seconds give two ticks and not four, and the two
    // seconds after the stop add none.
    EXPECT_EQ(heard.size(), 2);
}
