// The decoration, warehouse, medical-cart and income panels, where a scenario cannot set the scene or see the result.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "core/events/CustomerEvents.h"
#include "features/BVTimeModel.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UIDecorationPanel.h"
#include "panels/restaurant/UIMedicalCartInfoPanel.h"
#include "panels/restaurant/UISauceDescriptionDialog.h"
#include "panels/restaurant/UIWareHousePanel.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "ui/BVProgressBar.h"
#include "ui/UIMain.h"
#include "ui/UIStack.h"
#include "world/VWDecoration.h"

using playtest::shown;
using testing::ElementsAre;

namespace {

// Enters a restaurant with 900000 in cash and opens the panels mostly by hand, so that a test can
// prepare the model and keep a typed pointer to the panel.
class ManagementPanels : public testing::Test {
protected:
    ManagementPanels() { game.run("given tutorial done\ngiven restaurant 2 1 0\ngiven cash 900000\nenter"); }

    static BVGameModel& model() { return *BVGameModel::getInstance(); }

    template <class Panel>
    Panel* open(Panel* panel) {
        UIMain::getInstance()->showPanelOnStack(panel);
        game.wait(0.5);
        return panel;
    }

    // The warehouse is unlocked before its panel is built and given the stacks to show.
    UIWareHousePanel* openWareHouse() {
        model().unlockWareHouse();
        auto* panel = make_auto<UIWareHousePanel>();
        panel->setVO(&model().wareHouse);
        return open(panel);
    }

    // Each entry opens a new minute and then raises the cash by that amount, so income is recorded
    // as it would be in play. The last entry is the minute still running when the panel opens.
    void openIncome(std::initializer_list<std::int64_t> history) {
        for (const std::int64_t income : history) {
            model().refreshIncomeHistory();
            model().setCash(model().cash + income);
        }
        game.run("tap-object VWCameraMan\nwait 0.5");
    }

    // A point inside the stack's picture, in its own coordinates. at() throws when there is no
    // such slot.
    static stage::Vec2 middleOfSlot(int index) { return shown<UIStack>().at(index)->toWorld({40, -40}); }

    playtest::Driver game;
};

TEST_F(ManagementPanels, CardsComeInPlaceThenOwnedThenForSale) {
    model().decoGift(BVDecorationVO::kFloorResId, 3);
    model().replaceFloor(2);
    auto* panel = make_auto<UIDecorationPanel>();
    panel->show(make_auto<VWDecoration>(model().getCurrentFloorVO()));
    open(panel);

    std::vector<int> order;
    for (const UIDecorationLi* card : shown<UIDecorationLi>()) order.push_back(card->getMutantId());
    // Floor 2 is in place, 0 and 3 are owned, the latter by the gift, and 1 is still for sale.
    EXPECT_THAT(order, ElementsAre(2, 0, 3, 1));
    game.run("expect texts not 全部使用");
}

// No decoration has more variants than fit, so the view is narrowed to the first three floors.
TEST_F(ManagementPanels, ACardOutOfSightBuysNothing) {
    game.run("tap-object statue\nwait 0.5\ntap-text 更换地板按钮\nwait 0.5");
    // Worked out while the last card is in view. The same point is tapped twice: with the narrowed
    // view it must do nothing, with the full one it costs 300000.
    const stage::Vec2 cashButton = shown<UIDecorationLi>().back()->toWorld({113, -247});
    stage::ScrollView* view = shown<stage::ScrollView>().back();
    const stage::Size whole = view->size();
    view->setSize({whole.width - UIDecorationLi::kWidth, whole.height});
    game.tap(cashButton);
    game.run("expect cash 900000");

    view->setSize(whole);
    game.tap(cashButton);
    game.run("expect cash 600000");
}

TEST_F(ManagementPanels, ADecorationPanelOutlivesTheLevelItWasOpenedOn) {
    game.run("tap-object table_diner\nwait 0.5\nexpect panels UIDecorationPanel");
    // The level changes under the open panel, which was opened on a table of the level before.
    // Applying the choice and closing must still work.
    model().setLevel(3);
    game.run("wait 10\ntap-text 全部使用\nwait 0.5\ntap-text 确定按钮\nwait 0.5\nexpect panels empty");
}

TEST_F(ManagementPanels, ATooltipStaysThroughANewCountAndGoesWithItsStack) {
    openWareHouse();
    const int id = model().wareHouse.stacks.at(0).uniqueID;
    std::vector<std::size_t> tooltips;
    const auto takeThenLook = [&](int count) {
        // The count is captured by value, because the parameter is gone by the time the scheduler
        // runs this. The rest refers to locals of the test, which outlive the hold.
        return [&, count] {
            model().removeSauceFromWareHouse(std::vector{id}, std::vector{count});
            tooltips.push_back(shown<UISauceDescriptionDialog>().size());
        };
    };
    UIMain::getInstance()->scheduleOnce("one", 0.2f, takeThenLook(1));
    UIMain::getInstance()->scheduleOnce("rest", 0.4f, takeThenLook(14));
    // The hold of 0.6 seconds spans both removals. After the first the stack still has sauce and
    // its tooltip stays; taking 14 more empties it, and the tooltip goes too.
    game.hold(middleOfSlot(0), 0.6);
    EXPECT_THAT(tooltips, ElementsAre(1, 0));
}

TEST_F(ManagementPanels, OnlyAStackThatIsNotDisabledCanBeChosen) {
    UIWareHousePanel* panel = openWareHouse();
    model().addSauceToWareHouseHard("waterSauce_00", 3);
    const std::vector<SauceStackVO>& stacks = model().wareHouse.stacks;
    std::vector<int> chosen;
    panel->setDisableList({stacks.at(0).uniqueID});
    panel->enableClickEvent([&](int id) { chosen.push_back(id); });

    // Slot 0 is disabled and slot 2 holds no stack. Slot 1 comes last because choosing it closes
    // the panel.
    for (const int slot : {0, 2, 1}) game.tap(middleOfSlot(slot));
    EXPECT_THAT(chosen, ElementsAre(stacks.at(1).uniqueID));
    game.run("await 1 panels empty");
}

TEST_F(ManagementPanels, TheTreatmentBarFollowsItsOwnCartAndStartsHalfFullWithTheLobbyManager) {
    BVMedicalCartVO* cart = model().getMedicalCartByKind(1);
    open(make_auto<UIMedicalCartInfoPanel>(cart));
    const BVProgressBar* bar = shown<BVProgressBar>().back();
    const long now = BVTimeModel::getInstance()->getLocalTimeStamp();

    // The id belongs to another cart, so the bar must stay at 0 although this treatment began 999
    // seconds ago.
    emit(N_MEDICAL_CART_RECEIVE_SICK_CUSTOMER, {2001, now - 999});
    EXPECT_EQ(bar->getRatio(), 0);
    model().activeNpc("lobbymanager");
    emit(N_MEDICAL_CART_RECEIVE_SICK_CUSTOMER, {cart->id, now});
    EXPECT_EQ(bar->getRatio(), 0.5f);
    // Starting at one half, the bar needs only half of the treatment time. With 20 seconds that is
    // 10, and one more for certainty.
    game.wait(cart->detail->secureTime / 2 + 1);
    EXPECT_EQ(bar->getRatio(), 1);
}

TEST_F(ManagementPanels, TheAverageLeavesOutTheRunningMinute) {
    // The seven finished minutes add up to 180, and 180 / 7 is shown as 25. The 300 of the running
    // minute appears but is left out; with it and eight minutes the average would be 60.
    openIncome({120, 0, 60, 0, 0, 0, 0, 300});
    game.run("expect texts 25\nexpect texts 300\nexpect texts -7m\nexpect texts -1m\nexpect texts not -8m");
}

TEST_F(ManagementPanels, IncomeBeyondThirtyTwoBitsIsSummedExactly) {
    // 14,000,000,007 / 7 is exactly 2,000,000,001. Both the entries and their sum are beyond 32
    // bits, and the odd 7 makes a lost unit visible.
    openIncome({7'000'000'000, 0, 0, 0, 0, 0, 7'000'000'007, 0});
    game.run("expect texts 2000000001");
}

}  // namespace
