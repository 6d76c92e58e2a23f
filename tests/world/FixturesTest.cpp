// Checkouts, machines, slots, medical carts and the booth, in the running restaurant.
#include "core/Lifetime.h"
#include "core/events/CustomerEvents.h"
#include "core/events/RestaurantEvents.h"
#include "core/events/SceneEvents.h"
#include "features/BVTimeModel.h"
#include "tests/playtest/Screen.h"
#include "tests/world/OpenRestaurant.h"
#include "world/ProgressDigits.h"
#include "world/SRStaticItemHighLight.h"
#include "world/VWCheckout.h"
#include "world/VWCustomer.h"
#include "world/VWFoodMachine.h"
#include "world/VWMachineSlot.h"
#include "world/VWManufacturer.h"
#include "world/VWMedicalCart.h"
#include "world/VWSpriteNum.h"
#include "world/VWTeleportBooth.h"

using testing::ElementsAre;

namespace {

// Opens the restaurant in its constructor, so a test body starts with the scene, the model and the
// lines already built. The two records below it stand in for a guest whose order a test makes up
// through order().
class Fixtures : public OpenRestaurant {
protected:
    Fixtures() { open("given restaurant 2 1 0\ngiven cash 900000\ngiven renqi 500"); }

    static int now() { return BVTimeModel::getInstance()->getLocalTimeStamp(); }
    // Takes the first entry of the scene's machine map, so the save must hold at least one
    // machine. It looks it up anew on each call; a test that sells the machine must not call it
    // for the sold one afterwards.
    static VWFoodMachine& machine() { return *scene().machines().begin()->second; }

    // One who is not in the world, so that nothing but the checkout acts on the order.
    BVCustomerVO* order(std::vector<int> wanted, std::vector<int> offered, int seconds) {
        kind.checkoutDuration = seconds;
        // The whole record is replaced, so nothing of an earlier order stays in it. The line's
        // foods must be set before startOrder, which works out orderFoods and orderDuration from
        // them.
        guest = {.id = -1, .detailed = &kind, .missingFoods = std::move(wanted)};
        model().getLine(0)->foods = std::move(offered);
        scene().getCheckout(0)->startOrder(&guest);
        return &guest;
    }

    // Members and not locals, because guest points to kind and the checkout is handed the address
    // of guest, which tests go on using after order() has returned.
    BVDetailedCustomerVO kind;
    BVCustomerVO guest;
};

// The thousands of a food's number tell the kind and the rest the level. 1005 covers 1003 once,
// 2001 and 2002 both cover 2001, which is therefore ordered twice, and 3003 falls short of 3005,
// which is left out.
TEST_F(Fixtures, AFoodIsOrderedOncePerMachineThatReachesItsLevel) {
    EXPECT_THAT(order({1003, 2001, 3005}, {1005, 2001, 2002, 3003}, 5)->orderFoods, ElementsAre(1003, 2001, 2001));
}

TEST_F(Fixtures, FoodsFadeInOneAfterAnother) {
    order({1001, 1002, 1003}, {1003}, 100);
    UTClock& clock = *model().getLine(0)->orderClock;
    // Sets the clock to half its time without waiting. Half of three foods is 1.5: the first is
    // opaque, the second has half of 255, cut to 127, and the third has not begun.
    clock = {.startTime = now() - 50, .duration = 100};
    scene().getCheckout(0)->validateOrderClock();

    std::vector<int> opacities;
    for (const stage::Sprite* food : spritesIn(scene().getCheckout(0), "food_")) opacities.push_back(food->opacity());
    EXPECT_THAT(opacities, ElementsAre(255, 127, 0));
}

TEST_F(Fixtures, SpeedUpsEndAnOrderEarlyAndAreReportedOnce) {
    listeners.on(N_CHECKOUT_ORDERED, [&] { heard.push_back("ordered"); });
    listeners.on(N_CHECKOUT_ORDERED_WITH_SPEEDUP, [&] { heard.push_back("sped up"); });
    // Counted before the order, so that the same number at the end proves that the order's food
    // sprites are gone.
    const std::size_t idleSprites = spritesIn(scene().getCheckout(0)).size();

    const int seconds = order({1001}, {1001}, 5)->orderDuration;
    // Counts from 1 and so gives one speed-up fewer than the order has seconds: the order must
    // still be open after the loop, and the single call below has to end it.
    for (int second = 1; second < seconds; ++second) model().checkoutSpeedUp(model().getLine(0));
    EXPECT_THAT(heard, ElementsAre());
    model().checkoutSpeedUp(model().getLine(0));
    // Waits beyond the five seconds asked for, so that an order which also ran out by its own
    // clock would be heard a second time.
    game.wait(10);

    EXPECT_THAT(heard, ElementsAre("ordered", "sped up"));
    EXPECT_FALSE(model().getLine(0)->orderClock);
    EXPECT_EQ(spritesIn(scene().getCheckout(0)).size(), idleSprites);
}

TEST_F(Fixtures, ProgressIsTruncatedAndStopsAtAHundred) {
    VWCheckoutNum* digits = VWCheckoutNum::create();
    // The clock lasts 3 seconds and its start is moved instead of waiting. One second passed is
    // 33.3 percent, shown as 33, and two are 66.6, shown as 66. A start 5 seconds ahead gives 0,
    // and 9 seconds passed stay at 100.
    for (const auto& [passed, percent] : {std::pair{-5, 0}, {1, 33}, {2, 66}, {3, 100}, {9, 100}}) {
        digits->setTimeData(now() - passed, now() - passed + 3, true);
        EXPECT_EQ(digits->shownPercent(), percent);
    }
    // Five values were set on the same node, yet it has just the children of the last one, so
    // setting a value replaces the digits before it.
    EXPECT_EQ(digits->children().size(), 4u);
}

TEST_F(Fixtures, ABoostedMachineRemembersOnlyOrdersGivenDuringTheBoost) {
    // This order comes before the boost and is forgotten by it: the machine is idle once the boost
    // ends.
    machine().setAct(MACHINE_ACT_WORKING);
    machine().enterCrazyMode();
    machine().exitCrazyMode();
    EXPECT_EQ(machine().shownAct(), MACHINE_ACT_IDLE);

    machine().enterCrazyMode();
    // During the boost the order is kept but not shown, and it takes effect at exitCrazyMode().
    machine().setAct(MACHINE_ACT_WORKING);
    EXPECT_EQ(machine().shownAct(), MACHINE_ACT_IDLE);
    machine().exitCrazyMode();
    EXPECT_EQ(machine().shownAct(), MACHINE_ACT_WORKING);
}

TEST_F(Fixtures, ATowerCoversAnUpgradeAndTakesASoldMachineAway) {
    std::vector<std::string> bubble;
    listeners.on(N_MACHINE_HEADFOOD_SHOW, [&](HeadFoodVO* shown) { bubble = shown->foods; });
    BVFoodMachineVO* record = machine().machineVO;
    model().machineUpgrade(record);
    // The build is over by now, but the tower stays at 100 percent until machineFinishConfirm() is
    // called.
    game.wait(record->detailed->buildDuration + 2);
    ASSERT_EQ(playtest::shown<VWManufacturerNum>().size(), 1u);
    EXPECT_EQ(playtest::shown<VWManufacturerNum>()[0]->shownPercent(), 100);

    model().machineFinishConfirm(record);
    game.wait(5);
    EXPECT_THAT(playtest::shown<VWManufacturer>(), ElementsAre());
    // The record already carries the upgraded kind here, so the bubble must list one food for each
    // level up to the new one.
    EXPECT_EQ(std::ssize(bubble), levelOf(record->detailedId));
    EXPECT_EQ(spritesIn(&machine(), record->detailed->resId).size(), 1u);

    // A weak pointer, because the test has to see that the node itself is destroyed and not merely
    // hidden; it turns empty when that happens.
    const stage::Weak<VWFoodMachine> sold = &machine();
    model().machineResell(record);
    game.wait(2.1);
    EXPECT_FALSE(sold);
}

TEST_F(Fixtures, ALockedSlotPassesItsTapToTheNextOneToBuy) {
    ASSERT_EQ(model().getLine(0)->numSlots, 1);
    EXPECT_TRUE(scene().getMachineSlot(0, 3)->canClick());
    EXPECT_EQ(scene().getMachineSlot(0, 3)->preferUnlockSlotY(), 1);
    EXPECT_FALSE(scene().getMachineSlot(1, 0)->canClick());
    EXPECT_FALSE(scene().getMachineSlot(kSauceLineX, 0)->canClick());
    model().unlockWareHouse();
    EXPECT_TRUE(scene().getMachineSlot(kSauceLineX, 0)->canClick());
}

TEST_F(Fixtures, ACartsQueueSnakesInRowsOfFour) {
    VWMedicalCart& cart = *scene().getMedicalCartByKind(1);
    // Sized once and not grown afterwards, since the cart's queue holds pointers into it.
    // cleanQueues() empties the queue before the vector goes.
    std::vector<BVCustomerVO> patients(10);
    for (BVCustomerVO& patient : patients) cart.cartVO->queue.push_back(&patient);

    const stage::Vec2 head = cart.getLinePosInMap(&patients[0]);
    // Rows run in turn to the right and back. Place 5 is in row 5 / 4 = 1, which is walked
    // backwards, so its column is 3 - 5 % 4 = 2 and its offset from the head is (2, -1).
    const int columns[] = {0, 1, 2, 3, 3, 2, 1, 0, 0, 1};
    for (int place = 0; place < 10; ++place) {
        EXPECT_EQ(cart.getLinePosInMap(&patients[place]) - head, stage::Vec2(columns[place], -(place / 4))) << place;
        EXPECT_EQ(cart.getFaceDircetionInQueue(&patients[place]), place / 4 == 1 ? DIR_DOWN_RIGHT : DIR_UP_LEFT);
    }
    cart.cleanQueues();
    // A patient who is not in the queue has no direction to face.
    EXPECT_EQ(cart.getFaceDircetionInQueue(&patients[0]), DIR_NONE);
}

TEST_F(Fixtures, ACartTakesNoTapsWhileItsDroneFlies) {
    VWMedicalCart& cart = *scene().getMedicalCartByKind(1);
    // Kept from before the building starts, so that the checks all probe the same point.
    const stage::Vec2 middle = cart.getHitArea().centre();
    model().buildMedicalCart(cart.cartVO);
    EXPECT_FALSE(cart.hitTest(middle));
    game.wait(5);
    EXPECT_TRUE(cart.hitTest(middle));

    // Finishing the building sends a drone a second time, and again the cart refuses taps until it
    // is done.
    model().finishBuildingMedicalCartOil(cart.cartVO);
    EXPECT_FALSE(cart.hitTest(middle));
    game.wait(5);
    EXPECT_TRUE(cart.hitTest(middle));
    EXPECT_THAT(spritesIn(&cart, "medicalCartContainer"), ElementsAre());
}

TEST(MedicalCart, AnUpgradeInMidTreatmentRetimesItAndSetsTheFee) {
    // Has its own driver and no fixture, because the save needs a cart and a patient who is
    // already sick.
    playtest::Driver game;
    game.run(
        "given tutorial done\ngiven restaurant 2 1 0\ngiven cash 900000\ngiven cart 1001\n"
        "given patient 1001 1\nenter\nawait 30 frames has _bubble_\ntap-sickness");
    BVGameModel& model = *BVGameModel::getInstance();
    BVMedicalCartVO* cart = model.getMedicalCartByKind(1);
    ASSERT_TRUE(game.waitUntil([cart] { return !cart->idle; }, 90));
    const VWCustomer* patient = BVScene::getInstance()->getCustomerById(cart->queue.front()->id);
    EXPECT_FALSE(patient->isVisible());

    game.wait(10);
    model.upgradeMedicalCart(cart);
    model.finishUpgradeMedicalCart(cart);
    std::vector<int> coins;
    Listeners listeners;
    listeners.on(N_UI_COIN_FLY_COMPLETE, [&](DropVO* drop) { coins.push_back(drop->amount); });
    // Ten seconds of treatment have passed, so this ends 2 seconds before the upgraded kind's
    // secureTime and the next wait 2 seconds after it. With a time of 30 the checks fall at 28 and
    // 32. The detail is read after the upgrade, so both time and fee are the new ones.
    game.wait(cart->detail->secureTime - 12);
    EXPECT_FALSE(cart->idle);
    game.wait(4);
    EXPECT_TRUE(cart->idle);
    EXPECT_TRUE(patient->isVisible());
    EXPECT_THAT(cart->queue, ElementsAre());
    game.wait(25);
    EXPECT_THAT(coins, testing::Contains(cart->detail->securePrice));
}

TEST_F(Fixtures, ASecondArrivalStartsTheBoothsSequenceAgain) {
    VWTeleportBooth& booth = *playtest::shown<VWTeleportBooth>().at(0);
    booth.teleportBegin();
    game.wait(0.5);
    booth.teleportBegin();
    // 1.3 seconds after the first call but 0.8 after the second. The arrival must not show yet; it
    // is due in the check that follows, 1.8 seconds after the second call.
    game.wait(0.8);
    EXPECT_THAT(spritesIn(&booth, "telephonebooth_arrival"), ElementsAre());
    for (const char* frame : {"telephonebooth_arrival", "telephonebooth_opened", "telephonebooth_idle"}) {
        game.wait(1);
        EXPECT_EQ(spritesIn(&booth, frame).size(), 1u) << frame;
    }
}

TEST_F(Fixtures, SpriteDigitsAreWrittenAnewStepByStep) {
    auto* clock = make_auto<VWSpriteNum>("tele_head_num_%s", stage::Vec2(10, -5));
    clock->setText("100:00");
    // Shorter than the text before it, so digits left over from the first would show up in the
    // list of frames.
    clock->setText("2:05");
    std::vector<std::string> frames;
    for (const stage::Sprite* digit : spritesIn(clock)) frames.push_back(digit->frameName());
    EXPECT_THAT(frames, ElementsAre("tele_head_num_2", "tele_head_num_colon", "tele_head_num_0", "tele_head_num_5"));
    // The fourth character has index 3, and 3 times the step of (10, -5) is (30, -15).
    EXPECT_EQ(clock->children().back()->position(), stage::Vec2(30, -15));
}

TEST_F(Fixtures, EachHighlightPieceIsOneSharedNode) {
    using Pieces = SRStaticItemHighLight;
    // A set of pointers, so a piece that is handed out twice counts once. Three pieces plus four
    // directions make 7, as DIR_NONE shares the node of DIR_DOWN_RIGHT.
    std::set pieces{Pieces::getGreenPeace(), Pieces::getRedPeace(), Pieces::getShadowPeace()};
    for (int facing = DIR_NONE; facing <= DIR_DOWN_LEFT; ++facing) {
        pieces.insert(Pieces::getDirectionPeace(static_cast<eDirection>(facing)));
    }
    // Lets a frame go by to show that the pieces outlive the one in which they were first asked
    // for.
    game.step();
    EXPECT_EQ(pieces.size(), 7u);
    EXPECT_TRUE(pieces.contains(Pieces::getGreenPeace()));
    EXPECT_EQ(Pieces::getDirectionPeace(DIR_NONE), Pieces::getDirectionPeace(DIR_DOWN_RIGHT));
}

}  // namespace
