/*
 * Checks that the interface's sheets hold what the screens ask for by name. The fixture loads the
 * UI sheets before each test, and the tests that need the restaurant's, the board's or the cover's
 * sheets load them on top. From there each test gathers names, from the helpers, a list of its own
 * or a property list, and passes them to the checks of Sheets or measures the frames itself.
 */
#include "core/CapInsets.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/Particles.h"
#include "tests/art/Sheets.h"

namespace {

using R = BVResUtil;
using stage::SpriteFrame;

class InterfaceFrames : public Sheets {
protected:
    void SetUp() override {
        // The first sheet bears no number, so it is loaded by name; the pattern then adds
        // UI2.plist and UI3.plist.
        ASSERT_TRUE(SpriteFrame::loadSheet("UI.plist"));
        load("UI%d.plist", 2, 3);
    }
};

TEST_F(InterfaceFrames, EveryNameAndAnimationOfTheHelpersIsDrawn) {
    EXPECT_TRUE(SpriteFrame::find(R::getEmptyFrame()));
    for (const std::string& name : {R::getHeadAngryFrame(), R::getCustomerSickFliesInitFrame(),
                                    R::getMPGTicketDescFirst(), R::getUnavalibleFoodCoverFirst()}) {
        expectFrame(name);
    }
    for (int mood = 0; mood < 4; ++mood) expectFrame(R::getFeedbackExpression(static_cast<eHappy>(mood)));
    for (int level = 0; level < 3; ++level) {
        expectFrame(R::getWashingAnimFirst(level));
        EXPECT_PLAYS(getWashingAnim(level));
    }
    EXPECT_PLAYS(getHandAnim());
    EXPECT_PLAYS(getCustomerSickFliesAnimate());
    EXPECT_PLAYS(getUpgradeEffectAnim());
    EXPECT_PLAYS(getHeadCDAnim());
    EXPECT_PLAYS(getIndicatorAnim());
    EXPECT_PLAYS(getStomachAnim());
    EXPECT_PLAYS(getHappyIconAnim());
    EXPECT_PLAYS(getMPGTicketDescAnim());
    EXPECT_PLAYS(getUnavalibleFoodCoverAnim());
    EXPECT_PLAYS(getTaskBtnAnimation());
}

TEST_F(InterfaceFrames, AnimationsThatScreensNameThemselvesMove) {
    for (const char* pattern : {"button_yellow_accelerator%02d", "exclamation_%02d", "accountant_icon%d",
                                "online_status_%d", "glassfragment_%02d", "hacker_bubble_%d", "hallucination_bubble_%d",
                                "pigeon_bubble_%d", "digestion_bubble_%d", "dlusion_bubble_%d", "machine/machine_%02d",
                                "REC/rec_%02d", "conveyerblet/conveyerbelt_%02d"}) {
        // The 50 is only the last index that may be taken: an animation ends at the first number
        // that has no frame, so short ones pass as well. What each needs is two pictures that
        // differ.
        expectPlays(R::getAnimation(pattern, 0.1f, 50), pattern);
    }
    // With any other count the filled bottle would fall out of step with its neighbours.
    EXPECT_EQ(R::numMultiFrames("bottle/bottle_%02d"), 23);
}

// A centre that reached past its frame would leave nothing to draw on the far side. One that
// starts at x 10 and is 5 wide needs a frame at least 15 wide; touching the edge is allowed.
TEST_F(InterfaceFrames, NineSlicesHoldTheirCapInsets) {
    // A few of them belong to the restaurant's and the board's sheets.
    ASSERT_TRUE(SpriteFrame::loadSheet("sceneobj1.plist"));
    ASSERT_TRUE(SpriteFrame::loadSheet("monoPolyGamesUI.plist"));
    for (const auto& [name, centre] : S9_CAP_INSETS) {
        const SpriteFrame* frame = SpriteFrame::find(std::string(name));
        // Ends the whole test at the first missing name, since the next lines read the frame.
        ASSERT_TRUE(frame) << name;
        EXPECT_LE(centre.maxX(), frame->size().width) << name;
        EXPECT_LE(centre.maxY(), frame->size().height) << name;
    }
}

TEST_F(InterfaceFrames, PicturesHaveTheShapesThatLayoutsRelyOn) {
    // indicatorBG is looked up twice, as a frame of a sheet and as a picture file of its own, and
    // both must be square.
    for (const SpriteFrame* frame : {SpriteFrame::named("mainframe_1"), SpriteFrame::named("lockdown"),
                                     SpriteFrame::named("indicatorBG"), SpriteFrame::fromFile("indicatorBG.png")}) {
        EXPECT_EQ(frame->size().width, frame->size().height) << frame->name();
    }
    for (const char* name : {"empty", "greenStatus"}) {
        // Equal sizes mean that the picture has no transparent margin around it.
        EXPECT_EQ(SpriteFrame::named(name)->visibleRect().size(), SpriteFrame::named(name)->size()) << name;
    }
    EXPECT_EQ(SpriteFrame::named("empty")->size(), stage::Size(2, 2));
    EXPECT_EQ(SpriteFrame::named("process_content")->size(), stage::Size(524, 76));
    for (const char* file : {"bg_tile.png", "bg_tile_1.png"}) {
        EXPECT_EQ(SpriteFrame::fromFile(file)->size(), stage::Size(512, 512)) << file;
    }
}

TEST_F(InterfaceFrames, TheTripsReportNeedsNoneOfTheBoardsSheets) {
    const stage::Value blocks = stage::loadPropertyList("monopoly-blocks.plist");
    for (const stage::Value& block : blocks.asArray()) {
        // Blocks with a flag other than 0 are passed over. For the rest the icon's name is built
        // from the key, so a block "x" needs "x_report_icon" among the sheets that the fixture
        // loads.
        if (block["shouldImplementImmediately"].asInt() == 0)
            expectFrame(block["block_key"].asString() + "_report_icon");
    }
}

TEST_F(InterfaceFrames, EveryParticleFileEmits) {
    for (const char* file : {"particle_spent.plist", "particle_smoke.plist", "particle_throwcoin.plist", "glass.plist",
                             "particle_stomach.plist"}) {
        stage::Particles* particles = stage::Particles::fromFile(file);
        // One step of a twentieth of a second has to bring out the first particle.
        particles->update(0.05f);
        EXPECT_GT(particles->particleCount(), 0u) << file;
    }
}

TEST_F(InterfaceFrames, TheCoverHoldsItsTitlesAndDishes) {
    ASSERT_TRUE(SpriteFrame::loadSheet("Cover.plist"));
    // The sheet is read a second time as plain data, because the names that it holds are wanted
    // here, not single frames.
    const stage::Value sheet = stage::loadPropertyList("Cover.plist");
    for (const auto& [name, frame] : sheet["frames"].asMap()) {
        EXPECT_TRUE(name.starts_with("cover/")) << name << " would be unloaded with the cover";
    }
    expectFrame("cover/Icon");
    expectFrame("cover/title_cn");
    // The count starts at 0, so this stands for title_0 to title_2; title_cn has no number and is
    // checked apart.
    EXPECT_EQ(R::numMultiFrames("cover/title_%d"), 3);
    EXPECT_EQ(R::numMultiFrames("cover/cuisine_%d"), 7);
}

}  // namespace
