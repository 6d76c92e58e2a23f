/*
 * Checks how customers come into the restaurant: through the recruit booth, through brainwashing
 * slots and through grants, along with the packs and tickets a player is given. The constructor
 * places one machine and loads the recruit list, so the tests start with ten candidates and room
 * for five customers. They act on the model, measure the cost with cashSpentOn or renqiSpentOn,
 * and compare the list in memory with the customerres rows, which must stay in step.
 */
#include "core/events/RestaurantEvents.h"
#include "tests/model/SmallRestaurant.h"

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;

class Booth : public SmallRestaurant {
protected:
    Booth() {
        addMachine(0, 1001);
        model.loadCustomerResList();
    }
};
using Grants = Booth;

TEST_F(Booth, PlacesCost5To50AndShortenTheWait) {
    makeRich();
    // The price climbs to 50 and stays there. Five places on top of the first ten make the 15
    // entries expected after the restart.
    for (const int price : {5, 15, 30, 50, 50}) {
        EXPECT_EQ(renqiSpentOn([&] { model.buyCustomerResShopCapacity(1); }), price);
    }
    restart();
    EXPECT_EQ(renqiSpentOn([&] { model.loadCustomerResList(); }), 0);
    EXPECT_EQ(model.recruitList.size(), 15);
    model.customerResShopExtraCapacity = 10;
    EXPECT_EQ(model.getCustomerResShopRefreshCDByIndex(0), 443);
}

TEST_F(Booth, RecruitsJoinForFreeUntilTheRestaurantIsFull) {
    // Copied by value, since recruiting puts another candidate in place 0 and the old name and
    // harvest are compared at the end.
    const BVCustomerResVO first = *model.recruitList[0];
    EXPECT_EQ(cashSpentOn([&] {
                  // Seven attempts meet room for five, so the last two must change nothing. Each
                  // recruit comes from place 0, which is filled again every time.
                  for (int i = 0; i < 7; ++i) model.recuritCustomerByIndex(0, i == 0);
              }),
              0);
    EXPECT_EQ(model.recruitList[0]->buyPrice, 7);
    restart();
    ASSERT_EQ(model.getCustomerNum(), 5);
    EXPECT_EQ(model.customers[0]->name, first.name);
    EXPECT_EQ(model.customers[0]->harvest, first.harvest);
    EXPECT_EQ(model.customers[0]->exp, 4);
    EXPECT_EQ(model.selectRows("customerres").size(), 10);
}

TEST_F(Booth, ADismissalIsPaidOnceAndReplaced) {
    BVCustomerResVO* entry = model.recruitList[3];
    // The second call passes an entry that has already left the list and must cost nothing. The
    // list and the rows stay at ten because a new candidate takes the place.
    for (const int price : {7, 0}) EXPECT_EQ(cashSpentOn([&] { model.customerExpel(entry); }), price);
    EXPECT_THAT(model.recruitList, AllOf(testing::SizeIs(10), Each(testing::Ne(entry))));
    EXPECT_EQ(model.selectRows("customerres").size(), 10);
}

TEST_F(Booth, TheFourthRefreshBringsAVipAndTeasers) {
    addCustomer(1001, vip::kCheaperRecruits);
    // Counting starts at 2 because the list loaded by the constructor was the first. The VIP
    // customer lowers the price of these candidates from 7 to 4.
    for (int refresh = 2; refresh <= 3; ++refresh) {
        EXPECT_EQ(renqiSpentOn([&] { model.customerResRefresh(); }), 1) << "within a minute of the last";
        EXPECT_THAT(model.recruitList,
                    Each(AllOf(Field(&BVCustomerResVO::detailedId, 1001), Field(&BVCustomerResVO::vipType, 0),
                               Field(&BVCustomerResVO::buyPrice, 4))));
    }
    model.customerResRefresh();
    // The new VIP must differ from the kind the restaurant already has.
    EXPECT_THAT(model.recruitList[0]->vipType, testing::Not(testing::AnyOf(0, vip::kCheaperRecruits)));
    EXPECT_EQ(model.recruitList[0]->buyPrice, 10);

    int teasers = 0;
    for (int refresh = 0; refresh < 20; ++refresh) {
        // Puts the last refresh far in the past, so the wait is over for each of the 20 rounds.
        model.lastRefreshCustomerTimestamp = 0;
        model.customerResRefresh();
        for (int i = 0; i < 8; ++i) EXPECT_EQ(model.recruitList[i]->detailedId, 1001);
        teasers += model.recruitList[9]->detailedId == 2001;
    }
    // Teasers appear by chance, so the test asks for more than half of the 20 rounds and not for
    // an exact number.
    EXPECT_GT(teasers, 10);
    EXPECT_EQ(model.selectRows("customerres").size(), 10);
}

TEST_F(Booth, TheCheaperRecruitsDiscountLeavesEveryCandidateAPrice) {
    const auto refreshAt = [&](int price) {
        // Equal lower and upper prices take the chance out of the price. VIP candidates are left
        // out of the result because they have a price of their own.
        for (BVDetailedCustomerResVO& kind : model.tables.recruitKinds) kind.buyPrice = kind.maxBuyPrice = price;
        model.lastRefreshCustomerTimestamp = 0;
        model.customerResRefresh();
        std::set<int> prices;
        for (const BVCustomerResVO* entry : model.recruitList) {
            if (entry->vipType == vip::kNone) prices.insert(entry->buyPrice);
        }
        return prices;
    };
    EXPECT_THAT(refreshAt(0), ElementsAre(0)) << "no discount";
    addCustomer(1001, vip::kCheaperRecruits);
    // The discount turns 7 into 4 and 2 into 1 but never goes below 1, so even a kind priced 0
    // costs 1 once it applies.
    for (const auto& [price, discounted] : {std::pair{7, 4}, {2, 1}, {1, 1}, {0, 1}}) {
        EXPECT_THAT(refreshAt(price), ElementsAre(discounted)) << price;
    }
}

TEST_F(Booth, FinishingEndsTheWaitOfTheOwnedSlotsOnly) {
    EXPECT_TRUE(model.unlockBrainwashingSlot(1));
    EXPECT_FALSE(model.unlockBrainwashingSlot(1));
    EXPECT_TRUE(model.isAbleToFinishBrainWashingImmidiately());
    EXPECT_EQ(renqiSpentOn([&] { model.finishBrainWashingImmidiatelyByOil(); }), 1);
    EXPECT_FALSE(model.isAbleToFinishBrainWashingImmidiately());
    // Slot 2 is not owned yet, so finishing leaves its full 600 seconds in place.
    EXPECT_EQ(model.getBrainwashingLeftTimeByIndex(2), 600);
    EXPECT_TRUE(model.unlockBrainwashingSlot(2));
    EXPECT_FALSE(model.unlockBrainwashingSlot(3));
}

TEST_F(Grants, FreeCustomersFillTheRoomLeftAndTouchNoBoothRow) {
    // A granted customer's entry borrows its kind's id.
    model.insertRow("customerres", {{"id", 1001}, {"detailedId", 1001}});
    model.addCustomer(3, false);
    // Nine are asked for but only two places are left after the first three, so two VIPs join.
    model.addCustomer(9, true);
    std::set<std::string> names;
    std::vector<bool> vips;
    for (const BVCustomerVO* customer : model.customers) {
        names.insert(customer->name);
        vips.push_back(customer->vipType != 0);
    }
    EXPECT_THAT(vips, ElementsAre(false, false, false, true, true));
    EXPECT_EQ(names.size(), 5);
    // Ten booth rows and the one inserted above. Removing a granted customer's entry by its
    // borrowed id 1001 would delete that row and leave ten.
    EXPECT_EQ(model.selectRows("customerres").size(), 11);
}

TEST_F(Grants, APackIsUsedUpOnlyWhenItBoostsALine) {
    addLines(2);
    model.addLineSpeedUpPack(2, false);
    model.addLineSpeedUpPack(2, true);
    std::vector<int> boosted;
    listeners.on(BOOST_CHECKOUT_MOVEMENT, [&](int lineX) { boosted.push_back(lineX); });
    EXPECT_TRUE(model.randomlySpeedUpLines());
    EXPECT_FALSE(model.randomlySpeedUpLines()) << "the other lines serve nothing";
    EXPECT_TRUE(model.allLineSpeedUp());
    EXPECT_FALSE(model.allLineSpeedUp());
    EXPECT_THAT(boosted, ElementsAre(0, 1, 2));
    EXPECT_EQ(model.getLineSpeedUpPackCount(false), 1);
    EXPECT_EQ(model.getLineSpeedUpPackCount(true), 1);

    model.level = 3;
    model.activeNpc("lobbymanager");
    EXPECT_FLOAT_EQ(model.getServiceEfficientIncreaseRateByLineX(0), 0.0405f);
}

TEST_F(Grants, ANewGameHas80TicketsToSpend) {
    // A request beyond the balance is refused whole, which leaves all 80 for the next call.
    EXPECT_FALSE(model.useMpgTickets(81));
    EXPECT_TRUE(model.useMpgTickets(80));
    restart();
    EXPECT_EQ(model.getMpgTicketCount(), 0);
}
