/*
 * Checks the scene graph, event delivery and the fitting of the screen against results worked out
 * by hand. The node and event tests add to the fixture's running scene and let a frame pass where
 * something must settle first. Callbacks append marks to the shared `trace`, so one string shows
 * both what ran and in which order. The screen test builds a Director of its own and leaves the
 * shared one as it was.
 */
#include <climits>

#include "engine/events/Events.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "tests/engine/RunningScene.h"

using namespace stage;

namespace {

using Nodes = RunningScene;

TEST_F(Nodes, DrawOrderUsesTheWholeRangeAndBreaksTiesByInsertion) {
    Node* top = addNode(scene, INT_MAX);
    Node* first = addNode(scene, 5);
    Node* bottom = addNode(scene, INT_MIN);
    Node* second = addNode(scene, 0);
    EXPECT_EQ(scene->childrenInDrawOrder(), (std::vector{bottom, second, first, top}));
    // `first` now ties with `second` at 0 and still comes before it: a tie goes by when the node
    // was added, not by when its order was last set.
    first->setZOrder(0);
    EXPECT_EQ(scene->childrenInDrawOrder(), (std::vector{bottom, first, second, top}));
}

TEST_F(Nodes, TheAnchorCountsOnceSizedAndLayersOnlyScaleAboutIt) {
    Node* node = addNode();
    node->setPosition({100, 100});
    node->setAnchor(anchor::kCentre);
    node->setScale(-2, 2);
    EXPECT_EQ(node->toWorld({}), Vec2(100, 100));
    node->setSize({20, 10});
    // The centre (10, 5) sits at (100, 100). With x scaled by -2 the left edge lands at 120 and
    // the right one at 80, so the box has to sort its corners to keep a positive width.
    EXPECT_EQ(node->boundingBox(), Rect(80, 90, 40, 20));
    node->setScale(1);
    node->setRotation(90);
    // The point lies (10, 0) from the anchor. A positive rotation turns clockwise with y pointing
    // up, which makes that (0, -10).
    EXPECT_NEAR((node->toWorld({20, 5}) - Vec2(100, 90)).length(), 0, 1e-4);
    EXPECT_NEAR((node->toLocal({100, 90}) - Vec2(20, 5)).length(), 0, 1e-4);

    auto* layer = make<Layer>();
    EXPECT_EQ(layer->toWorld({}), Vec2());
    layer->setScale(2);
    EXPECT_EQ(layer->toWorld(visibleSize().centre()), visibleSize().centre());
}

TEST_F(Nodes, PlainOnesAreUnsizedAndPicturesTextsAndButtonsCentred) {
    const std::tuple<const char*, Node*, Vec2> cases[] = {
        {"node", make<Node>(), anchor::kBottomLeft},
        {"sprite", make<Sprite>(), anchor::kCentre},
        {"label", make<Label>("soup", 20), anchor::kCentre},
        {"button", make<Button>(), anchor::kCentre},
    };
    for (const auto& [kind, node, expected] : cases) {
        EXPECT_EQ(node->anchor(), expected) << kind;
    }
    EXPECT_EQ(std::get<1>(cases[0])->size(), Size());

    // A layer's corner stays where it is put, whatever its anchor.
    auto* layer = make<Layer>();
    layer->setPosition({10, 20});
    EXPECT_EQ(layer->toWorld({}), Vec2(10, 20));
}

TEST_F(Nodes, OpacityCascadesOnlyWhenAsked) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    parent->setOpacity(51);
    EXPECT_EQ(child->displayedColor().a, 255);
    parent->setCascadeOpacity(true);
    EXPECT_EQ(child->displayedColor().a, 51);
}

TEST_F(Nodes, ADyingParentLetsGoOfItsChildrenAndMaySendEvents) {
    static constexpr Event<int> kGone{"gone"};
    struct Mortal : Node {
        ~Mortal() override { emit(kGone, 3); }
    };
    // Nothing holds the parent strongly, so the frame below frees it, while the child lives on
    // through its Ref. The weak pointer already reads null when the destructor emits, hence "3"
    // and not "alive".
    const Weak<Node> parent = make<Mortal>();
    const Ref<Node> child = addNode(parent);
    const auto heard = subscribe(kGone, [&](int value) { trace += parent ? "alive" : std::to_string(value); });
    frames(1);
    EXPECT_EQ(trace, "3");
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(Nodes, EventsNestAndSurviveChangesDuringDelivery) {
    static constexpr Event<> kOuter{"outer"}, kInner{"inner"};
    Subscription first, victim, added;
    first = subscribe(kOuter, [&] {
        first.cancel();
        first.cancel();
        victim.cancel();
        added = subscribe(kOuter, note("n"));
        emit(kInner);
        trace += "1";
    });
    victim = subscribe(kOuter, note("x"));
    const auto last = subscribe(kOuter, note("2"));
    const auto inner = subscribe(kInner, note("i"));
    emit(kOuter);
    emit(kOuter);
    // The first round gives "i", "1" and "2": the nested event finishes first, the cancelled
    // victim is skipped and the new listener is not yet heard. The second round gives "2" and then
    // "n".
    EXPECT_EQ(trace, "i122n");
    Subscription().cancel();
}

TEST_F(Nodes, TheDesignHeightIsFixedAndALaterResizeFitsTheSameArea) {
    Director screen;
    screen.setViewSize({1024, 768});
    screen.setDesignSize({1136, 640});
    // The width keeps its fraction, so that the screen's aspect is the view's own.
    EXPECT_FLOAT_EQ(screen.visibleSize().width, 640 * 4 / 3.0f);
    EXPECT_EQ(screen.visibleSize().height, 640);
    EXPECT_EQ(screen.viewport(), Rect(0, 0, 1024, 768));
    screen.setViewSize({2106, 1280});
    // The scale is 1280 / 640 = 2, so 853.33 points become 1707 pixels. That leaves 399 of the
    // 2106, and the left bar gets the whole part of half of them, 199.
    EXPECT_EQ(screen.viewport(), Rect(199, 0, 1707, 1280));
    EXPECT_EQ(screen.pixelsPerPoint(), 2);
}

}  // namespace
