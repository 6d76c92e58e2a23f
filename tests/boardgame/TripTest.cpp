// What a script cannot see of a trip: what is freed, what is paid when the report is cut short, and second answers.
#include <gtest/gtest.h>

#include "boardgame/BVMonopolyGame.h"
#include "boardgame/UIMPGStockPanel.h"
#include "boardgame/UIMonopolyGameSelectPanel.h"
#include "boardgame/UIMpgGoldDicePanel.h"
#include "boardgame/UIMpgSelectionPanel.h"
#include "boardgame/VWMonoPolyMainRole.h"
#include "core/Events.h"
#include "core/Lifetime.h"
#include "core/events/FeatureEvents.h"
#include "engine/base/Format.h"
#include "model/BVGameModel.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "ui/UIMain.h"

namespace {

using playtest::shown;
using stage::Weak;

// Plays trips through scripts given to the driver, then reaches into the live scene and models for
// what a script cannot ask.
class Trip : public ::testing::Test {
protected:
    // Cash 500 and renqi 0 give the tests known amounts to count from. An argument replaces the
    // whole default, so a caller that passes one must repeat the finished tutorial and its own
    // tickets.
    void enter(const std::string& given = "given tutorial done\ngiven tickets 1000") {
        game.run("given consent\ngiven cash 500\ngiven renqi 0\n" + given + "\nenter\nwait 4");
    }
    // The pointer is good while the trip lasts; leaving the board frees the scene.
    BVMonopolyGame* start(int level) {
        game.run(stage::format("start-trip %d", level));
        return shown<BVMonopolyGame>().at(0);
    }

    playtest::Driver game;
};

TEST_F(Trip, GameAfterGameLeavesNoSceneOrTextureBehind) {
    enter();
    // Level 0 comes again at the end, so a board is also rebuilt after its pictures were freed.
    for (const int level : {0, 1, 2, 0}) {
        const Weak<BVMonopolyGame> scene = start(level);
        game.run("play-turn\nplay-turn\nshot board-again.png\nexpect missing empty");
        // Held weakly, so the test does not itself keep the textures alive. They are fetched while
        // the board is up, as the frames must be loaded to be found by name.
        const Weak<stage::Texture> board = stage::SpriteFrame::named("road_up")->texture();
        const Weak<stage::Texture> panels = stage::SpriteFrame::named("dice_1")->texture();
        game.run("tap-frame MPGExitBtn\nwait 5\nback\nwait 1\nexpect panels empty");
        EXPECT_FALSE(scene);
        EXPECT_FALSE(board);
        EXPECT_FALSE(panels);
    }
}

TEST_F(Trip, ALapBringsTheHeroBackWithTheCameraOnIt) {
    enter();
    BVMonopolyGame* board = start(2);
    const stage::Node* hero = shown<VWMonoPolyMainRole>().at(0);
    const stage::Vec2 onBoard = hero->position();
    const stage::Vec2 onScreen = hero->toWorld({});
    // As many steps as there are blocks make one full lap, which must end on cell 0.
    board->moveStep(board->model().get_block_list_size(), true);
    // Here only the place on screen is compared, because the camera should hold the hero still
    // there while it travels. The cell and the place on the board are compared after the longer
    // wait.
    game.wait(9.26);
    EXPECT_LT((hero->toWorld({}) - onScreen).length(), 1);
    game.wait(15);
    EXPECT_EQ(board->currentCell(), 0);
    EXPECT_LT((hero->position() - onBoard).length(), 0.01);
    EXPECT_LT((hero->toWorld({}) - onScreen).length(), 1);
}

TEST_F(Trip, OnlyAPanelsFirstAnswerCounts) {
    enter();
    BVMonopolyGame* board = start(0);
    int answers = 0;
    // The generic parameter lets one counter serve panels that answer with different types.
    const auto count = [&](auto) { ++answers; };
    auto* block = make_auto<UIMonopolyGameSelectPanel>("cus", count, true, 1, 1);
    auto* message = make_auto<UIMpgSelectionPanel>(true, "", "", count);
    auto* goldDice = make_auto<UIMpgGoldDicePanel>(count);
    board->model().refreshStockPrice();
    auto* purchase = make_auto<UIMPGStockBuyPanel>(&board->model(), board, [] {});
    purchase->onClickPlusBtn();
    board->model().set_cash_value(1000000);
    for (int tap = 0; tap < 2; ++tap) {
        block->doConfirm();
        message->onConfirmBtnClicked();
        goldDice->onConfirm();
        purchase->onConfirm();
    }
    // Three panels report to the counter, so a second round that counted would make 6. The
    // purchase panel reports through the shares held instead.
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(board->model().getStockHoldNum(), 100);
}

TEST_F(Trip, AFailedPurchaseIsNotCalledBought) {
    enter();
    BVMonopolyGame* board = start(0);
    game.run("land-on stock\ntap-text stock_buy_btn\nwait 0.4\ntap-frame MPG_plus_btn");
    // The cash is cut after the amount was chosen, so the refusal has to come from the
    // confirmation itself.
    board->model().set_cash_value(1);
    game.run("tap-text 确定按钮\nawait 1 texts cash_not_enough_air_coin\nexpect texts not has Bought");
}

TEST_F(Trip, ASkippedAdvertisementEndsTheTrip) {
    enter();
    BVMonopolyGame* board = start(0);
    while (board->model().get_health_point() > 0) board->model().record_health();
    // With the health used up, the confirmed landing leads to the advertisement. Going back skips
    // it, and the tip that follows leads home to the restaurant.
    game.run(R"(land-on empty
                tap-text 确定按钮
                await 1 nodes AdCard
                back
                await 1 texts health_empty_tip
                wait 0.4
                tap-text 好的按钮
                await 1 scene restaurant)");
}

TEST_F(Trip, AReportThatIsCutShortPaysEachRowOnce) {
    enter();
    const BVGameModel* model = BVGameModel::getInstance();
    int reports = 0;
    // Before the first row, while the cash is in the air, and after the last row.
    for (const double seconds : {0.2, 2.3, 7.0}) {
        // The report pays its rows over time, and closing the panels early must pay the rest
        // without paying any row again. The totals add up over the rounds: after the third there
        // are 6 packs, 500 + 300 cash and 9 renqi.
        emit(N_MPG_GAME_EXIT, {{"line_speed_up", 2}, {"mpg_cash", 100}, {"mpg_oil", 3}, {"stock", 400}});
        game.wait(seconds);
        UIMain::getInstance()->popAllPanels();
        game.wait(6);
        ++reports;
        EXPECT_EQ(model->getLineSpeedUpPackCount(false), 2 * reports);
        EXPECT_EQ(model->cash, 500 + 100 * reports);
        EXPECT_EQ(model->renqi, 3 * reports);
    }
    // An empty report must open and close as well, without any row to wait for.
    emit(N_MPG_GAME_EXIT, {});
    game.run("wait 0.4\nback\nwait 2\nexpect panels empty");
}

TEST_F(Trip, TheWayHomeCarriesTheWinningsAndTheSharesHeld) {
    enter();
    Listeners listeners;
    std::vector<board::Results> sent;
    listeners.on(N_MPG_GAME_EXIT, [&](const std::unordered_map<std::string, int>& results) {
        // The message carries an unordered map; copying it into board::Results allows comparison
        // with the model's own list.
        sent.emplace_back(results.begin(), results.end());
    });

    BVMonoPolyGameModel* model = &start(0)->model();
    model->refreshStockPrice();
    ASSERT_TRUE(model->buyStock(4));
    // Set after the purchase, which takes cash itself, so that exactly 120 is left to carry home.
    model->set_cash_value(120);
    for (int i = 0; i < 3; ++i) model->recordResult("cus");
    // The list is copied while the board still exists, since the model goes with it. The shares
    // are added by hand, because they travel in the message under their own key.
    board::Results expected = model->get_result_list();
    expected["stock"] = 4;
    game.run("tap-frame MPGExitBtn\nawait 1 scene restaurant\nwait 5\nback\nwait 1");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(sent[0].at("mpg_cash"), 120);

    // Cash fined away is not sent at all, and no shares means no entry for them.
    model = &start(1)->model();
    // One less than the fine, so the fine takes everything there is.
    model->set_cash_value(model->get_block_reward_value("fine") - 1);
    model->recordResult("fine");
    game.run("tap-frame MPGExitBtn\nawait 1 scene restaurant");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[1].contains("mpg_cash"));
    EXPECT_FALSE(sent[1].contains("stock"));
}

TEST_F(Trip, WonCustomersJoinTheRestaurant) {
    enter("given tutorial done\ngiven restaurant 2 2 6");
    emit(N_MPG_GAME_EXIT, {{"cus", 2}, {"advence_cus", 1}});
    // The 6 customers given at the start, 2 plain ones and 1 advanced one make 9.
    game.run("wait 3\nexpect customers 9");
}

TEST_F(Trip, TheGuidedVisitAddsTheWholeFareOnce) {
    enter("given tutorial done\ngiven ext 1 c6 0\ngiven tickets 3");
    // The visit tops 3 tickets up by 60, and the trip takes those 60 away again. The second visit
    // opens the entry panel directly and must leave the 3 as they are.
    game.run("tap-object VWMPGNpc\nwait 0.5\nexpect nodes UIHand\nexpect tickets 63\nback\nwait 0.5");
    game.run("start-trip 0\nexpect tickets 3\ntap-frame MPGExitBtn\nwait 3\nback\nwait 0.5");
    game.run("tap-object VWMPGNpc\nwait 0.5\nexpect panels UIMonopolyGameEntriesPanel\nexpect tickets 3");
}

}  // namespace
