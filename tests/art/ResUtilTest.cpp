/*
 * Pins down what the resource helpers return and do, using a few real sheets: the order, pace and
 * reuse of animations, names outside their range, the tap box, sound settings and the motion of a
 * scene's children. Each drawing test loads just the sheets that it reads. The sandbox's log shows
 * which requests were complained about, and the last test moves the clock by hand, so its checks
 * depend on the steps before them.
 */
#include <gmock/gmock.h>

#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/art/Sheets.h"

namespace {

using namespace stage;
using R = BVResUtil;
using ResUtil = Sheets;
using testing::ElementsAre;

// The names in playing order. An animation without frames gives an empty list, so callers that
// take front() or back() need one that has some.
std::vector<std::string> namesOf(const Animation* animation) {
    std::vector<std::string> names;
    for (const SpriteFrame* frame : animation->frames()) names.push_back(frame->name());
    return names;
}

TEST_F(ResUtil, AnAnimationEndsAtTheFirstGapAndKeepsItsFirstPace) {
    load("sceneobj%d.plist", 1, 1);
    // The last argument is the highest index taken: 1 gives frames 00 and 01, although the sheet
    // has three.
    const Animation* pantry = R::getAnimation("pantry_%02d", 0.1f, 1);
    EXPECT_THAT(namesOf(pantry), ElementsAre("pantry_00", "pantry_01"));
    // The pattern alone finds an animation that was made before, so the new pace and limit are
    // ignored and the same object comes back.
    EXPECT_EQ(R::getAnimation("pantry_%02d", 0.5f, 20), pantry);
    // "nothing" is no frame, so the list stops there and base_close is dropped, although it
    // exists.
    EXPECT_THAT(namesOf(R::getAnimation("gap", {"base_open", "nothing", "base_close"}, 1)), ElementsAre("base_open"));
    EXPECT_EQ(R::numMultiFrames("pantry_%02d"), 3);
    EXPECT_FALSE(R::hasMultiFrames("WareHouse1.0_%02d"));
    // Must stand before the next request: a gap after the first frame is not logged, but a missing
    // first frame is.
    EXPECT_EQ(sandbox.log.lines().size(), 0u);

    EXPECT_TRUE(R::getAnimation("nothing_%d", 0.1f, 5)->frames().empty());
    // Logged for index 0 alone, not for each index up to 5.
    EXPECT_EQ(sandbox.log.count("nothing_0"), 1);
}

TEST_F(ResUtil, AMachinesCycleIsHalfAsLongWithFewFrames) {
    load("sceneobj%d.plist", 1, 1);
    EXPECT_FLOAT_EQ(R::getFoodMachineAnim("pantry", MACHINE_ACT_WORKING, false)->delay(), 0.16129032f);
    EXPECT_FLOAT_EQ(R::getFoodMachineAnim("basepart", MACHINE_ACT_WORKING, false)->delay(), 0.19354838f);
    EXPECT_FLOAT_EQ(R::getFoodMachineAnim("base", MACHINE_ACT_WORKING, true)->delay(), 0.1f);
    // Idle holds the first picture still.
    EXPECT_THAT(namesOf(R::getFoodMachineAnim("pantry", MACHINE_ACT_IDLE, false)), ElementsAre("pantry_00"));
    // The value 1 is neither idle nor working. The result is an animation without frames rather
    // than null, so callers may read it.
    EXPECT_TRUE(R::getFoodMachineAnim("pantry", eFoodMachineAct{1}, false)->frames().empty());
}

TEST_F(ResUtil, TheTowerLandsBackwardsAndFinishesEndOnTheFinishedThing) {
    load("sceneobj%d.plist", 1, 1);
    // Frames 03 down to 00: the opening pictures played in reverse.
    EXPECT_THAT(namesOf(R::getManufacturerAnim(MANUFACTURER_APPEARING)),
                ElementsAre("manufacturer_opening03", "manufacturer_opening02", "manufacturer_opening01",
                            "manufacturer_opening00"));
    // The last frame is the picture of the thing at rest, so nothing jumps when the animation
    // gives way to it.
    EXPECT_EQ(namesOf(R::getSlotFinishAnim()).back(), "base_open");
    EXPECT_EQ(namesOf(R::getCheckoutFinishAnim()).back(), "serviceplatform");
}

TEST_F(ResUtil, TwoDirectionsShareEachSideOfABody) {
    load("roles%d.plist", 5, 5);
    const Animation* back = R::getBodyAnim("npc_ad", DIR_UP_RIGHT, ACT_WALK_TRAY);
    EXPECT_EQ(namesOf(back).front(), "npc_adback_t00");
    // Up-left uses the same back view as up-right, and the very same object; the 0.5 has no effect
    // on an animation that is already made.
    EXPECT_EQ(R::getBodyAnim("npc_ad", DIR_UP_LEFT, ACT_WALK_TRAY, 0.5f), back);
    EXPECT_FLOAT_EQ(back->delay(), 0.13824885f);
    EXPECT_EQ(namesOf(R::getBodyAnim("npc_ad", DIR_DOWN_RIGHT, ACT_IDLE)).front(), "npc_adidlefront_00");
}

TEST_F(ResUtil, NamesOutsideTheirRangeOrFormAreHandled) {
    // Levels run from 0 to 2. Beyond them comes the text "null", not a null pointer.
    EXPECT_EQ(R::getWashingAnimFirst(3), "null");
    EXPECT_EQ(R::getMPGBgFrameName(1, 3), "null");
    EXPECT_EQ(R::getMPGBgFrameName(2, 3), "l2_bg_3");
    EXPECT_EQ(R::getMonopolyGameAnimFirst(1, 13), "l1_dec_13_0");
    EXPECT_EQ(R::getMonopolyGameAnimFirst(1, 14), "null");
    EXPECT_EQ(R::getMonopolyGameAnimFirst(3, 0), "null");
    // The act goes between the first two parts of the name, the third part is dropped and frame 0
    // is added. A name without an underscore cannot be split this way, hence the empty animation
    // and the log line below.
    EXPECT_EQ(R::getMedicalCartInitFrameName("a_b_c", "idle"), "a_idle_b_0");
    EXPECT_TRUE(R::getMedicalCartAnim("oneWord", "idle")->frames().empty());
    EXPECT_EQ(sandbox.log.count("in getMedicalCartAnim"), 1);
}

TEST_F(ResUtil, TheTapBoxCoversOnlyTheDrawnPart) {
    load("roles%d.plist", 5, 5);
    Sprite* body = Sprite::fromFrame("npc_adidlefront_00");
    body->setAnchor(anchor::kBottom);
    body->setPosition({100, 200});
    // With the anchor at the bottom the picture stands on y 200, centred on x 100. The point (70,
    // 240), 30 to the left and 40 up, lies inside the frame but in its transparent margin, so a
    // tap there must miss.
    const Rect box = R::calcFrameBoundingBox(body);
    EXPECT_TRUE(box.contains({100, 210}));
    EXPECT_TRUE(body->boundingBox().contains({70, 240}));
    EXPECT_FALSE(box.contains({70, 240}));
}

TEST_F(ResUtil, ATrackAskedForWhileMutedStartsWithTheMusic) {
    settings().set("bgmMute", true);
    R::initSoundSettings();
    // Nothing is heard yet, but the track is remembered, and turning the music on starts it and
    // stores the setting.
    R::playBgm("bgm.mp3");
    EXPECT_EQ(audio::currentMusic(), "");
    R::setBgmOn(true);
    EXPECT_EQ(audio::currentMusic(), "bgm.mp3");
    EXPECT_FALSE(settings().getBool("bgmMute", true));

    R::playTurbo("turbo.mp3", true);
    // The turbo sound holds the music back, and asking for the same track again must not break
    // that; ending the turbo resumes it.
    R::playBgm("bgm.mp3");
    EXPECT_FALSE(audio::isMusicPlaying()) << "the current track was started again";
    R::playTurbo("turbo.mp3", false);
    EXPECT_TRUE(audio::isMusicPlaying());

    R::setSfxOn(false);
    R::playSfx("coin.mp3");
    // The coin was never played, so the turbo's sound is still the last effect.
    EXPECT_EQ(audio::lastEffect(), "turbo.mp3");
    settings().set("sfxMute", false);
    // A second call does not take up the changed setting; the sound stays as setSfxOn left it.
    R::initSoundSettings();
    EXPECT_FALSE(R::isSfxOn());
}

TEST_F(ResUtil, ChildrenRiseToTheirOwnScaleAndShrinkAway) {
    auto* scene = make<Scene>();
    director().replaceScene(scene);
    // Drawn in the opposite order, which is not the order in which they rise.
    for (int i = 0; i < 3; ++i) scene->addChild(make<Node>(), 3 - i);
    Node* mirrored = scene->children().front();
    mirrored->setScale(-2, 2);
    std::vector<Node*> reported;
    R::raiseIn(scene, [&](Node* last) { reported.push_back(last); });
    // Every child starts at a hundredth and grows back to the scale that it had, its sign
    // included, so a mirrored one stays mirrored.
    EXPECT_FLOAT_EQ(mirrored->scaleY(), 0.01f);
    support::step();
    EXPECT_GT(mirrored->scaleY(), 0.01f);
    // After one step only the first child has begun to grow; the last still waits its turn.
    EXPECT_FLOAT_EQ(scene->children().back()->scaleY(), 0.01f);
    support::wait(1.2);
    // The callback comes once for the whole scene, with the last child.
    EXPECT_THAT(reported, ElementsAre(scene->children().back().get()));
    EXPECT_FLOAT_EQ(mirrored->scaleX(), -2);

    R::shrinkOut(scene);
    support::wait(0.8);
    // The first child is still shown 0.8 seconds in and hidden by 1.1.
    EXPECT_TRUE(mirrored->isVisible());
    support::wait(0.3);
    EXPECT_FALSE(mirrored->isVisible());
}

}  // namespace
