/*
 * Checks who hears a touch first, who can keep it from the others, and what becomes of a listener
 * when its node leaves. Each listener adds a letter to `trace` when a finger lands, so a tap
 * returns the order of delivery as a string. Listeners with a priority stand apart from the scene,
 * while the others follow their nodes.
 */
#include "engine/events/Input.h"
#include "tests/engine/RunningScene.h"

using namespace stage;

namespace {

class TouchOrder : public RunningScene {
protected:
    // Returning true claims the finger. The mark is captured by copy because the listener outlives
    // this call.
    TouchHandlers claiming(const std::string& mark, bool swallows = false) {
        return {.began = [=, this](Touch&) { return trace += mark, true; }, .swallows = swallows};
    }
    std::string tap() {
        trace.clear();
        input().touchesBegan({{0, {1, 1}}});
        input().touchesEnded({{0, {1, 1}}});
        return trace;
    }
};

TEST_F(TouchOrder, PrioritiesThenTopmostNodesThenMultiTouch) {
    Node* parent = addNode();
    parent->setVisible(false);
    listenToMultiTouch(addNode(scene, 9), {.began = note("M"), .ended = note("m")});
    InputListener* late = listenToTouchAtPriority(1, claiming("+"));
    listenToTouch(addNode(parent, -1), claiming("b"));
    InputListener* middle = listenToTouch(parent, claiming("p"));
    listenToTouch(addNode(parent), claiming("f"));
    InputListener* early = listenToTouchAtPriority(-1, claiming("-"));
    // Negative priority comes first, then nodes from the top down: "f" lies above its parent and
    // "b", at -1, below it. Positive priority follows, and multi-touch is last although its node
    // has order 9. The hidden parent changes nothing.
    EXPECT_EQ(tap(), "-fpb+Mm");

    // Once "p" swallows the finger, "b", "+" and the multi-touch listener hear nothing. Disabled,
    // it is passed over and swallows nothing either.
    middle->touch.swallows = true;
    EXPECT_EQ(tap(), "-fp");
    middle->setEnabled(false);
    EXPECT_EQ(tap(), "-fb+Mm");

    director().pushScene(make<Scene>());
    // The scene changes on a tick, and under the new one only the listeners with a priority are
    // heard.
    frames(1);
    EXPECT_EQ(tap(), "-+");
    director().popScene();
    frames(1);

    early->remove();
    late->remove();
    parent->removeFromParent();
    scene->addChild(parent);
    EXPECT_EQ(tap(), "Mm");
}

TEST_F(TouchOrder, AFingerKeepsItsObjectAndItsListenerMayRemoveItsNode) {
    const Weak<Node> node = addNode();
    Touch* first = nullptr;
    // Finger 5 is refused before the assignment is reached, so `first` keeps pointing at finger 4.
    listenToTouch(node, {.began = [&](Touch& touch) { return touch.id == 4 && (first = &touch); },
                         .moved =
                             [&](Touch& touch) {
                                 EXPECT_EQ(&touch, first);
                                 EXPECT_EQ(touch.delta(), Vec2(3, 0));
                                 node->removeFromParent();
                                 trace += "moved";
                             },
                         .ended = note("ended")});
    input().touchesBegan({{4, {1, 1}}, {5, {9, 9}}});
    input().touchesMoved({{5, {8, 8}}, {4, {4, 1}}});
    frames(1);
    input().touchesEnded({{4, {4, 1}}, {5, {8, 8}}});
    // The node went away during the move together with its listener, so lifting the finger adds no
    // "ended".
    EXPECT_EQ(trace, "moved");
}

}  // namespace
