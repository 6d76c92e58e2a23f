/*
 * Checks the board game's rules on the model alone, with no board on screen. Apart from the check
 * on splitting text, the cases start a game with initGame, push it along with recordResult,
 * refreshStockPrice and set_cash_value, and read back the blocks, results, shares or decorations.
 * The fixture also holds a sandbox whose log shows which decoration numbers were refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "boardgame/BVMonoPolyGameModel.h"
#include "engine/base/Format.h"
#include "engine/platform/Files.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TempFolder.h"

namespace {

using Texts = std::vector<std::string>;

class BoardModel : public ::testing::Test {
protected:
    int count(const std::string& key) const {
        int found = 0;
        for (int i = 0; i < model.get_block_list_size(); ++i) found += model.get_block_by_index(i) == key;
        return found;
    }

    // Declared before the model, so it is set up first and outlives the model.
    support::Sandbox sandbox;
    BVMonoPolyGameModel model;
};

TEST(SplitBy, KeepsEmptyPieces) {
    // Two separators in a row leave an empty piece between them, and one at the end leaves an
    // empty last piece.
    EXPECT_EQ(split_by("a__b", "_"), (Texts{"a", "", "b"}));
    EXPECT_EQ(split_by("a_", "_"), (Texts{"a", ""}));
    EXPECT_EQ(split_by("a.b", "_"), Texts{"a.b"});
}

TEST_F(BoardModel, EveryBoardIsALoopWithOneBlockForEachStep) {
    for (int level = 0; level < board::kLevels; ++level) {
        model.initGame(level, false);
        const auto& path = model.getMapConfigByLevel(level);
        ASSERT_GT(path.size(), 6u);
        EXPECT_EQ(model.get_block_list_size(), std::ssize(path));
        // Walking every step from the start must end where it began. On such a loop the last step
        // returns to the first cell, so there are as many blocks as steps.
        stage::Vec2 position;
        for (const board::Direction step : path) position = board::getNextPosByDir(position, step, {50, 25});
        EXPECT_EQ(position, stage::Vec2());
    }
    EXPECT_EQ(sandbox.log.count("mpg_dec"), 0);
}

TEST_F(BoardModel, TheCallHomeLiesOnOneCellAtMostAndOnlyWhenAllowed) {
    int most = 0;
    // The highest count of the twelve games is kept. A result of 1 therefore needs at least one
    // board with the cell and no board with two, while single boards may lack it.
    for (int game = 0; game < 12; ++game) {
        model.initGame(2, true);
        most = std::max(most, count("stop_touring"));
        model.initGame(2, false);
        EXPECT_EQ(count("stop_touring"), 0);
    }
    EXPECT_EQ(most, 1);
}

TEST_F(BoardModel, LossesTakePlainCustomersFirstAndEraseWhatIsUsedUp) {
    model.initGame(2, false);
    for (const char* key : {"cus", "advence_cus", "advence_cus", "lose_cus", "lose_cus"}) model.recordResult(key);
    EXPECT_EQ(model.customersLost(), 1);
    EXPECT_EQ(model.advancedCustomersLost(), 2);
    model.set_cash_value(30);
    model.recordResult("fine");
    // The whole map is compared, so plain customers and cash must be gone from it, not left as
    // entries of zero.
    EXPECT_EQ(model.get_result_list(), (board::Results{{"advence_cus", 2}}));
    EXPECT_FALSE(model.buyStock(1));
    EXPECT_FALSE(model.buyBlock("cus"));
}

TEST_F(BoardModel, NewsMovesOnePriceAndSharesKeepTheirAveragePrice) {
    model.initGame(2, false);
    model.recordResult("stock_up");
    model.refreshStockPrice();
    const int high = model.getStockCurrentPrice();
    EXPECT_GE(high, 510);
    // Exactly the price of three shares: a fourth is refused, and buying three leaves no cash to
    // blur the later sums.
    model.set_cash_value(3 * high);
    EXPECT_FALSE(model.buyStock(4));
    ASSERT_TRUE(model.buyStock(3));

    // The news counted for one refresh. With no new news the price falls from at least 510 to 300
    // or less.
    model.refreshStockPrice();
    const int usual = model.getStockCurrentPrice();
    EXPECT_LE(usual, 300);
    EXPECT_EQ(model.getStockProfit(), 3 * (usual - high));
    model.set_cash_value(2 * usual);
    ASSERT_TRUE(model.buyStock(2));
    // At prices of 510 and 300, for example, the average is (1530 + 600) / 5 = 426. The float
    // divisor keeps the fraction.
    EXPECT_FLOAT_EQ(model.getStockHoldPrice(), (3 * high + 2 * usual) / 5.f);
    EXPECT_EQ(model.sellStock(), 5 * usual);
    EXPECT_EQ(model.get_cash_value(), 5 * usual);
    EXPECT_EQ(model.getStockHoldNum(), 0);
}

TEST_F(BoardModel, ADecorationWithABadNumberIsLoggedAndStillPlaced) {
    // Looked up before the resource root moves to the temporary folder, which holds nothing but
    // the decoration table. The shipped folder is added again below for the other tables.
    const std::string shipped = std::filesystem::path(stage::files::find("monopoly-map.plist")).parent_path();
    const support::TempFolder tables;
    std::string rows;
    // Each row has one column per level, and END closes its own column. Level 1 ends in the first
    // row, so the entries under it must not be placed.
    for (const auto& [first, second, third] : {std::tuple{"cloud_1.5_-2_7", "END", "bush_1e99_2_4"},
                                               {"rock_x_2_3", "never_1_1_1", "END"},
                                               {"tree_1_2_deep", "never_1_1_1", "never_1_1_1"},
                                               {"END", "END", "END"}}) {
        rows += stage::format(
            "<dict><key>decoration_code_l0</key><string>%s</string><key>decoration_code_l1</key><string>%s</string>"
            "<key>decoration_code_l2</key><string>%s</string></dict>",
            first, second, third);
    }
    tables.write("monopoly-decs.plist",
                 "<?xml version=\"1.0\"?><plist version=\"1.0\"><array>" + rows + "</array></plist>");
    stage::files::setResourceRoot(tables.path());
    stage::files::addSearchPath(shipped);

    model.initGame(0, false);
    const auto placed = [&](int level) {
        std::vector<std::tuple<std::string, float, float, int>> found;
        for (const auto& dec : model.get_mpg_decs_by_level(level)) {
            found.emplace_back(dec.frameName, dec.offset.x, dec.offset.y, dec.zOrder);
        }
        return found;
    };
    using Placed = std::vector<std::tuple<std::string, float, float, int>>;
    // A bad number in either half of the offset resets both halves, but the order is still read:
    // rock keeps 3 and bush keeps 4. A bad order becomes 0 and leaves tree's offset at 1, 2.
    EXPECT_EQ(placed(0), (Placed{{"cloud", 1.5f, -2, 7}, {"rock", 0, 0, 3}, {"tree", 1, 2, 0}}));
    EXPECT_EQ(placed(1), Placed{});
    EXPECT_EQ(placed(2), (Placed{{"bush", 0, 0, 4}}));
    EXPECT_EQ(sandbox.log.count("BVMonopolyGame => mpg_dec invalid_argument"), 2);
    EXPECT_EQ(sandbox.log.count("BVMonopolyGame => mpg_dec out_of_range"), 1);
}

}  // namespace
