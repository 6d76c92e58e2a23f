// The characters who belong to the map, the look of a VIP, and the tutorial's square.
#include "core/UTMath.h"
#include "core/events/FeatureEvents.h"
#include "core/events/RestaurantEvents.h"
#include "core/events/SceneEvents.h"
#include "engine/render/Shader.h"
#include "features/BVTvManModel.h"
#include "tests/playtest/Screen.h"
#include "tests/world/OpenRestaurant.h"
#include "world/BVSceneMediator.h"
#include "world/UIGuideSquare.h"
#include "world/UISyncScene.h"
#include "world/VWBuffNpc.h"
#include "world/VWCameraMan.h"
#include "world/VWCheckout.h"
#include "world/VWCustomer.h"
#include "world/VWCustomerExplosion.h"
#include "world/VWMissionNpc.h"
#include "world/VWTVManNpc.h"

using playtest::shown;
using stage::Vec2;
using testing::IsEmpty;

namespace {

class Characters : public OpenRestaurant {
protected:
    // Counts the marks instead of asking whether there is one, so that a second mark laid over the
    // first is noticed.
    static std::size_t marksOver(const VWObject* character) { return spritesIn(character, "npc_exclamation").size(); }
};

TEST_F(Characters, TheTvManRunsHisWholeCircuitAndWaitsWhileThereIsAProgramme) {
    open("given restaurant 1 1 0");
    VWTVManNpc* tvMan = map().tvMan;
    const std::vector<Vec2>& circuit = map().meta()->tvManPath;
    // Walking passes over a tile's centre between two frames, so anything within 5 pixels of it
    // counts as being there.
    const auto isAt = [&](Vec2 tile) {
        return (tvMan->position() - utmath::calcPxPosCenter(tile.x, tile.y)).length() < 5;
    };
    // He is highlighted while he has a programme to offer. Tapping him then takes the mark off.
    ASSERT_TRUE(game.waitUntil([&] { return tvMan->isHighLighted(); }, 60));
    tvMan->clickResponse();
    EXPECT_EQ(marksOver(tvMan), 0u);

    emit(N_TVMAN_RUN);
    // Starts at the second point and wraps round to the first: with four points the order is 1, 2,
    // 3, 0. He must pass them in turn, with at most 20 seconds for each leg, and wear no mark on
    // the way.
    for (std::size_t point = 1; point <= circuit.size(); ++point) {
        EXPECT_EQ(marksOver(tvMan), 0u);
        ASSERT_TRUE(game.waitUntil([&] { return isAt(circuit[point % circuit.size()]); }, 20)) << point;
    }
    // Long enough for him to have set off again if he did not wait at the start for his new
    // programme.
    game.wait(3);
    EXPECT_TRUE(isAt(circuit.front()));
    EXPECT_EQ(marksOver(tvMan), 1u);

    tvMan->clickResponse();
    // Uses up the day's programmes, so the next run must end without a highlight.
    for (int watched = 0; watched < BVTvManModel::kProgramsPerDay; ++watched) {
        BVTvManModel::getInstance()->watchResult(true);
    }
    EXPECT_THAT(scene().overlay()->drops(), IsEmpty()) << "the programmes have been paid already";
    emit(N_TVMAN_RUN);
    EXPECT_FALSE(game.waitUntil([&] { return tvMan->isHighLighted(); }, 40));
}

TEST_F(Characters, TheCameraManSpeaksAfterTwoMinutes) {
    open("given restaurant 1 1 0");
    const auto speaks = [] { return scene().overlay()->chatOf(map().cameraMan) != nullptr; };
    // Silent for 118 seconds and speaking by 121, which brackets the two minutes.
    EXPECT_FALSE(game.waitUntil(speaks, 118));
    EXPECT_TRUE(game.waitUntil(speaks, 3));
    game.run("expect missing empty");
}

TEST_F(Characters, TheMissionGiverWearsOneMarkUntilTappedAndPaysOnce) {
    open("given restaurant 1 1 0");
    model().mission.active = true;
    emit(N_MODEL_MISSION_NEW);
    // Sent twice on purpose: a repeated announcement must not add a second mark.
    emit(N_MODEL_MISSION_NEW);
    EXPECT_EQ(marksOver(map().missionNpc), 1u);
    game.run("tap-object VWMissionNpc");
    EXPECT_EQ(marksOver(map().missionNpc), 0u);

    // Read before the mission is completed, so the difference at the end is the whole reward.
    // Exactly 50 more shows that the panel and the ten seconds after it do not pay again.
    const std::int64_t renqi = model().renqi;
    emit(N_MODEL_MISSION_COMPLETE, 50);
    game.run("expect nodes UIGiftPanel\nwait 10");
    EXPECT_EQ(model().renqi, renqi + 50);
}

TEST_F(Characters, StaffAreGreyAndStillUntilHiredAndThenAnswerATap) {
    open("given restaurant 1 1 0");
    const std::vector<VWBuffNpc*> staff = shown<VWBuffNpc>();
    ASSERT_EQ(staff.size(), 6u);
    VWBuffNpc* chef = *std::ranges::find(staff, "chef", &VWBuffNpc::npcName);
    const stage::Sprite* body = spritesIn(chef).at(0);
    // True as soon as the body shows another frame than its first within 2 seconds. It asks the
    // sprite, so it sees the animation run and not merely the state behind it.
    const auto moves = [&] { return game.waitUntil([&] { return body->frameName() != "chef_00"; }, 2); };
    EXPECT_FALSE(moves());
    EXPECT_NE(body->color(), stage::color::kWhite);

    // Only the model is told. The figure on the map has to follow by itself, losing both its tint
    // and its shader.
    model().activeNpc("chef");
    EXPECT_TRUE(moves());
    EXPECT_EQ(body->color(), stage::color::kWhite);
    EXPECT_FALSE(body->shader());
    // A hired chef answers with a bubble over the head, so no panel may open.
    game.run("wait 1\ntap-object chef\nexpect panels empty\nexpect missing empty");
    EXPECT_TRUE(scene().overlay()->chatOf(chef));
}

TEST_F(Characters, AVipShinesWalksFasterAndKeepsItsLookWhenItExplodes) {
    open("given restaurant 1 1 1\ngiven customer 1001 2");
    // Counts the sprites drawn with the VIP shader among those under the node.
    const auto shining = [](const stage::Node* node) {
        return std::ranges::count(spritesIn(node), stage::Shader::find("vipcustomer"), &stage::Sprite::shader);
    };
    // The restaurant's own customer comes first in the model and the VIP, added by the second line
    // of the setup, comes last.
    VWCustomer* ordinary = scene().getCustomerById(model().customers.front()->id);
    VWCustomer* vip = scene().getCustomerById(model().customers.back()->id);
    EXPECT_EQ(shining(ordinary), 0);
    EXPECT_EQ(shining(vip), 1);
    EXPECT_EQ(spritesIn(vip, "light").size(), 1u);
    // Seconds a tile, so the smaller number is the faster walk: ten tiles take 4 seconds for the
    // ordinary one and 3 for the VIP.
    EXPECT_EQ(ordinary->moveDuration(), 0.4f);
    EXPECT_EQ(vip->moveDuration(), 0.3f);
    EXPECT_EQ(shining(vip->getExplosion()), 2);
}

TEST_F(Characters, TheOneGuideSquareFollowsACustomerOrStaysOnAPlace) {
    open("given restaurant 1 1 1");
    VWCustomer* customer = scene().customers().begin()->second;
    BVSceneMediator::instance->guideSellCustomer(customer->customerVO);
    const Vec2 start = customer->position();
    // The distance between square and customer is measured at the start and must stay the same
    // while the customer walks.
    const Vec2 offset = shown<UIGuideSquare>().at(0)->position() - start;
    game.wait(2);
    // If the customer had not moved, the comparison below would hold for a square that follows
    // nobody.
    ASSERT_NE(customer->position(), start);
    EXPECT_LT((shown<UIGuideSquare>().at(0)->position() - customer->position() - offset).length(), 0.01);

    BVSceneMediator::instance->guideCastSauces();
    game.wait(1);
    // The new hint takes the place of the old one, so there is one square, and it has let go of
    // the customer.
    ASSERT_EQ(shown<UIGuideSquare>().size(), 1u);
    EXPECT_EQ(shown<UIGuideSquare>()[0]->position(), scene().getCheckout(0)->getHitArea().centre());
    scene().overlay()->hideGuideSquare();
    EXPECT_THAT(shown<UIGuideSquare>(), IsEmpty());
}

}  // namespace
