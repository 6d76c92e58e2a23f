/*
 * Plays the customer panels in a driven game and checks the model behind them: helped digestion,
 * sales and their refusal, the fee for a sick customer, and the bulk sale in the population table.
 * The taps and the expectations about the screen are script text for the driver, while moods, cash
 * and missions are read and changed directly in the model that the game itself uses. Each test
 * starts with enter(), which fills the pointers to the model and to the first customer; the other
 * helpers and the tests rely on them.
 */
#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "features/BVTimeModel.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UICustomerSickInfoPanel.h"
#include "panels/restaurant/UIPopulationStatusPanel.h"
#include "tests/playtest/Driver.h"
#include "ui/UIMain.h"

namespace {

class CustomerPanels : public ::testing::Test {
protected:
    // The given lines have to come before "enter", since they set up the game that is entered.
    // They must put at least one customer in the restaurant, because front() needs one.
    void enter(const std::string& given) {
        game.run("given tutorial done\n" + given + "\nenter\nwait 3");
        model = BVGameModel::getInstance();
        customer = model->customers.front();
    }
    // Waits for the game to reach the mood by itself, up to a limit of 300. A failed wait ends
    // this helper but not the test.
    void awaitMood(CustomerMood mood) {
        ASSERT_TRUE(game.waitUntil([&] { return customer->mood == mood; }, 300));
    }
    void inspect() { game.run("tap-object VWCustomer\nwait 0.5\nexpect panels UICustomerInfoPanel"); }
    void show(IStackablePanel* panel) {
        UIMain::getInstance()->showPanelOnStack(panel);
        game.wait(0.5);
    }
    void expectText(const std::string& text) { game.run({.words = {"expect", "texts", text}}); }

    playtest::Driver game;
    BVGameModel* model = nullptr;
    BVCustomerVO* customer = nullptr;
};

TEST_F(CustomerPanels, EachShakeTakesFourSecondsAndAHelpedDigestionCountsOnce) {
    enter("given restaurant 1 1 1");
    awaitMood(CustomerMood::Fed);
    model->mission = {.type = BVMissionVO::kHelpDigest, .target = 3, .active = true};
    inspect();
    const int sat = customer->lastHungryTime;
    game.run("tap-text 助消化按钮\ntap 568 300\ntap 568 300");
    // Two shakes move the last meal back by 2 × 4 = 8 seconds, which brings the next hunger
    // nearer.
    EXPECT_EQ(customer->lastHungryTime, sat - 8);

    game.run("tap 50 300\nexpect nodes not UIStomach\nexpect panels UICustomerInfoPanel");
    game.run("hold 727 130 6\nexpect nodes not UIStomach");
    // The customer is hungry once the last meal plus hungryCD is no longer in the future.
    EXPECT_LE(customer->lastHungryTime + customer->detailed->hungryCD, BVTimeModel::getInstance()->getLocalTimeStamp());
    game.run("back\nwait 0.5");
    inspect();
    // Looked at again after the panel has been closed and reopened, which must not count the same
    // digestion twice.
    EXPECT_EQ(model->mission.progress, 1);
}

TEST_F(CustomerPanels, ASaleIsRefusedWhenTheCustomerSetsOffDuringTheQuestion) {
    enter("given restaurant 1 1 1");
    awaitMood(CustomerMood::Fed);
    inspect();
    game.run("tap-text 转卖按钮");
    // The question was asked while the customer was fed, so the sale has to check the mood again
    // when it is confirmed.
    awaitMood(CustomerMood::Shopping);
    game.run("tap-text 确定按钮\nwait 0.5\nexpect texts 正在用餐中的顾客不能卖出\nback\nwait 0.5");
    // The hidden section's button lies under this tap.
    game.run("tap 411 130\nwait 0.5\nexpect panels = 1");
    ASSERT_TRUE(model->getCustomerById(customer->id));

    game.run("back");
    awaitMood(CustomerMood::Fed);
    inspect();
    game.run("tap-text 转卖按钮\nwait 0.5");
    const auto cash = model->cash;
    game.run("tap-text 确定按钮\nexpect panels empty");
    EXPECT_EQ(model->cash, cash + customer->detailed->sellPrice);
    EXPECT_FALSE(model->getCustomerById(customer->id));
}

TEST_F(CustomerPanels, AnUnavailableFoodLeadsToItsAdviceAndAnExplosionClosesThePanel) {
    enter("given customer 1005 3");
    inspect();
    expectText(model->getVipCustomerDesc(3));
    game.run("tap 449 374\nwait 0.5\nexpect panels UIUnavalibleFoodPanel\nback\nwait 0.5");
    model->customerExplode(customer);
    game.run("wait 2\nexpect panels empty\nexpect missing empty");
}

TEST_F(CustomerPanels, SendingASickCustomerAwayCostsItsFeeAndNeedsTheCash) {
    enter("given customer 1002");
    BVDetailedCustomerVO kind = *customer->detailed;
    kind.expMax = 10;
    kind.sellPrice = 50;
    // The customer points at a local copy, so that the prices are known and the shared table stays
    // unchanged. The real pointer must be put back before the copy goes out of scope.
    const auto* real = std::exchange(customer->detailed, &kind);
    customer->exp = 3;
    customer->mood = CustomerMood::Sick;
    customer->sickType = BVCustomerVO::kFirstSickness;
    model->setCash(1499);
    show(make_auto<UICustomerSickInfoPanel>(customer));
    const auto* first = model->tables.customerKind(1001);
    // The earnings count the whole of the previous kind, expMax orders of 1001, and then the 3
    // orders served as the present kind.
    expectText(std::to_string(first->expMax * first->orderEarn + 3 * kind.orderEarn));
    expectText("-1500");

    // The fee is 1500, so 1499 is one short: the cash stays and both panels remain open. With
    // exactly 1500 the same taps go through and leave 0.
    game.run(
        "tap-text 转卖按钮\nwait 0.5\ntap-text 确定按钮\nwait 0.5\nexpect cash 1499\nexpect panels = 2\nback\nwait "
        "0.5");
    model->setCash(1500);
    game.run(
        "tap-text 转卖按钮\nwait 0.5\ntap-text 确定按钮\nexpect cash 0\nexpect panels empty\nexpect missing empty");
    customer->detailed = real;
}

TEST_F(CustomerPanels, ThePopulationTablePricesAndSellsOnlyTheHealthyOrdinaryCustomers) {
    enter("given customer 1002\ngiven customer 1002\ngiven customer 1002\ngiven customer 1002 3");
    game.wait(10);
    customer->mood = CustomerMood::Sick;
    show(make_auto<UIPopulationStatusPanel>());
    // Of four customers one is sick and one was made with the extra 3, so two are sold. The cost
    // hint still counts three, the sick one included, and after the sale two of the kind are left.
    const int price = 2 * customer->detailed->sellPrice;
    expectText(stage::format("+%d", price));
    expectText(tr("顾客成本提示", 3 * model->tables.recruitKind(1)->buyPrice));

    const auto cash = model->cash;
    game.run("tap-text 转卖按钮\nwait 0.5\ntap-text 确定按钮\nwait 0.5\nexpect missing empty");
    EXPECT_EQ(model->cash, cash + price);
    EXPECT_EQ(model->getCustomersByDetailedId(1002).size(), 2u);
}

}  // namespace
