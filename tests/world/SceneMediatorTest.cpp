// What the mediator makes of payments, explosions, level changes, boosts and turbo.
#include "core/events/CustomerEvents.h"
#include "core/events/FeatureEvents.h"
#include "core/events/RestaurantEvents.h"
#include "core/events/SceneEvents.h"
#include "engine/base/Clock.h"
#include "engine/render/Shader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/tilemap/TileMap.h"
#include "features/BVTimeModel.h"
#include "tests/playtest/Screen.h"
#include "tests/world/OpenRestaurant.h"
#include "world/BVSceneMediator.h"
#include "world/FixtureSprites.h"
#include "world/SceneEffectWrapper.h"
#include "world/UIDrop.h"
#include "world/UISyncScene.h"
#include "world/VWCheckout.h"
#include "world/VWCustomer.h"
#include "world/VWDecoration.h"
#include "world/VWFoodMachine.h"
#include "world/VWVehicle.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Leaves opening the game to the tests, as they need different saves. Its helpers read the drops
// in the overlay and stage a payment without waiting for a customer to walk to a checkout.
class SceneMediator : public OpenRestaurant {
protected:
    // Reads the amounts in the overlay's order and leaves the drops where they are, so a later
    // call counts them again unless they were picked up.
    static std::vector<int> dropped(eDropType kind = DROP_COIN) {
        std::vector<int> amounts;
        for (const UIDrop* drop : scene().overlay()->drops()) {
            if (drop->kind == kind) amounts.push_back(drop->amount);
        }
        return amounts;
    }

    // Lets the first customer pay at the last line of that route, and answers the coins that fall.
    static std::vector<int> pay(std::vector<int> route, std::vector<int> foods, bool continuing = false) {
        // Clears what earlier payments dropped, so the answer holds this one's coins alone.
        scene().overlay()->pickupAll();
        BVCustomerVO& record = *model().customers.front();
        record.route = std::move(route);
        record.missingFoods = std::move(foods);
        // Tells whether the payment belongs to the visit already under way. When false, a new
        // visit begins and the sauce effects of the last one are dropped.
        record.continuing = continuing;
        record.visitEarn = 10;
        // The mediator answers within emit(), which is why the coins can be read on the next line
        // without a wait.
        emit(N_CUSTOMER_PAY, &record);
        return dropped();
    }
};

TEST_F(SceneMediator, ASavedLevelAndCashBeyondTheDataOpenTheTopLevelWithNoCash) {
    // Both values are out of range: level 99 is brought down to 5 and the negative cash up to 0.
    open("given level 99\ngiven cash -5");
    EXPECT_EQ(model().level, 5);
    EXPECT_EQ(model().cash, 0);
    EXPECT_EQ(game.field("scene"), playtest::FieldValue("restaurant"));
    EXPECT_NE(map().tmxMap(), nullptr);
}

TEST_F(SceneMediator, TheBillGrowsWithAVipTheAccountantAndAPriceSauce) {
    open("given restaurant 1 1 2");
    EXPECT_THAT(pay({0}, {1001}), ElementsAre(10));
    // The VIP is the other customer and not the one who pays; being present is enough to raise the
    // bill from 10 to 11.
    model().customers.back()->vipType = vip::kHigherBills;
    EXPECT_THAT(pay({0}, {1001}), ElementsAre(11));
    model().activeNpc("accountant");
    model().addSauceEffect("SAUCE_EFFECT_PRICE", 1.5f, 0);
    // Half of 11, rounded up, is 6, and 11 + 6 = 17, so the three drops come to 34.
    EXPECT_THAT(pay({0}, {1001}), ElementsAre(11, 6, 17));

    // Now the payer is the VIP, and no coins fall.
    model().customers.front()->vipType = vip::kCheaperMachines;
    EXPECT_THAT(pay({0}, {1001}), IsEmpty());
}

TEST_F(SceneMediator, AnOrderIsPaidAtTheLineThatCompletesIt) {
    open("given restaurant 1 2 1");
    EXPECT_THAT(pay({1, 0}, {1001, 2001}), IsEmpty());
    EXPECT_THAT(model().customers.front()->missingFoods, ElementsAre(2001));
    EXPECT_THAT(model().customers.front()->route, ElementsAre(1));
    EXPECT_THAT(pay({1}, {2001}, true), ElementsAre(10));

    // As when an upgrade has finished since the route was chosen.
    EXPECT_THAT(pay({1, 0}, {1001}), ElementsAre(10));
}

TEST_F(SceneMediator, ASauceActsAndIsUsedOnceInAVisit) {
    open("given restaurant 1 2 1");
    // Two stacks of the same sauce, one for each line, so the counts tell which line has used a
    // sauce.
    model().wareHouse.stacks = {{1, "waterSauce_00", 10}, {2, "waterSauce_00", 10}};
    model().putSauceOnLine(1, 0);
    model().putSauceOnLine(2, 1);

    pay({1, 0}, {1001, 2001});
    pay({1}, {2001}, true);
    const BVCustomerVO& record = *model().customers.front();
    EXPECT_THAT(record.sauceEffects, ElementsAre("SAUCE_EFFECT_DIGEST"));
    EXPECT_LT(record.digestFactor, 1);
    EXPECT_EQ(model().wareHouse.stackById(1)->count, 9);
    EXPECT_EQ(model().wareHouse.stackById(2)->count, 10);

    model().removeSauceFromLine(1, 0);
    // A new visit at a line without sauce, which must clear the effect and set the factor back to
    // 1.
    pay({0}, {1001});
    EXPECT_THAT(record.sauceEffects, IsEmpty());
    EXPECT_EQ(record.digestFactor, 1);
}

TEST_F(SceneMediator, AFasterWalkLastsTheVisitThatGotIt) {
    open("given restaurant 1 2 1");
    model().addSauceEffect("SAUCE_EFFECT_MOVEMENT", 1.5f, 0);
    const BVCustomerVO& record = *model().customers.front();
    pay({1, 0}, {1001, 2001});
    EXPECT_FLOAT_EQ(record.moveFactor, 1.5f);
    pay({1}, {2001}, true);
    EXPECT_FLOAT_EQ(record.moveFactor, 1.5f) << "the second line has no sauce";
    // The same line and food as before, but no longer continuing: that alone resets the factor.
    pay({1}, {2001});
    EXPECT_FLOAT_EQ(record.moveFactor, 1);
}

TEST_F(SceneMediator, AnExplosionScattersTheWholeHarvestAndEndsTheCustomer) {
    open("given restaurant 1 1 1");
    BVCustomerVO* record = model().customers.front();
    record->harvest = 25;
    emit(N_MODEL_CUSTOMER_EXPLODE2, record);
    // Ten coins of 2 and a last one of 5 add up to the harvest of 25, so the remainder of the
    // division is not lost.
    EXPECT_THAT(dropped(), ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5));
    EXPECT_EQ(dropped(DROP_TICKET).size(), 10);
    EXPECT_EQ(scene().getCustomerById(record->id), nullptr);

    // Events may still arrive for a customer the scene no longer has. They must be ignored, the
    // second explosion included, so the number of coins stays at 11.
    for (const auto& event : {N_MODEL_CUSTOMER_SHOPPING, N_CHECKOUT_ORDERED, N_MODEL_CUSTOMER_EXPLODE2}) {
        emit(event, record);
    }
    EXPECT_EQ(dropped().size(), 11);
}

TEST_F(SceneMediator, ADownloadedSavesOldClockIsNotTakenUp) {
    game.run("given consent\ngiven ext 18 ticks 1700000000\nawait 20 texts 点击继续\nserver down");
    open("");
    // The stamp in the save is far in the past; taking it up would miss the present by much more
    // than the 3 seconds allowed.
    EXPECT_NEAR(BVTimeModel::getInstance()->getLocalTimeStamp(), stage::unixTime(), 3);
}

TEST_F(SceneMediator, ASauceMachineCatchesUpWithItsClock) {
    open("given restaurant 1 1 0\ngiven machine -1 0 100001");
    BVFoodMachineVO* machine = model().getMachineBySlotId(kSauceLineX, 0);
    const int rate = model().tables.sauceMachineKind(machine->detailedId)->productionRate;
    const int now = BVTimeModel::getInstance()->getLocalTimeStamp();
    model().wareHouse.stacks.clear();
    // Three full rounds and 10 seconds lie behind. With a rate of 60 that is 190 seconds, which
    // gives 3 sauces. The start then moves on by whole rounds, so the 10 seconds count towards the
    // next sauce.
    machine->productionStart = now - 3 * rate - 10;

    emit(SAUCE_BUILD_LEFT_TIME_UPDATE);
    ASSERT_EQ(model().wareHouse.stacks.size(), 1);
    EXPECT_EQ(model().wareHouse.stacks.front().count, 3);
    EXPECT_EQ(machine->productionStart, now - 10);
}

TEST_F(SceneMediator, ALevelUpRebuildsTheWorldAndKeepsABoostedLook) {
    open("given restaurant 1 2 10");
    listenTo(N_SCENE_UPGRADE_FINISHED, N_SCENE_RAISE_FINISHED, N_UI_LINE_START_SPEED_UP_SERVICE);
    const int oldColumns = map().columns();
    model().adBoostService(0);
    model().setLevel(2);
    // The old map is still in place at this moment; the rebuild comes during the longer wait
    // below.
    game.wait(1.9);
    EXPECT_EQ(map().columns(), oldColumns);

    game.wait(7);
    // The boost is announced once, before the level up. The rebuild gives the new machines their
    // boosted look without sending the event again.
    EXPECT_THAT(heard,
                ElementsAre("N_UI_LINE_START_SPEED_UP_SERVICE", "N_SCENE_UPGRADE_FINISHED", "N_SCENE_RAISE_FINISHED"));
    EXPECT_GT(map().columns(), oldColumns);
    EXPECT_EQ(map().statues.front()->decorationVO->mutantId, 1);
    EXPECT_EQ(scene().customers().size(), 10);
    for (const auto& [id, machine] : scene().machines()) EXPECT_EQ(machine->isCrazy(), machine->machineVO->lineX == 0);

    // The copy that rose would hide a later change of the floor.
    const stage::TileLayer* floor = map().tmxMap()->layer(BVTiledMap::kRisingFloor);
    EXPECT_TRUE(floor->isShown());
    // One child at the floor's depth means that the floor itself is left and the copy is gone.
    EXPECT_EQ(std::ranges::count(map().tmxMap()->children(), floor->zOrder(), &stage::Node::zOrder), 1);
}

TEST_F(SceneMediator, ABoostedLinesCashierKeepsBowingUntilTheBoostEnds) {
    open("given restaurant 1 1 0");
    listenTo(N_UI_LINE_START_SPEED_UP_SERVICE, N_UI_LINE_FINISHED_SPEED_UP_SERVICE);
    const stage::Node* cashier = scene().getCheckout(0)->children().front();
    // Polls for a while, because a single look might fall between two bows.
    const auto bows = [&] { return game.waitUntil([&] { return cashier->hasAction(kPlayTag); }, 1.1); };
    model().adBoostService(0);
    game.wait(5);
    EXPECT_TRUE(bows());

    while (model().isAdBoostService(0)) game.wait(1);
    // Gives a bow that had already begun time to finish before the check that no other follows.
    game.wait(3);
    EXPECT_FALSE(bows());
    EXPECT_THAT(heard, ElementsAre("N_UI_LINE_START_SPEED_UP_SERVICE", "N_UI_LINE_FINISHED_SPEED_UP_SERVICE"));
}

TEST_F(SceneMediator, NoCarsPileUpWhileAnotherSceneCoversTheRestaurant) {
    open("given restaurant 1 1 0");
    const std::size_t cars = playtest::shown<VWVehicle>().size();
    stage::director().pushScene(stage::make<stage::Scene>());
    game.wait(20);
    stage::director().popScene();
    // One frame after the return, so that cars which had gathered under the other scene would be
    // counted.
    game.step();
    EXPECT_EQ(playtest::shown<VWVehicle>().size(), cars);
}

TEST_F(SceneMediator, ARaiseThatARebuildCutsShortStillReportsItsEnd) {
    open("given restaurant 1 1 5");
    listenTo(N_SCENE_RAISE_FINISHED);
    const std::size_t seats = map().meta()->dinings.size();
    BVSceneMediator::instance->raiseRestaurant();
    // An hour away makes the mediator rebuild the world while the raise is still running. Its end
    // must be reported once, neither lost nor doubled, and the seats must not be added twice.
    game.run("away 3600\nwait 0.5");
    EXPECT_EQ(heard.size(), 1);
    EXPECT_EQ(map().meta()->dinings.size(), seats);
}

TEST_F(SceneMediator, OnlyAnAbsenceThatEarnedSomethingRebuildsTheWorld) {
    open("given restaurant 1 1 5");
    listenTo(N_MODEL_OFFLINE_PROFILE, N_SCENE_UPGRADE_FINISHED);
    // Three seconds earn nothing, so neither the profile nor a rebuild is announced; an hour
    // brings both, in that order.
    game.run("away 3\nwait 1");
    EXPECT_THAT(heard, IsEmpty());

    game.run("away 3600\nwait 1");
    EXPECT_THAT(heard, ElementsAre("N_MODEL_OFFLINE_PROFILE", "N_SCENE_UPGRADE_FINISHED"));
    EXPECT_GT(model().offline.offlineIncome, 0);
    EXPECT_EQ(scene().customers().size(), 5);
}

TEST_F(SceneMediator, ANewGameStaysHiddenAndStillUntilItIsRaised) {
    // Uses its own script, since open() would mark the tutorial as done. Even an absence of an
    // hour must not bring objects into a restaurant that is still hidden.
    game.run("given consent\nenter\nwait 5\naway 3600\nwait 5\nexpect objects empty");
    EXPECT_FALSE(stage::scheduler().isScheduled(BVSceneMediator::instance, "CUSTOMER_SPAWN_SCHEDULER"));
    BVSceneMediator::instance->raiseRestaurant();
    game.run("expect objects VWCheckout");
    EXPECT_TRUE(stage::scheduler().isScheduled(BVSceneMediator::instance, "CUSTOMER_SPAWN_SCHEDULER"));
}

TEST_F(SceneMediator, TheFirstSessionsEarningsAreSavedAsTheyCome) {
    game.run("given consent\nenter");
    // Changes the cash in the model alone. The saved row must match after about a second, without
    // the test asking for a save.
    model().setCash(model().cash + 7, false);
    game.wait(1.1);
    EXPECT_EQ(model().selectRows("resturant").front().integer64("cash"), model().cash);
}

TEST_F(SceneMediator, TurbosLookRampsInOnceAndIsUndone) {
    open("given restaurant 1 1 0");
    const auto uniform = [](const char* name) {
        return stage::Shader::load("gl/colorabberation.fsh")->uniform(name)[0];
    };
    emit(N_TURBO_ACTIVE);
    // Half the ramp has passed after 0.2 seconds.
    game.wait(0.2);
    EXPECT_NEAR(uniform("lerpInRatio"), 0.5, 0.05);
    // Comes in the middle of the ramp and must not start it again from zero; 0.83 seconds after
    // the first event it is complete.
    emit(N_TURBO_ACTIVE);
    game.wait(0.63);
    EXPECT_EQ(uniform("lerpInRatio"), 1);
    EXPECT_NEAR(uniform("time"), 2.1, 0.1);

    emit(N_TURBO_DEACTIVE);
    // Checked without a wait: time scale, position and scale have to be back as soon as the event
    // returns.
    EXPECT_EQ(stage::scheduler().timeScale(), 1);
    EXPECT_EQ(scene().position(), stage::Vec2());
    EXPECT_EQ(scene().scale(), 1);
}

}  // namespace
