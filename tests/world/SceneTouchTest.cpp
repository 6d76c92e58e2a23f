// Taps, gestures and edit mode, through the touches that a player makes.
#include "boardgame/VWMPGNpc.h"
#include "core/Lifetime.h"
#include "core/events/SceneEvents.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "tests/world/OpenRestaurant.h"
#include "ui/UIAlert.h"
#include "ui/UIMain.h"
#include "world/VWCustomer.h"
#include "world/VWDecoration.h"
#include "world/VWFoodMachine.h"
#include "world/VWMachineSlot.h"

using stage::input;
using stage::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Starts listening in the constructor, before a test opens its save, so the list holds the clicks
// in the order sent, whichever object was tapped.
class SceneTouch : public OpenRestaurant {
protected:
    SceneTouch() {
        listenTo(N_SCENE_CLICK_MACHINE, N_SCENE_CLICK_SLOT, N_SCENE_CLICK_CUSTOMER, N_SCENE_CLICK_CHECKOUT,
                 N_SCENE_CLICK_NEWCHECKOUT, N_SCENE_CLICK_STATUE, N_SCENE_CLICK_TELEPORTBOOTH, N_SCENE_CLICK_DECORATION,
                 N_SCENE_CLICK_NPC, N_SCENE_CLICK_CAMERAMAN, N_SCENE_CLICK_TVMAN, N_SCENE_CLICK_WAREHOUSE,
                 N_SCENE_CLICK_MEDICALCART, N_SCENE_CLICK_NONE);
    }

    // The events of a tap that the script line makes. Whatever it opened is closed again.
    std::vector<std::string> clicksOf(const std::string& line) {
        heard.clear();
        game.run(line);
        UIMain* hud = UIMain::getInstance();
        hud->popAllPanels();
        hud->releaseShowingDialog();
        // Lets the closing finish, so that the next tap reaches the world and not a panel. Events
        // sent in this time are part of the answer too.
        game.wait(1);
        return heard;
    }
};

TEST_F(SceneTouch, EveryKindOfObjectAnnouncesItsTap) {
    open("given restaurant 2 1 0");
    // Picks a decoration that has more than one look, as the tap is to be tested on such a one;
    // which it is depends on the map.
    const auto variable = std::ranges::find_if(map().decorations, [](auto* one) { return one->numMutations() > 1; });
    ASSERT_NE(variable, map().decorations.end());

    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"VWTVManNpc", {"N_SCENE_CLICK_TVMAN"}},
        {"VWFoodMachine", {"N_SCENE_CLICK_MACHINE"}},
        {"VWMachineSlot", {"N_SCENE_CLICK_SLOT"}},
        {"VWMachineSlot 7", {"N_SCENE_CLICK_NEWCHECKOUT"}},  // of a line that is not built
        {"VWCheckout", {"N_SCENE_CLICK_CHECKOUT"}},
        {"VWNewCheckout", {"N_SCENE_CLICK_NEWCHECKOUT"}},
        {"statue", {"N_SCENE_CLICK_STATUE"}},
        {"VWTeleportBooth", {"N_SCENE_CLICK_TELEPORTBOOTH"}},
        {(*variable)->decorationVO->resId, {"N_SCENE_CLICK_DECORATION"}},
        {"VWMissionNpc", {"N_SCENE_CLICK_NPC"}},
        {"VWMPGNpc", {}},
        {"VWCameraMan", {"N_SCENE_CLICK_CAMERAMAN", "N_SCENE_CLICK_NONE"}},
        {"VWWareHouse", {"N_SCENE_CLICK_WAREHOUSE", "N_SCENE_CLICK_NONE"}},
        {"VWMedicalCart", {"N_SCENE_CLICK_MEDICALCART", "N_SCENE_CLICK_NONE"}},
    };
    // Compares the whole list, so an extra event fails as well as a missing one. The gate's figure
    // sends none, as it opens its panel itself.
    for (const auto& [object, events] : cases) EXPECT_EQ(clicksOf("tap-object " + object), events) << object;
}

TEST_F(SceneTouch, StaffAndTheGateOpenTheirPanelsThemselves) {
    open("given restaurant 1 1 0");
    for (const char* role : {"accountant", "chef", "harvester", "lobbymanager", "scientist", "secretary"}) {
        // The panels are checked inside the script, because clicksOf() closes them before it
        // returns.
        clicksOf(std::string("tap-object ") + role + "\nexpect panels UINewIAPPanel\nexpect panels = 1");
    }
    clicksOf("tap-object VWMPGNpc\nexpect panels UIMonopolyGameEntriesPanel");

    // Worked out while the gate is still visible, so the tap lands where the gate was. Once hidden
    // it must not react.
    const Vec2 gate = map().toWorld(map().boardGameGate->getHitArea().centre());
    map().boardGameGate->setVisible(false);
    game.tap(gate);
    game.run("expect panels not UIMonopolyGameEntriesPanel");
}

TEST_F(SceneTouch, ALockedSlotOffersTheNextOneToBuy) {
    open("given restaurant 1 1 0");
    // Stays at -1 if no slot event arrives. The event carries the slot to buy and not the one
    // tapped: with slot 0 owned, that is slot 1.
    int offered = -1;
    listeners.on(N_SCENE_CLICK_SLOT, [&](const VWMachineSlot* slot) { offered = slot->slotY; });
    game.run("tap-object VWMachineSlot 4");
    EXPECT_EQ(offered, 1);
}

TEST_F(SceneTouch, TheCameraFollowsATappedCustomerUntilItLeaves) {
    open("given restaurant 1 1 1");
    VWCustomer* customer = scene().customers().begin()->second;
    game.wait(1);
    EXPECT_THAT(clicksOf("tap-object VWCustomer"), ElementsAre("N_SCENE_CLICK_CUSTOMER"));
    // The camera aims at a point 37.5 above the customer's position, and the screen's centre may
    // be off by less than 3.
    EXPECT_LT((map().toWorld(customer->position() + Vec2(0, 37.5)) - stage::visibleSize().centre()).length(), 3);

    // The camera must let go of the target here, since the customer's node may not outlive this
    // call; the local pointer is not used after it either.
    scene().delCustomer(customer->customerVO);
    EXPECT_EQ(scene().cameraTarget(), nullptr);
}

TEST_F(SceneTouch, OnlyAShortStillTouchIsATap) {
    open("given restaurant 1 1 0");
    // Brings the checkout to the middle of the screen, so the touches below hit something that
    // would answer a tap.
    game.run("view-object VWCheckout");
    const Vec2 point = stage::visibleSize().centre();

    game.hold(point, 1.1);
    // A move of 6 is a drag, while the (4, 4) further down, about 5.7 long, still passes as a tap.
    game.drag(point, point + Vec2(6, 0));
    EXPECT_THAT(heard, IsEmpty());

    input().touchesBegan({{0, point}});
    input().touchesMoved({{0, point + Vec2(4, 4)}});
    // A cancelled touch ends like a lifted one here: the checkout still gets its tap.
    input().touchesCancelled({{0, point + Vec2(4, 4)}});
    EXPECT_THAT(heard, ElementsAre("N_SCENE_CLICK_CHECKOUT"));
}

TEST_F(SceneTouch, APinchMayStartAtOnePointAndGoesOnAsAPan) {
    open("given restaurant 1 1 0");
    const Vec2 point{500, 300};
    // Both fingers start at distance 0, which cannot serve as the base of a ratio. The first move,
    // to 50, sets the base and leaves the scale at 1; the second gives 100 / 50 = 2.
    input().touchesBegan({{0, point}, {1, point}});
    input().touchesMoved({{1, point + Vec2(50, 0)}});
    EXPECT_EQ(map().scale(), 1);
    input().touchesMoved({{1, point + Vec2(100, 0)}});
    EXPECT_EQ(map().scale(), 2);

    const Vec2 before = map().position();
    input().touchesEnded({{0, point}});
    // The finger that stays was last at 100, so moving it to 120 pans the map by 20. The lifted
    // finger's place must not count, or the map would jump.
    input().touchesMoved({{1, point + Vec2(120, 0)}});
    input().touchesEnded({{1, point + Vec2(120, 0)}});
    EXPECT_EQ(map().position(), before + Vec2(20, 0));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SceneTouch, AFingerLiftedDuringTheLandingIsNotMissed) {
    open("given restaurant 1 1 0");
    input().touchesBegan({{3, {500, 300}}});
    scene().landAtCenter(1);
    // The lift arrives while the scene is landing and takes no taps. If it were missed, finger 3
    // would still count as down and the tap at the end would look like the second finger of a
    // pinch.
    input().touchesEnded({{3, {500, 300}}});
    game.tap({500, 300});
    EXPECT_THAT(heard, IsEmpty());

    game.wait(1);
    EXPECT_THAT(clicksOf("tap-object VWCheckout"), ElementsAre("N_SCENE_CLICK_CHECKOUT"));
}

TEST_F(SceneTouch, ASauceMachineIsNoDropTarget) {
    open("given restaurant 1 1 0\ngiven machine -1 0 100001");
    const auto middleOf = [](int lineX) {
        return map().toWorld(scene().getMachineById(model().getMachineBySlotId(lineX, 0)->id)->getHitArea().centre());
    };
    // A long press on a machine turns on edit mode, in which the touches below drag the machine
    // instead of the map.
    game.run("hold-object 1.1 VWFoodMachine");
    input().touchesBegan({{0, middleOf(0)}});
    input().touchesMoved({{0, middleOf(kSauceLineX)}});
    input().touchesEnded({{0, middleOf(kSauceLineX)}});
    // A price of 0 means that no exchange was set up by the drop.
    EXPECT_EQ(model().calcExchangingPrice(), 0);
}

TEST_F(SceneTouch, ADragScrollsNearTheEdgeAndEndsWithARebuild) {
    open("given restaurant 1 1 5");
    game.run("hold-object 1.1 VWFoodMachine");
    const Vec2 middle = stage::visibleSize().centre();
    const Vec2 start = map().position();
    input().touchesBegan({{0, middle}});
    // At 250 the finger is too far from the edge to scroll. At 0 the map moves about 200 in 0.2
    // seconds, and the tolerance leaves room for a frame or so.
    input().touchesMoved({{0, {250, middle.y}}});
    game.wait(0.2);
    EXPECT_EQ(map().position(), start);
    input().touchesMoved({{0, {0, middle.y}}});
    game.wait(0.2);
    EXPECT_NEAR(map().x() - start.x, 200, 20);

    // The rebuild comes while the finger is still down and leaves edit mode. The rest of that
    // gesture must not bring back the scrolling check for a machine that is gone.
    game.run("away 3600\nwait 1\nexpect mode play");
    input().touchesMoved({{0, middle}});
    input().touchesEnded({{0, middle}});
    EXPECT_FALSE(scene().isScheduled("IfNeedScreenMovementChecker"));
}

// A panel that opens during a gesture takes the world's touches from then on: the map stays still under it, the finger
// taps nothing when it lifts, and a machine that was being dragged goes home.
TEST_F(SceneTouch, APanelThatOpensStopsTheGestureUnderIt) {
    open("given restaurant 1 1 0");
    UIMain* hud = UIMain::getInstance();
    const Vec2 point{500, 300};
    const Vec2 start = map().position();
    input().touchesBegan({{0, point}});
    input().touchesMoved({{0, point + Vec2(40, 0)}});
    EXPECT_EQ(map().position(), start + Vec2(40, 0));
    hud->showPanelOnStack(make_auto<UIAlert>());
    // The panel is up, so this move of a further 80 must have no effect and the map stays at 40.
    input().touchesMoved({{0, point + Vec2(120, 30)}});
    input().touchesEnded({{0, point + Vec2(120, 30)}});
    EXPECT_EQ(map().position(), start + Vec2(40, 0));
    hud->popAllPanels();
    game.wait(1);

    input().touchesBegan({{0, point}});
    // Opens between the touch and its lift, with no move in between, which would otherwise count
    // as a tap.
    hud->showPanelOnStack(make_auto<UIAlert>());
    input().touchesEnded({{0, point}});
    EXPECT_THAT(heard, IsEmpty());
    hud->popAllPanels();
    game.wait(1);

    game.run("hold-object 1.1 VWFoodMachine\nexpect mode edit");
    const Vec2 machine =
        map().toWorld(scene().getMachineById(model().getMachineBySlotId(0, 0)->id)->getHitArea().centre());
    const Vec2 before = map().position();
    input().touchesBegan({{0, machine}});
    // Close enough to the edge to start scrolling, so the check after the panel opens shows that
    // the scrolling has stopped along with the drag.
    input().touchesMoved({{0, {20, machine.y}}});
    hud->showPanelOnStack(make_auto<UIAlert>());
    game.wait(0.3);
    EXPECT_EQ(map().position(), before);
    EXPECT_FALSE(scene().isScheduled("IfNeedScreenMovementChecker"));
    input().touchesEnded({{0, {20, machine.y}}});
}

}  // namespace
