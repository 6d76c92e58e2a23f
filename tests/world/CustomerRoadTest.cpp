// Customers in the running restaurant: their visits, their earnings, their sickness and their ends.
#include "core/events/RestaurantEvents.h"
#include "tests/playtest/Screen.h"
#include "tests/world/OpenRestaurant.h"
#include "ui/UIMain.h"
#include "world/UIDrop.h"
#include "world/UISyncScene.h"
#include "world/VWCustomer.h"
#include "world/VWCustomerExplosion.h"

namespace {

// Follows a single customer through its states. The record is the model's and lasts through a
// rebuilt level, while the figure on the map is looked up by the record's id.
class CustomerRoad : public OpenRestaurant {
protected:
    // Hides the base's open and puts cash and renqi before the given lines. The record is null if
    // the restaurant starts without customers, and the test must then set it before calling
    // customer().
    void open(const std::string& given) {
        OpenRestaurant::open("given cash 1000000\ngiven renqi 1000\n" + given);
        // The booth would bring in company.
        scene().unschedule("checkRecruitCustomer");
        record = model().customers.empty() ? nullptr : model().customers.front();
    }

    // Asked for afresh, since a rebuilt level has new ones.
    VWCustomer* customer() const { return scene().getCustomerById(record->id); }
    // Also true at once if the customer is in that state already. To see a state for the second
    // time, a test has to wait for another one in between.
    bool reaches(eCustomerState state, double seconds = 120) {
        return game.waitUntil([&] { return customer() && customer()->getState() == state; }, seconds);
    }
    // Adds up what still lies on the floor. Drops that have been collected no longer count.
    int dropped(eDropType kind) const {
        int total = 0;
        for (const UIDrop* drop : scene().overlay()->drops()) total += drop->kind == kind ? drop->amount : 0;
        return total;
    }
    // Takes them all.
    std::size_t freeSeats() const {
        // A seat that is handed out stays booked, so the calls run dry and return null from then
        // on. The bound of 2000 only has to exceed the number of seats.
        std::size_t count = 0;
        for (int attempt = 0; attempt < 2000; ++attempt) count += map().meta()->getNextDiningPos() != nullptr;
        return count;
    }
    void look(const std::string& name) {
        if (customer()) game.run("view-object VWCustomer");
        game.shot(std::filesystem::path(MOSSGATE_RES_DIR) / "../shots" / ("customer-" + name + ".png"));
    }

    // Builds the cart through the model, without waiting for the work, and then makes the customer
    // ill by setting its record. The sickness shows only when the customer reaches that state by
    // itself.
    BVMedicalCartVO* fallSickNearACart() {
        open("given restaurant 2 1 1");
        BVMedicalCartVO* cart = model().getMedicalCartByKind(1);
        model().buildMedicalCart(cart);
        model().finishBuildingMedicalCartOil(cart);
        game.wait(10);
        while (UIMain::getInstance()->isDialogShowing()) game.run("tap-text OK\nwait 2");
        record->sickType = BVCustomerVO::kFirstSickness;
        // An EXPECT, because the fatal ASSERT macros need a function that returns void.
        EXPECT_TRUE(reaches(CUSTOMER_SICK, 200));
        return cart;
    }
    void tapSickBubble() {
        // Brought into view first, since a tap outside the screen would miss. The sick area is in
        // the map's coordinates and is turned into the screen's only afterwards.
        game.run("view-object VWCustomer");
        game.tap(map().toWorld(customer()->getSickArea().centre()));
    }

    BVCustomerVO* record = nullptr;
};

TEST_F(CustomerRoad, ARecruitStepsOutOrdersPaysEatsAndComesBack) {
    open("given restaurant 1 1 0");
    // The scheduled check was stopped in open, so the test makes it by hand once a second until
    // somebody is recruited.
    for (int second = 0; second < 120 && model().customers.empty(); ++second) {
        game.wait(1);
        scene().checkRecruitCustomer();
    }
    ASSERT_EQ(model().customers.size(), 1u);
    record = model().customers.front();
    ASSERT_TRUE(reaches(CUSTOMER_NEW, 20));
    // The recruit stays hidden for about 2.5 seconds: unseen at 2.4, out and on its way to the
    // line at 2.6.
    game.wait(2.4);
    EXPECT_FALSE(customer()->isVisible());
    game.wait(0.2);
    EXPECT_TRUE(customer()->isVisible());
    EXPECT_EQ(customer()->getState(), CUSTOMER_TO_LINE);

    ASSERT_TRUE(reaches(CUSTOMER_ORDERING));
    EXPECT_EQ(customer()->tilePos, VWCustomer::calcTilePosInQueue(0, 0));
    look("orders");
    ASSERT_TRUE(reaches(CUSTOMER_TO_SEAT));
    const std::int64_t cash = model().cash;
    // The payment lies on the floor as a drop first. Cash rises only when it is collected.
    EXPECT_EQ(dropped(DROP_COIN), record->getOrderEarn());
    game.wait(0.5);
    look("pays");
    game.run("tap-drop");
    EXPECT_EQ(model().cash, cash + record->getOrderEarn());

    ASSERT_TRUE(reaches(CUSTOMER_DINING));
    EXPECT_EQ(record->exp, 1);
    game.run("zoom 2\nwait 0.3");
    look("eats");
    game.wait(2);
    const std::size_t partsAfterAMeal = customer()->children().front()->children().size();
    EXPECT_EQ(partsAfterAMeal, 1u) << "the tray's food has gone";

    // Hunger has to return within a window of six seconds: with a hungryCD of 30, not in the first
    // 26 seconds from here, but by the 32nd.
    EXPECT_FALSE(reaches(CUSTOMER_TO_LINE, record->detailed->hungryCD - 4));
    ASSERT_TRUE(reaches(CUSTOMER_TO_LINE, 6));
    ASSERT_TRUE(reaches(CUSTOMER_TO_SEAT));
    // Nobody taps this time, so the second payment can only have come in through the sweep.
    game.wait(20);
    EXPECT_EQ(model().cash, cash + 2 * record->getOrderEarn()) << "the sweep collects";
    game.run("expect missing empty");
}

TEST_F(CustomerRoad, ATwoLineOrderIsPaidAtTheLastLine) {
    // The two machines stand in different lines and the order needs food from both, so the
    // customer has to visit both lines.
    open("given restaurant 2 2 0\ngiven machine 0 0 1001\ngiven machine 1 0 2001\ngiven customer 4001");
    ASSERT_TRUE(reaches(CUSTOMER_ORDERING));
    ASSERT_EQ(record->route.size(), 2u);
    const int firstLine = record->route.back();
    // Without this wait the next one for CUSTOMER_ORDERING would be met by the first line's order.
    ASSERT_TRUE(reaches(CUSTOMER_TO_LINE));
    EXPECT_EQ(dropped(DROP_COIN), 0);
    EXPECT_EQ(record->missingFoods.size(), 1u);
    look("half-served");

    ASSERT_TRUE(reaches(CUSTOMER_ORDERING));
    EXPECT_EQ(customer()->tilePos, VWCustomer::calcTilePosInQueue(1 - firstLine, 0));
    ASSERT_TRUE(reaches(CUSTOMER_TO_SEAT));
    // The earnings for the whole order fall at once, not a share at each line.
    EXPECT_EQ(dropped(DROP_COIN), record->getOrderEarn());
}

TEST_F(CustomerRoad, OneSoldAtTheTableFreesItsSeatAndLeavesForGood) {
    open("given restaurant 1 1 1");
    ASSERT_TRUE(reaches(CUSTOMER_DINING));
    ASSERT_TRUE(model().customerSell(record));
    // If the sold customer's seat were still booked, one fewer than the number of dining places
    // would be handed out.
    EXPECT_EQ(freeSeats(), map().meta()->dinings.size());
    customer()->gotoNextSight();
    // Ends when the customer is gone or has turned to something else. The check after it tells the
    // two apart.
    ASSERT_TRUE(game.waitUntil([&] { return !customer() || customer()->getState() != CUSTOMER_LEAVING; }, 90));
    EXPECT_FALSE(customer());
}

TEST_F(CustomerRoad, WithNoSeatFreeItWandersUntilThereIsOne) {
    open("given restaurant 1 1 1");
    // Called for its side effect: every seat is booked, so there is none left for the customer.
    freeSeats();
    ASSERT_TRUE(reaches(CUSTOMER_SEEKING_SEAT));
    EXPECT_FALSE(reaches(CUSTOMER_TO_SEAT, 20));
    map().meta()->earseAllRecord();
    // A seeker looks again at short intervals, so a freed seat must be noticed within 3.1 seconds.
    EXPECT_TRUE(reaches(CUSTOMER_TO_SEAT, 3.1));
}

TEST_F(CustomerRoad, ASickOneIsCuredThoughItsCartIsUpgradedOnTheWay) {
    BVMedicalCartVO* cart = fallSickNearACart();
    // While it stays at a sight, with the timer running that would send it on.
    ASSERT_TRUE(game.waitUntil([&] { return !customer()->isMoving(); }, 90));
    look("sick");
    tapSickBubble();
    ASSERT_EQ(customer()->getState(), CUSTOMER_TO_HOSPITAL);
    // The upgrade happens while the patient is walking to the cart. The cart's id changes to 1002,
    // and the patient must still find it.
    model().upgradeMedicalCart(cart);
    model().finishUpgradeMedicalCartOil(cart);
    ASSERT_EQ(cart->id, 1002);

    // A treatment may fail, and the customer then has to be sent again. The first tap was made
    // above, so only later rounds tap here.
    for (int treatment = 0; treatment < 10 && record->sickType != BVCustomerVO::kCured; ++treatment) {
        if (treatment > 0) tapSickBubble();
        ASSERT_TRUE(reaches(CUSTOMER_IN_CART_LINE));
        if (treatment == 0) look("in-line");
        ASSERT_TRUE(game.waitUntil([&] { return customer()->getState() != CUSTOMER_IN_CART_LINE; }, 60));
        // Exactly one price lies on the floor after a treatment, whether it cured or not.
        EXPECT_EQ(dropped(DROP_COIN), cart->detail->securePrice);
    }
    // A cured patient must be left neither in the queue nor among the patients, where it would
    // hold a place.
    EXPECT_TRUE(cart->queue.empty() && cart->patients.empty());
    EXPECT_TRUE(reaches(CUSTOMER_DINING, 200));
    game.run("expect missing empty");
}

TEST_F(CustomerRoad, APatientGoesOnToItsCartWhenTheLevelIsRebuilt) {
    fallSickNearACart();
    tapSickBubble();
    ASSERT_EQ(customer()->getState(), CUSTOMER_TO_HOSPITAL);
    // A weak pointer turns null when the old figure is destroyed. That proves the level was really
    // rebuilt, and the customer asked for below is a new one.
    const stage::Weak<VWCustomer> before = customer();
    emit(N_MODEL_LEVEL_CHANGED);
    game.wait(10);
    ASSERT_FALSE(before.get());
    EXPECT_TRUE(reaches(CUSTOMER_IN_CART_LINE, 200));
}

TEST_F(CustomerRoad, ASickBubbleKeepsItsSizeOnTheScreenThroughALanding) {
    open("given restaurant 2 1 0\ngiven patient 1001 1");
    ASSERT_TRUE(reaches(CUSTOMER_SICK));
    game.wait(10);
    emit(N_MODEL_LEVEL_CHANGED);
    // Looks three times, 3 seconds apart, because the map's scale changes while the level lands.
    // The two scales must cancel out: at a map scale of 0.5 the bubble's has to be 2.
    for (int look = 0; look < 3; ++look) {
        game.wait(3);
        const std::vector<stage::Sprite*> bubbles = spritesIn(customer(), "hallucination_bubble");
        ASSERT_EQ(bubbles.size(), 1u);
        EXPECT_NEAR(bubbles[0]->scale() * map().scale(), 1, 0.01);
    }
}

TEST_F(CustomerRoad, OneWhoGrewFullWhileAwayExplodesWithoutBookingALine) {
    open("given restaurant 5 1 0\ngiven customer 1005");
    // One meal short of full, so the first one eaten during the hour away makes it full.
    record->exp = record->detailed->expMax - 1;
    game.wait(11);
    game.run("away 3600\nwait 1");
    ASSERT_TRUE(record->exploding);
    // A line booked for a customer that will never come would count it as on its way.
    EXPECT_THAT(record->route, testing::IsEmpty());
    EXPECT_TRUE(game.waitUntil([&] { return !customer(); }, 120));
}

TEST_F(CustomerRoad, AFullGrownOneExplodesIntoItsHarvest) {
    open("given restaurant 5 1 0\ngiven customer 1005");
    record->exp = record->detailed->expMax - 1;
    ASSERT_TRUE(reaches(CUSTOMER_TO_SEAT));
    // Lets the payment for the last meal be collected first, unless the customer explodes sooner.
    ASSERT_TRUE(game.waitUntil([&] { return scene().overlay()->drops().empty() || !customer(); }, 20));
    // Counts the coins on the floor as well as the cash, so a payment not yet collected is not
    // mistaken for part of the harvest.
    const std::int64_t before = model().cash + dropped(DROP_COIN);
    // Goes on one step at a time and keeps the customer in view, so the loop ends right at the
    // explosion and the pictures below show it.
    while (customer()) {
        game.run("view-object VWCustomer");
        game.step();
    }
    EXPECT_EQ(playtest::shown<VWCustomerExplosion>().size(), 1u);
    EXPECT_EQ(freeSeats(), map().meta()->dinings.size());
    game.wait(2.5);
    look("explodes");
    game.wait(1.5);
    look("harvest");

    // Time for the explosion to clear away and for the sweep to bring the harvest in without a
    // tap.
    game.wait(21);
    EXPECT_EQ(playtest::shown<VWCustomerExplosion>().size(), 0u);
    EXPECT_EQ(model().cash, before + record->harvest);
    EXPECT_GE(model().getMpgTicketCount(), 10);
    game.run("expect missing empty");
}

TEST_F(CustomerRoad, ASwipeCollectsOnlyWhenItStartsOnADrop) {
    open("given restaurant 1 1 0");
    UISyncScene* overlay = scene().overlay();
    const stage::Vec2 middle = overlay->toLocal({568, 260});
    for (const eDropType kind : {DROP_COIN, DROP_RENQI, DROP_TICKET}) overlay->drop(kind, 7, middle.x, middle.y);
    game.wait(0.5);
    const std::vector<UIDrop*> drops = overlay->drops();
    // The three were dropped on one spot. Spread 80 apart, they sit at places 0, 1 and 2 of
    // onScreen, and place -1 is bare floor.
    for (int i = 0; i < 3; ++i) drops[i]->setPosition(middle + stage::Vec2(i * 80, 0));
    const auto onScreen = [&](int place) { return overlay->toWorld(middle + stage::Vec2(place * 80, 0)); };

    // Crosses the three drops but starts beside them, so it must leave them where they are.
    game.drag(onScreen(-1), onScreen(2));
    EXPECT_EQ(overlay->drops().size(), 3u);
    game.wait(1);
    const std::int64_t cash = model().cash, renqi = model().renqi, tickets = model().getMpgTicketCount();
    game.drag(onScreen(0), onScreen(2));
    EXPECT_EQ(model().cash, cash + 7);
    EXPECT_EQ(model().renqi, renqi + 7);
    // Coins and renqi are counted as soon as the swipe ends. The tickets are looked at only after
    // a short wait.
    game.wait(0.9);
    EXPECT_EQ(model().getMpgTicketCount(), tickets + 7);
}

TEST_F(CustomerRoad, ADropThatWaitsToShowIsCollectedAllTheSame) {
    open("given restaurant 1 1 0");
    UISyncScene* overlay = scene().overlay();
    const stage::Vec2 middle = overlay->toLocal({568, 260});
    // The last argument delays the drop's appearance by 3 seconds, so both are still hidden after
    // one. The amounts differ, so the cash tells which was taken: 7, 11, or 18 for both.
    overlay->drop(DROP_COIN, 7, middle.x, middle.y, 3);
    overlay->drop(DROP_COIN, 11, middle.x, middle.y, 3);
    game.wait(1);
    const std::vector<UIDrop*> drops = overlay->drops();
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_FALSE(drops[0]->isVisible());
    // Moved well away, so that the tap can reach only the first.
    drops[1]->setPosition(drops[0]->position() + stage::Vec2(300, 0));

    const std::int64_t cash = model().cash;
    game.tap(overlay->toWorld(drops[0]->position()));
    EXPECT_EQ(model().cash, cash + 7);
    ASSERT_TRUE(game.waitUntil([&] { return overlay->drops().empty(); }, 21)) << "the sweep takes the other";
    EXPECT_EQ(model().cash, cash + 18);
}

}  // namespace
