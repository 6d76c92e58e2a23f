/*
 * Checks that the names the board code builds lead to real pictures, and that the placement tool
 * answers to touches. The first case loads the board's sheets, walks the levels, blocks, roads and
 * dice faces, and gathers failures into one list that must end empty. The second sends touches
 * through the input system to a tool layer in a running scene, then reads the log and the target's
 * position.
 */
#include "boardgame/BVMonoPolyGameModel.h"
#include "boardgame/BVToolsLayer.h"
#include "boardgame/VWMPGBubble.h"
#include "core/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/platform/PropertyList.h"
#include "engine/scene/Director.h"
#include "tests/art/Sheets.h"

namespace {

using namespace stage;
using R = BVResUtil;

class BoardPictures : public Sheets {
protected:
    // The sheets come first, because the cases look frames up by name.
    void SetUp() override {
        for (const char* sheet : board::kSheets) ASSERT_TRUE(SpriteFrame::loadSheet(sheet));
    }

    static void drag(Vec2 from, Vec2 to) {
        input().touchesBegan({{0, from}});
        input().touchesMoved({{0, to}});
        input().touchesEnded({{0, to}});
    }
};

TEST_F(BoardPictures, EveryBoardBlockAndThrowHasItsFrames) {
    BVMonoPolyGameModel model;
    model.initGame(0, true);
    for (int level = 0; level < board::kLevels; ++level) {
        for (const auto& placed : model.get_mpg_decs_by_level(level))
            expectFrame(R::getMonopolyGameAnimFirst(placed.frameName));
        // The indexes run until kNoFrame comes back, so a level may have any number of pieces
        // without a count here.
        for (int i = 0; R::getMPGBgFrameName(level, i) != R::kNoFrame; ++i) expectFrame(R::getMPGBgFrameName(level, i));
        for (int i = 0; R::getMonopolyGameAnimFirst(level, i) != R::kNoFrame; ++i)
            EXPECT_PLAYS(getMonopolyGameAnim(level, i));
        for (const bool front : {true, false}) {
            EXPECT_PLAYS(getMonopolyGameMainRoleAnim(front, level));
            EXPECT_PLAYS(getMonopolyGameMainRoleIdleAnim(front, level));
        }
    }
    const Value blocks = loadPropertyList("monopoly-blocks.plist");
    for (const Value& block : blocks.asArray()) {
        const std::string key = block["block_key"].asString();
        expectFrame(key);
        expectFrame(key + "_icon");
        // Blocks that take effect at once are not asked for a pack picture.
        if (!model.shouldImplementImmediately(key)) expectFrame(key + "_pack_icon");
    }
    for (const char* road : {"normal_hor", "normal_ver", "left", "right", "up", "down"})
        expectFrame(format("road_%s", road));
    for (int face = 1; face <= 6; ++face) EXPECT_PLAYS(getDiceFinalAnim(face));
    EXPECT_PLAYS(getMPGDiceFaceSad());
    make_auto<VWMPGBubble>("cus");
    // Comparing with an empty list makes a failure print every bad name together.
    EXPECT_EQ(badAssets(), std::vector<std::string>());
}

TEST_F(BoardPictures, ThePlacementLayerMovesTheFirstObjectUnderTheFingerOrElsePans) {
    auto* scene = make<Scene>();
    auto* target = make<Node>();
    target->setPosition({200, 200});
    scene->addChild(target);
    auto* tools = make_auto<BVToolsLayer>(target);
    scene->addChild(tools);
    director().replaceScene(scene);
    support::step();

    tools->addObjectToTarget("toadstool");
    tools->addObjectToTarget("crater");
    // Both objects lie under the finger, and the one added first moves. The drag of 40 by 20 is
    // logged as 20 and 10; the dashes in the log part the fields and are not minus signs.
    drag({200, 200}, {240, 220});
    tools->addLocalZOrder();
    tools->sendLog();
    EXPECT_EQ(sandbox.log.count("BVMonopolyGame => toadstool-20.000000-10.000000-1"), 1);
    EXPECT_EQ(sandbox.log.count("BVMonopolyGame => crater-0.000000-0.000000-0"), 1);

    tools->deleteObj();
    tools->deleteObj();
    EXPECT_EQ(target->children().size(), 1u);
    // This touch begins far from the target, so the target itself takes the full drag: 200 + 10
    // and 200 + 20.
    drag({900, 500}, {910, 520});
    EXPECT_EQ(target->position(), Vec2(210, 220));
}

}  // namespace
