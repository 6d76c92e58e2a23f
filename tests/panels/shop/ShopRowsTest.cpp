// The shop's Featured shelf as a new player sees it, before and after the welcome pack.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "model/BVGameModel.h"
#include "panels/shop/UIIAPLi.h"
#include "panels/shop/UINewIAPPanel.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr float kCardWidth = 227;
constexpr float kCardGap = 15;

class ShopRows : public ::testing::Test {
protected:
    void openShop(const std::string& givens = "") {
        game.run("given tutorial done\n" + givens + "\nenter\nwait 6");
        UIMain::getInstance()->showPanelOnStack(make_auto<UINewIAPPanel>());
        game.wait(0.6);
    }

    // The labels of a card whose text is one of the keys.
    static std::vector<Label*> labelsOf(const std::vector<std::string>& keys) {
        // Labels come in the order the screen lists them, not in the order of the keys, and a text
        // shown twice is found twice.
        std::vector<Label*> found;
        for (Label* label : playtest::shown<Label>()) {
            for (const std::string& key : keys) {
                if (label->text() == tr(key)) found.push_back(label);
            }
        }
        return found;
    }

    playtest::Driver game;
};

TEST_F(ShopRows, TheWelcomePacksLinesMatchTheirNeighboursAndKeepApart) {
    openShop();
    const std::vector<Label*> lines = labelsOf({"purchase_pack_0_0", "purchase_pack_0_1", "purchase_pack_0_2"});
    const std::vector<Label*> description =
        labelsOf({"bnpc_accountant_desc", "bnpc_chef_desc", "bnpc_harvester_desc", "bnpc_lobbymanager_desc",
                  "bnpc_scientist_desc", "bnpc_secretary_desc"});
    // These two checks guard the rest: with no lines the loops would pass without testing
    // anything, and front() needs at least one description.
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_FALSE(description.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->fontSize(), description.front()->fontSize()) << lines[i]->text();
        // Moves the text's box from the label's own space into the world's, so that labels under
        // different parents can be compared.
        const Rect box = lines[i]->toWorldTransform().apply(lines[i]->textBounds());
        // Starting at i + 1 takes each pair once: 0 with 1, 0 with 2, and 1 with 2.
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            EXPECT_FALSE(box.intersects(lines[j]->toWorldTransform().apply(lines[j]->textBounds())))
                << lines[i]->text() << " runs into " << lines[j]->text();
        }
    }
}

TEST_F(ShopRows, ARowThatFitsItsShelfStandsInItsMiddleWithoutArrows) {
    openShop();
    for (const bool packBought : {false, true}) {
        SCOPED_TRACE(packBought ? "after the welcome pack" : "with the welcome pack");
        if (packBought) {
            // The shop is closed before the pack is recorded and a new one is made afterwards, so
            // the second round looks at a row built without the pack.
            UIMain::getInstance()->popAllPanels();
            game.wait(0.6);
            BVGameModel::getInstance()->recordGotWelcomePack();
            UIMain::getInstance()->showPanelOnStack(make_auto<UINewIAPPanel>());
            game.wait(0.6);
        }
        game.run("expect frames not arrow_thin_left\nexpect frames not arrow_thin_right");
        const std::vector<UIIAPLi*> cards = playtest::shown<UIIAPLi>();
        ASSERT_FALSE(cards.empty());
        const Rect shelf = playtest::shown<ScrollView>().back()->worldBox();
        // A card hangs from its top left corner and is as wide as its place on the shelf, less the gap.
        float left = cards.front()->worldBox().x;
        // Starting at the first card's left edge lets the loop raise this to the far edge of the
        // card that reaches furthest right, in whatever order the cards come.
        float right = left;
        for (const UIIAPLi* card : cards) {
            left = std::min(left, card->worldBox().x);
            right = std::max(right, card->worldBox().x + kCardWidth);
        }
        // Four cards, for example, span 4 × 227 + 3 × 15 = 953. The row may exceed the shelf by
        // one gap at most.
        EXPECT_LE(right - left, shelf.width + kCardGap);
        // The space on the left must equal the space on the right to within 4 units, so 20 and 23
        // pass but 20 and 30 do not.
        EXPECT_NEAR(left - shelf.x, shelf.maxX() - right, 4) << "the row leans to one side of its shelf";
    }
}

}  // namespace
