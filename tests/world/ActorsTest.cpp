// Walkers, their shadows and their bubbles on an empty floor.
#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "core/UTMath.h"
#include "core/events/SceneEvents.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "model/rule.h"
#include "tests/playtest/Screen.h"
#include "tests/support/Sandbox.h"
#include "world/BVTrackFinder.h"
#include "world/UIHeadChat.h"
#include "world/UISyncScene.h"
#include "world/UTShadowManager.h"
#include "world/VWAdBubble.h"
#include "world/VWCustomer.h"
#include "world/VWNpc.h"
#include "world/VWVehicle.h"

namespace {

using stage::Vec2;
using support::wait;

// Builds a bare scene by hand: the map holds the floor, where walkers stand, and the overlay,
// which hangs their bubbles. One walker starts on tile (0, 0), and the ids of finished walks are
// gathered in arrivals.
class Actors : public testing::Test {
protected:
    // Both the maths and the path finder are set up with this side, so tiles run from 0 to 19.
    static constexpr int kSide = 20;

    Actors() {
        for (int i = 1; i <= 5; ++i) stage::SpriteFrame::loadSheet(stage::format("roles%d.plist", i));
        utmath::config(kSide, kSide);
        BVTrackFinder::getInstance()->loadObstruct(nullptr, {kSide, kSide});
        auto* scene = stage::make<stage::Scene>();
        scene->addChild(map);
        map->addChild(floor);
        map->addChild(overlay);
        overlay->delayInit();
        stage::director().replaceScene(scene);
        listeners.on(PEOPLE_MOVE_ARRIVE_TARGET, [this](int id) { arrivals.push_back(id); });
        walker = make_auto<VWPeople>("clerk_1_", DIR_DOWN_LEFT, Vec2());
        floor->addChild(walker);
        support::step();
    }

    // Lists only the labels that playtest::shown counts as on show, so a bubble that exists but is
    // hidden adds nothing.
    std::vector<std::string> textsShown() const {
        std::vector<std::string> texts;
        for (const auto* label : playtest::shown<stage::Label>()) texts.push_back(label->text());
        return texts;
    }

    // Stays the first member: members are built in the order they are declared, so the sandbox is
    // there before the nodes and the overlay below it, and it is destroyed after them.
    support::Sandbox sandbox;
    stage::Node* map = stage::make<stage::Node>();
    stage::Node* floor = stage::make<stage::Node>();
    UISyncScene* overlay = UISyncScene::getInstance();
    VWPeople* walker = nullptr;
    Listeners listeners;
    std::vector<int> arrivals;
};

using Ids = std::vector<int>;
using Texts = std::vector<std::string>;

TEST_F(Actors, AWalkTakesItsTimeAndCanBeRedirectedWithoutAJump) {
    // Five tiles take between 1.95 and 2.05 seconds, which is 0.4 seconds a tile. Later tests
    // reckon with the same pace.
    ASSERT_TRUE(walker->moveTo({5, 0}, 1));
    // The depth is that of (1, 0), the first tile of the path, as soon as the walk is ordered and
    // before any time has passed.
    EXPECT_EQ(walker->zOrder(), utmath::calcZOrder(1, 0, 1));
    wait(1.95);
    EXPECT_EQ(arrivals, Ids{});
    wait(0.1);
    EXPECT_EQ(arrivals, Ids{1});
    EXPECT_EQ(walker->position(), utmath::calcPxPosCenter(5, 0));

    walker->moveTo({15, 0}, 2);
    // Half of a 0.4 second step, so the walker is between tiles 5 and 6 when it is sent elsewhere.
    wait(0.2);
    const Vec2 midStep = walker->position();
    walker->moveTo({6, 2}, 3);
    EXPECT_EQ(walker->position(), midStep);
    // The redirected walk finishes the step under way and then turns: 0.2 seconds to reach (6, 0)
    // and two tiles at 0.4 make 1.0. Request 2 was replaced, so its id must not turn up.
    wait(1.05);
    EXPECT_EQ(arrivals, (Ids{1, 3}));
    EXPECT_EQ(walker->getDirection(), DIR_DOWN_LEFT);
}

TEST_F(Actors, OnlyTheLatestRequestArrives) {
    // The walker already stands on this tile. Even so the arrival is not reported within the call,
    // and the next request comes in time to replace it.
    walker->moveTo({0, 0}, 1);
    EXPECT_EQ(arrivals, Ids{});
    walker->moveTo({3, 0}, 2);
    wait(0.1);
    EXPECT_EQ(arrivals, Ids{});

    // Tile 20 is one past the last, so the request is refused. The walk that is under way must not
    // report id 3 either.
    EXPECT_FALSE(walker->moveTo({kSide, 0}, 3));
    // The last argument makes the walk stop that many tiles short of its target: bound for (2, 0)
    // with 1 to spare, the walker ends on (1, 0).
    walker->moveTo({2, 0}, 4, 1);
    wait(2);
    EXPECT_EQ(arrivals, Ids{4});
    EXPECT_EQ(walker->tilePos, Vec2(1, 0));
}

// A walker whose body has no pictures for anything but standing.
struct Unfinished : VWPeople {
    // Changes the name only after construction, so the standing frame has been found and is on
    // show, while later acts look for pictures under a name that has none.
    void loseItsPictures() { bodyName_ = "nobody_"; }
};

TEST_F(Actors, AnActWithoutPicturesKeepsTheFrameShown) {
    auto* unfinished = make_auto<Unfinished>("clerk_1_", DIR_DOWN_LEFT, Vec2(3, 3));
    floor->addChild(unfinished);
    // The body's sprite is the first child of the walker's first child. If that layout changes,
    // the cast gives null and the assertion below stops the test.
    const auto* body = dynamic_cast<const stage::Sprite*>(unfinished->children().front()->children().front().get());
    ASSERT_NE(body, nullptr);
    const std::string standing = body->frameName();
    ASSERT_FALSE(standing.empty());

    unfinished->loseItsPictures();
    unfinished->setDirAct(DIR_UP_RIGHT, ACT_WALK, 0);
    wait(0.5);
    EXPECT_EQ(body->frameName(), standing);
    // Missing pictures must not hold up the walk itself: three tiles at 0.4 seconds take 1.2,
    // within the 1.5 waited.
    ASSERT_TRUE(unfinished->moveTo({6, 3}, 1));
    wait(1.5);
    EXPECT_EQ(body->frameName(), standing);
    EXPECT_EQ(arrivals, Ids{1});
}

TEST_F(Actors, PlacesAroundAnObjectFollowItsFacing) {
    walker->setPos({5, 5});
    // Gives the places two tiles away in the order front, behind, left, right.
    const auto around = [this](eDirection facing) {
        walker->direction = facing;
        return std::vector{walker->getPosInFrontOfMe(2), walker->getPosBehindMe(2), walker->getPosBesideLeftOfMe(2),
                           walker->getPosBesideRightOfMe(2)};
    };
    // From (5, 5), facing up left means towards smaller x, so the front is (3, 5) and the left
    // hand is at larger y. Facing down left means towards larger y.
    EXPECT_EQ(around(DIR_UP_LEFT), (std::vector<Vec2>{{3, 5}, {7, 5}, {5, 7}, {5, 3}}));
    EXPECT_EQ(around(DIR_DOWN_LEFT), (std::vector<Vec2>{{5, 7}, {5, 3}, {7, 5}, {3, 5}}));
    // Without a facing, the front is the object's own tile, while the other three places still lie
    // two tiles off.
    EXPECT_EQ(around(DIR_NONE), (std::vector<Vec2>{{5, 5}, {3, 5}, {5, 7}, {5, 3}}));
}

TEST_F(Actors, StaffSeatsComeBackWithOrWithoutAPath) {
    std::vector<VWObject*> seats;
    for (const Vec2 tile : {Vec2(2, 2), Vec2(6, 2)}) {
        seats.push_back(stage::make<VWObject>());
        seats.back()->initFromTilePos(tile, 1, 1);
        seats.back()->direction = DIR_DOWN_LEFT;
        floor->addChild(seats.back());
    }
    // Adds two bools, so it counts the visible seats from 0 to 2.
    const auto seated = [&] { return seats[0]->isVisible() + seats[1]->isVisible(); };

    VWNpc::swapSeats(seats[0], seats[1]);
    wait(0.1);
    EXPECT_EQ(seated(), 2) << "the staff's grid is still empty";

    // Staff find their way on a second grid of their own, which the fixture leaves unloaded. From
    // here on a path between the seats exists.
    BVTrackFinder::getInstance2()->loadObstruct(nullptr, {kSide, kSide});
    VWNpc::swapSeats(seats[0], seats[1]);
    // The seats are hidden while the swap is walked. They are four tiles apart, 1.6 seconds at 0.4
    // a tile, so they are still hidden at 1.5 and back by 1.7.
    wait(1.5);
    EXPECT_EQ(seated(), 0);
    wait(0.2);
    EXPECT_EQ(seated(), 2);
    // The walker and the two seats: whatever was put on the floor for the swap has been taken off
    // again.
    EXPECT_EQ(floor->children().size(), 3u);
}

TEST_F(Actors, AWalkerListedTwiceLeavesOneTrail) {
    UTShadowManager* shadows = UTShadowManager::getInstance();
    // Shadows are added to the floor as children, so whatever is there besides the walker is its
    // trail.
    const auto trail = [this] { return floor->children().size() - 1; };
    shadows->addShadowsTo(walker, floor);
    shadows->addShadowsTo(walker, floor);
    wait(1);
    EXPECT_EQ(trail(), 0u);
    // Fifteen tiles take 6 seconds, so the walker is in mid-walk when the trail is counted. Being
    // listed twice must not double the three shadows.
    walker->moveTo({15, 0});
    wait(2);
    EXPECT_EQ(trail(), 3u);

    shadows->clean();
    shadows->addShadowsTo(walker, floor);
    wait(1);
    EXPECT_EQ(trail(), 0u);
}

TEST_F(Actors, AnObjectHasOneBubbleWhichShowsWhenZoomedInAndExpires) {
    walker->headChat("first");
    // At a map scale of 1 a plain chat stays unseen. It must not turn up later either, when the
    // map is zoomed in and the second one replaces it.
    wait(3);
    EXPECT_EQ(textsShown(), Texts{});
    map->setScale(2);
    walker->headChat("second");
    // A plain chat lasts between 3.9 and 4.3 seconds.
    wait(3.9);
    EXPECT_EQ(textsShown(), Texts{"second"});
    // The bubble's scale is the inverse of the map's, 1 / 2, so it keeps its size on the screen.
    EXPECT_EQ(overlay->chatOf(walker)->scale(), 0.5f);
    wait(0.4);
    EXPECT_EQ(textsShown(), Texts{});

    map->setScale(1);
    // With both flags set the chat shows without zooming in and does not expire after 10 seconds.
    // It goes only with its speaker.
    walker->headChat("third", true, true);
    wait(10);
    EXPECT_EQ(textsShown(), Texts{"third"});
    walker->removeFromParent();
    wait(0.3);
    EXPECT_EQ(textsShown(), Texts{});
}

TEST_F(Actors, AReusedCartBubbleStaysWhereItWas) {
    walker->headChat("next, please", true, true);
    const stage::Label* label = playtest::shown<stage::Label>().at(0);
    const Vec2 usual = label->worldBox().origin();
    // The shift must be set and not added up: after two calls the bubble is 150 off its usual
    // place, not 300.
    for (int shown = 0; shown < 2; ++shown) overlay->chatOf(walker)->makeMedicalCartPosition();
    EXPECT_EQ(label->worldBox().origin(), usual + Vec2(150, 150));
}

// A bubble slides out from under the HUD's side buttons and into the screen, and follows its speaker back.
TEST_F(Actors, ABubbleKeepsClearOfTheSideButtonsAndTheScreensEdge) {
    const auto [width, height] = stage::visibleSize();
    // The top bar's counters as the HUD lays them out: cash at the top left, renqi at the top right, tickets below it.
    const stage::Rect counters[] = {
        {0, height - 56, 274, 56}, {width - 274, height - 56, 274, 56}, {width - 174, height - 117, 174, 56}};
    walker->headChat("Is there anything on the menu without toast?", true, true);
    const stage::Label* label = playtest::shown<stage::Label>().at(0);
    // Moves the speaker by pixels, not tiles, and gives the bubble a moment to follow before its
    // label is measured.
    const auto bubbleAt = [&](Vec2 speaker) {
        walker->setPosition(speaker);
        wait(0.1);
        return label->worldBox();
    };
    const Vec2 open{width / 2, 300};
    // How far the bubble's centre lies from its speaker where nothing pushes it aside. The later
    // checks compare with this.
    const Vec2 middle = bubbleAt(open).centre() - open;

    for (const Vec2 speaker : {Vec2(width - 10, 300), Vec2(5, 300), Vec2(width - 60, height - 100),
                               Vec2(width - 300, height - 90), Vec2(120, height - 100), Vec2(width / 2, height - 20)}) {
        const stage::Rect box = bubbleAt(speaker);
        EXPECT_LE(box.maxX(), width - 90) << speaker.x << "," << speaker.y;
        EXPECT_GE(box.x, 8) << speaker.x << "," << speaker.y;
        EXPECT_LE(box.maxY(), height - 8) << speaker.x << "," << speaker.y;
        for (const stage::Rect& counter : counters) {
            // Two boxes overlap only if all four comparisons hold. They are strict, so boxes that
            // merely touch count as clear.
            EXPECT_FALSE(box.x < counter.maxX() && counter.x < box.maxX() && box.y < counter.maxY() &&
                         counter.y < box.maxY())
                << speaker.x << "," << speaker.y;
        }
        // It slides no further than it must: straight down from the counters near the top, sideways at the sides.
        if (speaker.y > 300 && speaker.x > 200 && speaker.x < width - 200) {
            EXPECT_FLOAT_EQ(box.centre().x, speaker.x + middle.x) << speaker.x << "," << speaker.y;
        }
    }

    // Back in the open, and with its speaker gone off the screen, it hangs over the speaker again.
    for (const Vec2 speaker : {Vec2(width / 2, 300), Vec2(width + 300, 300), Vec2(-300, height - 100)}) {
        EXPECT_EQ(bubbleAt(speaker).centre(), speaker + middle) << speaker.x << "," << speaker.y;
    }
}

TEST_F(Actors, AVehicleKeepsItsDepthUpToDateAndVanishesAtItsGoal) {
    // The reference keeps the car alive after it has left the floor, so that its parent can still
    // be asked for at the end.
    const stage::Ref<VWVehicle> car = make_auto<VWVehicle>(DIR_DOWN_LEFT, Vec2(5, 0));
    car->move({5, 18});
    floor->addChild(car);
    wait(14.9);
    // Eighteen tiles take about 15 seconds, so after 14.9 the car is nearly at its goal. A depth
    // still reckoned from its start at y = 0 would fall short of that for row 16.
    EXPECT_GE(car->zOrder(), utmath::calcZOrder(0, 16, 0));
    EXPECT_TRUE(car->parent());
    wait(0.2);
    EXPECT_FALSE(car->parent());
}

TEST_F(Actors, TheAdBubbleHidesAndReportsATap) {
    // The fixture loads only the sheets of the roles. The bubble's pictures come from these, and
    // badAssets would name one that was not found.
    for (const char* sheet : {"UI.plist", "UI2.plist", "UI3.plist"}) stage::SpriteFrame::loadSheet(sheet);
    auto* bubble = make_auto<VWAdBubble>();
    bubble->setPosition({100, 200});
    int taps = 0;
    bubble->setCallback([&] { ++taps; });
    map->addChild(bubble);
    // The first tap is reported and hides the bubble, so the second, at the same point, must find
    // nothing to hit.
    for (int tap = 0; tap < 2; ++tap) {
        stage::input().touchesBegan({{0, {120, 180}}});
        stage::input().touchesEnded({{0, {120, 180}}});
    }
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(stage::badAssets(), Texts{});
}

TEST_F(Actors, QueuesSnakeInColumnsOfNine) {
    rule::configLines({{10, 5}});
    // The queue of a line at (10, 5) begins at (9, 6). Index / 9 gives the column and index % 9
    // the place in it, and odd columns run backwards: 8 is (9, 14), 9 is beside it at (10, 14), 17
    // is back at (10, 6) and 18 starts the next column at (11, 6).
    const std::pair<int, Vec2> places[] = {{0, {9, 6}}, {8, {9, 14}}, {9, {10, 14}}, {17, {10, 6}}, {18, {11, 6}}};
    for (const auto& [index, tile] : places) EXPECT_EQ(VWCustomer::calcTilePosInQueue(0, index), tile) << index;
}

}  // namespace
