/*
 * Checks how actions change a node as time passes. Apart from the easing curves, which are sampled
 * directly, the tests run actions on nodes of a live scene, let seconds or frames go by, and then
 * read the nodes or the trace. Callbacks made by note() append their text to the trace, which so
 * shows how often and in what order they ran.
 */
#include "engine/actions/Actions.h"

#include "tests/engine/RunningScene.h"

using namespace stage;

namespace {

using Actions = RunningScene;

TEST_F(Actions, PassThroughTheirMidpointAndEndExactly) {
    struct Case {
        const char* name;
        Ref<Action> action;
        std::function<float(Node&)> read;
        float halfway, end;
    };
    const auto opacity = [](Node& node) { return static_cast<float>(node.opacity()); };
    // The node starts at x 10, so half of moveBy 30 gives 25 where half of moveTo 30 gives 20.
    // rotateTo 270 takes the short way, through -45 to -90. The nested easings square 0.5 twice,
    // to 0.0625, which is 1 of 16. The null in the sequence is skipped.
    for (const Case& c : std::vector<Case>{
             {"moveTo", act::moveTo(1, {30, 0}), &Node::x, 20, 30},
             {"moveBy", act::moveBy(1, {30, 0}), &Node::x, 25, 40},
             {"jumpBy", act::jumpBy(1, {}, 8, 1), &Node::y, 8, 0},
             {"jumpTo", act::jumpTo(1, {0, 4}, 8, 2), &Node::y, 2, 4},
             {"bezierTo", act::bezierTo(1, {0, 8}, {0, 8}, {}), &Node::y, 6, 0},
             {"scaleBy", act::scaleBy(1, 3), &Node::scaleY, 2, 3},
             {"rotateTo", act::rotateTo(1, 270), &Node::rotation, -45, -90},
             {"fadeTo", act::fadeTo(1, 55), opacity, 155, 55},
             {"tintTo", act::tintTo(1, {55, 0, 0}), [](Node& node) { return node.color().r * 1.f; }, 155, 55},
             {"blink", act::blink(1, 3), [](Node& node) { return node.isVisible() ? 1.f : 0.f; }, 0, 1},
             {"nested easings", act::eased(ease::quadIn, act::eased(ease::In{2}, act::moveBy(1, {0, 16}))), &Node::y, 1,
              16},
             {"repeat", act::repeat(act::moveBy(0.25f, {1, 0}), 4), &Node::x, 12, 14},
             {"sequence", act::sequence({act::moveTo(0.25f, {}), nullptr, act::moveTo(0.75f, {9, 0})}), &Node::x, 3, 9},
             {"parallel", act::parallel({act::moveBy(0.25f, {4, 0}), act::moveBy(1, {2, 0})}), &Node::x, 15, 16},
         }) {
        Node* node = addNode();
        node->setX(10);
        node->run(c.action);
        pass(0.5);
        EXPECT_NEAR(c.read(*node), c.halfway, 1e-3) << c.name;
        pass(0.5);
        EXPECT_NEAR(c.read(*node), c.end, 1e-4) << c.name;
        EXPECT_FALSE(node->hasActions()) << c.name;
    }
}

TEST_F(Actions, EasingsKeepTheirEndsAndDoNotJump) {
    using namespace ease;
    for (const auto& curve : std::vector<std::function<float(float)>>{
             sineIn, sineOut, sineInOut, quadIn, quadOut, quadInOut, cubicIn, cubicOut, cubicInOut, backIn, backOut,
             backInOut, bounceIn, bounceOut, bounceInOut, In{2}, Out{2}, InOut{3}}) {
        EXPECT_NEAR(curve(0), 0, 1e-5);
        EXPECT_NEAR(curve(1), 1, 1e-5);
        // The loop ends early enough that t + 0.001 does not pass 1. A change of 0.04 a step
        // leaves room for a steep curve but not for a jump.
        for (float t = 0; t < 0.999f; t += 0.001f) ASSERT_NEAR(curve(t), curve(t + 0.001f), 0.04) << t;
    }
}

TEST_F(Actions, AnOvershootReachesThePartsOfAGroupAndCallsHappenOnce) {
    Node* node = addNode();
    node->run(act::eased(ease::backOut,
                         act::parallel({act::scaleTo(1, 2), act::sequence({act::delay(1), act::call(note("c"))})})));
    // By now the curve is past its end, so the scale must be above its target of 2. Progress then
    // falls back to 1, which must not make the call a second time.
    pass(0.6);
    EXPECT_GT(node->scale(), 2.05f);
    pass(1);
    EXPECT_EQ(node->scale(), 2);
    EXPECT_EQ(trace, "c");
}

TEST_F(Actions, OneOfNoLengthWaitsForTheNextFrameAndRepeatsOnceAFrame) {
    Node* node = addNode();
    node->run(act::forever(act::call(note("f"))), 7);
    // An endless loop of nothing must not hang the frame. It has no tag 7, so it is what
    // hasActions() still finds at the end.
    node->run(act::forever(act::sequence({})));
    EXPECT_EQ(trace, "");
    frames(3);
    EXPECT_EQ(trace, "fff");
    node->stopActionsByTag(7);
    frames(3);
    EXPECT_EQ(trace, "fff");
    EXPECT_TRUE(node->hasActions());
}

TEST_F(Actions, TheTimeScaleCoversThem) {
    scheduler().setTimeScale(2.5f);
    Node* node = addNode();
    node->run(act::moveBy(1, {10, 0}));
    pass(0.2);
    EXPECT_NEAR(node->x(), 5, 1e-3);
    pass(0.2);
    EXPECT_EQ(node->x(), 10);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, ForeverCarriesItsRemainder) {
    Node* node = addNode();
    // Ten seconds hold 400 moves of 0.025 s. Dropping the time left over at each repeat would
    // leave x short of 400.
    node->run(act::forever(act::moveBy(0.025f, {1, 0})));
    pass(10);
    EXPECT_NEAR(node->x(), 400, 0.01);
}

TEST_F(Actions, ACallbackMayRemoveItsBranchWhichThenDoesNoMore) {
    const Weak<Node> parent = addNode();
    const Weak<Node> child = addNode(parent);
    frames(1);
    child->run(act::sequence({act::call([&] {
                                  parent->removeFromParent();
                                  trace += parent && child ? "alive" : "dead";
                              }),
                              act::call(note(",next")), act::delay(0.001f), act::call(note(",late"))}));
    frames(1);
    // The second call takes no time and still runs in the same frame, but after the delay, however
    // short, the removed branch is gone.
    EXPECT_EQ(trace, "alive,next");
    EXPECT_FALSE(parent || child);
}

}  // namespace
