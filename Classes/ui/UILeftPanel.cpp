/*
 * Builds a framed panel from picture pieces at the left edge and moves it in and out of the
 * screen. The frame is laid out once, from the screen's height, and an inner node then takes in
 * the children added later. Sliding moves the whole panel, so frame and content travel together.
 */
#include "ui/UILeftPanel.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr float kInnerWidth = 300;
constexpr float kOuterWidth = kInnerWidth + 20;
constexpr float kScreenMargin = 100;
constexpr int kFrameOpacity = 175;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

bool UILeftPanel::init() {
    initBg();
    return true;
}

void UILeftPanel::initBg() {
    const float top = visibleSize().height - kScreenMargin;
    const float bottomHeight = addEdge("res/frameBottom.png", "res/frameBottomRight.png", kScreenMargin);
    // Pieces hang down from their top edge. With a screen 1000 high, a top edge of 40 and a bottom
    // edge of 30, the inside runs from 860 down to 100 and the outline from 900 down to 70.
    const float innerTop = top - addEdge("res/frameTop.png", "res/frameTopRight.png", top);
    const float innerHeight = innerTop - kScreenMargin;
    addPiece("res/frameMiddle.png", {0, innerTop})->setSize({kOuterWidth, innerHeight});

    const float bottom = kScreenMargin - bottomHeight;
    outline_ = {0, bottom, kInnerWidth, top - bottom};
    content_ = ui::hang(this, make<Node>(), {0, innerTop});
    content_->setSize({kInnerWidth, innerHeight});
}

Node* UILeftPanel::addPiece(const char* file, Vec2 topLeft) {
    Sprite* piece = ui::hang(this, Sprite::fromFile(file), topLeft);
    piece->setOpacity(kFrameOpacity);
    return piece;
}

// Returns the edge's height.
float UILeftPanel::addEdge(const char* file, const char* cornerFile, float top) {
    Node* edge = addPiece(file, {0, top});
    Node* corner = addPiece(cornerFile, {kOuterWidth, top});
    corner->setAnchor(anchor::kTopRight);
    // The corner keeps its own width and the edge stretches over the rest: a corner 20 wide leaves
    // 300 of the 320.
    edge->setSize({kOuterWidth - corner->size().width, edge->size().height});
    return edge->size().height;
}

void UILeftPanel::adopt(Node* child) {
    // content_ is still null while initBg runs, so the frame pieces and content_ itself become
    // direct children. Everything added afterwards lands inside.
    if (content_) return content_->addChild(child, 1);
    Node::adopt(child);
}

void UILeftPanel::slide(bool hidden, bool animated) {
    // A call during a slide is dropped, not queued, even one without animation.
    if (hidden == hidden_ || hasActions()) return;
    // Set as the slide starts, so isHidden tells where the panel is heading, not where it is.
    hidden_ = hidden;
    const Vec2 target{hidden ? -kOuterWidth : 0, 0};
    if (!animated) return setPosition(target);
    run(act::moveTo(kSlideSeconds, target));
}
