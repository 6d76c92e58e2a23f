// What the panels of lines and machines do that a scenario cannot see on the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "engine/base/Format.h"
#include "engine/platform/Audio.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UIMachineProgressPanel.h"
#include "panels/restaurant/UIUnavalibleFoodPanel.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "ui/UIMain.h"
#include "ui/UIPortraitDialog.h"

namespace {

class LinePanels : public testing::Test {
protected:
    void enter(const std::string& given) {
        game.run("given consent\ngiven tutorial done\n" + given + "\nenter\nwait 3");
    }
    void openCounter() { game.run("tap-object VWCheckout\nwait 0.5"); }
    // Opens the advice directly, without a customer who has to ask for the food first.
    void openAdvice(int foodId) {
        UIMain::getInstance()->showPanelOnStack(make_auto<UIUnavalibleFoodPanel>(std::vector{3001, foodId}, foodId));
        game.wait(0.5);
    }

    static BVGameModel& model() { return *BVGameModel::getInstance(); }
    static BVLineVO& line() { return *model().getLine(0); }

    playtest::Driver game;
};

TEST_F(LinePanels, TheBoostIsGrantedAfterThePanelHasClosed) {
    enter("given machine 0 0 1001");
    openCounter();
    // The advertisement is started but gives no answer yet, and the panel that asked for it is
    // closed meanwhile.
    game.run("answer ad-show silence\ntap-text 看广告加速配餐按钮\nback\nwait 1\nexpect panels empty");
    EXPECT_FALSE(model().isAdBoostService(0));

    // The reward arrives when the panel is gone, so granting it must not depend on the panel.
    game.run(R"(sdk-event {"EventKey":"EVENT_TYPE_AD","ErrorCode":"10034"})");
    game.wait(0.1);

    EXPECT_TRUE(model().isAdBoostService(0));
}

TEST_F(LinePanels, TheMusicRestsWhileTheBoostAdvertisementPlays) {
    enter("given machine 0 0 1001");
    openCounter();
    // The video never starts, so only the panel can pause and resume the music. A skipped one is never closed.
    for (const char* end : {"10035", "10036"}) {
        SCOPED_TRACE(end);
        // Checked at the start of each round, so the second one also proves that the first left
        // the music playing.
        ASSERT_TRUE(stage::audio::isMusicPlaying());
        game.run("answer ad-show silence\ntap-text 看广告加速配餐按钮\nwait 0.5");
        EXPECT_FALSE(stage::audio::isMusicPlaying());

        game.run(stage::format(R"(sdk-event {"EventKey":"EVENT_TYPE_AD","ErrorCode":"%s"})", end));
        game.wait(0.5);
        EXPECT_TRUE(stage::audio::isMusicPlaying());
    }
}

TEST_F(LinePanels, ACardScrolledOutOfSightBuysNothing) {
    enter("given machine 0 1 1001\ngiven cash 1000000");
    // The fourth card's button begins just right of the row, under the panel's border.
    game.run("tap-object VWMachineSlot\nwait 0.5\ntap 1112 110\nwait 0.5\nexpect machines 1");
    // The visible card beside it does buy, which shows that the tap before failed because of its
    // place and not because buying was impossible.
    game.run("tap 1000 110\nwait 0.5\nexpect layout 0.0=4001");
}

TEST_F(LinePanels, ASauceActsOnTheLineAndOneThatRunsOutDuringTheConfirmTakesNoOtherWithIt) {
    enter("given machine 0 0 1001\ngiven ext 12 EXT_KEY_LOCKED 0");
    model().addSauceToWareHouseHard("waterSauce_00", 1);
    model().addSauceToWareHouseHard("SzeChuanSauce_00", 1);
    // The stacks are remembered by their unique ids, since positions in the warehouse and on the
    // line shift when a stack runs out.
    const int water = model().wareHouse.stacks.at(0).uniqueID;
    const int pepper = model().wareHouse.stacks.at(1).uniqueID;
    openCounter();
    for (const std::string sauce : {"waterSauce_00_x2", "SzeChuanSauce_00_x2"}) {
        game.run("tap-frame plus\nwait 0.5\ntap-frame " + sauce + "\nwait 0.5");
    }
    EXPECT_THAT(line().sauces, testing::ElementsAre(water, pepper));
    EXPECT_FLOAT_EQ(line().buffs.getFactor("SAUCE_EFFECT_DIGEST"), 0.8f);

    game.run("tap-frame waterSauce_00_x2\nwait 0.5");
    // The water runs out while the question about it is open, which leaves the pepper as the first
    // sauce on the line. Confirming by position would now take the pepper off.
    model().removeSauceFromWareHouse(std::vector{water}, std::vector{1});
    game.run("tap-text 确定按钮\nwait 0.5");

    EXPECT_THAT(line().sauces, testing::ElementsAre(pepper));
}

TEST_F(LinePanels, TheAdviceAsksTheDiscountedPriceAndUpgradesTheBestMachine) {
    // The cash equals the asked price, so a successful purchase leaves exactly 0.
    enter("given machine 0 0 1001\ngiven machine 1 0 1003\ngiven customer 3001 6\ngiven cash 4475");
    openAdvice(2001);
    game.run("expect texts 4475\ntap-text build_one_btn_text\nexpect cash 0\nexpect layout 0.1=2001\nback\nwait 0.5");

    model().setCash(15200);
    openAdvice(1005);
    game.run("tap-text upgrade_one_btn_text\nexpect layout 1.0=1004\nexpect texts machine_buliding_btn_text");
}

TEST_F(LinePanels, APanelWhoseMachineIsGoneTakesAndGivesNoMoney) {
    enter("given machine 0 0 1002\ngiven machine 0 1 2002\ngiven cash 100000");
    game.run("tap-object VWFoodMachine 2\nwait 0.5\ntap-text 机器销售按钮\nwait 0.5");
    // Sells the machine behind the open question. The cash is read after this sale, so a second
    // payment on confirming would show.
    model().machineResell(model().getMachineBySlotId(0, 1));
    std::int64_t cash = model().cash;
    game.run("tap-text 确定按钮\nwait 1\nexpect panels empty");
    EXPECT_EQ(model().cash, cash);

    openCounter();
    game.run("tap-text 产线info按钮\nwait 0.5");
    model().machineResell(model().getMachineBySlotId(0, 0));
    cash = model().cash;
    // The other direction: an upgrade of a machine that has been sold must not charge for it.
    game.run("tap-text 升级按钮\nwait 1\nexpect machines 0");
    EXPECT_EQ(model().cash, cash);
}

TEST_F(LinePanels, AMachineFinishedFromItsPanelLeavesTheChefsDialogAlone) {
    enter("given restaurant 1 1 0\ngiven cash 30000");
    game.run("tap-object VWMachineSlot\nwait 1\ntap-text 解锁按钮\nwait 1\ntap-object VWMachineSlot\nwait 1");
    game.run("tap-nth-text 3 建造按钮\nwait 1\ntap-object VWFoodMachine 2\nwait 1\ntap-text 立即完成按钮\nwait 1");
    // The last tap has no wait after it, so that the loop below sees the very first frames.
    game.run("tap-object VWFoodMachine 2\nwait 1\nexpect panels UIMachineProgressPanel\ntap-text 完成按钮");

    // The dialog opens at once; the panel must not be seen closing under it, nor stay on the stack.
    int framesWithDialog = 0;
    for (int frame = 0; frame < 40; ++frame) {
        game.step();
        if (playtest::shown<UIPortraitDialog>().empty()) continue;
        ++framesWithDialog;
        EXPECT_THAT(playtest::shown<UIMachineProgressPanel>(), testing::IsEmpty()) << "frame " << frame;
    }
    // The dialog has to be there in each of the 40 frames. Without this count the loop would also
    // pass if the dialog never appeared, as its check would be skipped.
    EXPECT_EQ(framesWithDialog, 40);
    game.run("expect panels empty\nexpect texts machine_desc_2_1");
}

TEST_F(LinePanels, TheSauceTooltipLastsAsLongAsTheTouch) {
    enter("given machine -1 0 200001");
    game.run("tap-object VWFoodMachine\nwait 0.5");
    bool shown = false;
    // hold() returns only after the finger is lifted, so the look at the tooltip is scheduled to
    // run at half a second, inside the hold of one second. A failed script expectation throws,
    // which is turned into a test failure here.
    UIMain::getInstance()->scheduleOnce("look", 0.5f, [&] {
        EXPECT_NO_THROW(game.run("expect texts SzeChuanSauce_01_desc"));
        shown = true;
    });
    game.hold({636, 270}, 1);
    // Proves that the scheduled look took place at all.
    EXPECT_TRUE(shown);
    game.run("wait 0.1\nexpect nodes not UISauceDescriptionDialog");
}

}  // namespace
