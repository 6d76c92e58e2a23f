/*
 * Hangs badges and pointing hands beside the nodes they mark. There is no separate register: the
 * parent's child list is searched for a hint of the right type that names the node, and a new one
 * is made only if none is found. Each hint then watches its node and removes itself when that is
 * destroyed or changes parent.
 */
#include "ui/UIHints.h"

#include <algorithm>

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "engine/actions/Actions.h"
#include "engine/base/Format.h"
#include "engine/render/Animation.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr float kHandInset = 105;
constexpr float kHandLift = 25;
// Between a price and the fingertip that points at its button.
constexpr float kHandClearance = 8;

bool canBeHinted(const Node* node) {
    return node && node->parent();
}

// Type and node must both match, so a bubble and a hand can mark the same node without being taken
// for each other.
template <class Hint>
Hint* hintOf(const Node* node) {
    if (!canBeHinted(node)) return nullptr;
    for (Node* sibling : node->parent()->children()) {
        auto* hint = dynamic_cast<Hint*>(sibling);
        if (hint && hint->hintedNode() == node) return hint;
    }
    return nullptr;
}

// The result is used to place a sibling, so it has to be in the parent's coordinates.
Rect areaOf(const Node* node) {
    const auto* button = dynamic_cast<const BVButton*>(node);
    return button ? button->getHitArea() : node->boundingBox();
}

// The glove hangs to the right of and below the fingertip, so a tip to the right of a button's price leaves it
// readable.
Vec2 fingertipFor(const Node* node) {
    const Rect area = areaOf(node);
    // With its centre at 200 and its right side at 300, an area gets its tip at x = 195. With a
    // centre at 105 or less the tip goes to the centre itself.
    Vec2 tip{area.centre().x > kHandInset ? area.maxX() - kHandInset : area.centre().x, area.y + kHandLift};
    const auto* button = dynamic_cast<const BVButton*>(node);
    const Label* value = button ? button->getValLabel() : nullptr;
    if (!value || !value->isVisible() || value->text().empty()) return tip;
    const Rect text = value->textBounds();
    // The price may sit deeper in the button, so its corners go through world space into the space
    // the hand will live in.
    const Vec2 lowerRight = node->parent()->toLocal(value->toWorld({text.maxX(), text.y}));
    const Vec2 upperRight = node->parent()->toLocal(value->toWorld({text.maxX(), text.maxY()}));
    const bool level = tip.y >= std::min(lowerRight.y, upperRight.y) && tip.y <= std::max(lowerRight.y, upperRight.y);
    // Only a tip at the height of the text is moved, and only to the right: a text ending at 220
    // pushes 195 to 228.
    if (level) tip.x = std::max(tip.x, std::max(lowerRight.x, upperRight.x) + kHandClearance);
    return tip;
}

}  // namespace

// The node must have a parent, which the helpers check beforehand. The hint goes one step above it
// in drawing order.
void UIHint::attachTo(Node* node, Vec2 position) {
    hinted_ = node;
    setPosition(position);
    node->parent()->addChild(this, node->zOrder() + 1);
    // An interval of 0 means every frame. The weak pointer turns null once the node is destroyed,
    // so the comparison never touches a dead one.
    scheduleEvery("followNode", 0, [this] {
        if (!hinted_ || hinted_->parent() != parent()) removeFromParent();
    });
}

bool UIBubble::init() {
    ui::addSprite(this, {.frame = "iconBubble"});
    number_ = Label::withBitmapFont("caution_num.fnt");
    addChild(number_);
    return true;
}

void UIBubble::setNum(int number) {
    number_->setText(stage::format("%d", number));
}

bool UIHand::init() {
    Sprite* hand = ui::addSprite(this, {.frame = "hand_00", .at = {-9, 28}, .anchor = anchor::kTopLeft});
    hand->run(act::forever(act::animate(BVResUtil::getHandAnim())));
    return true;
}

UIBubble* UIIconBubbleHelper::castTo(Node* node) {
    auto* bubble = hintOf<UIBubble>(node);
    // An existing bubble is returned as it is, without a second pop; a node without a parent gives
    // null.
    if (bubble || !canBeHinted(node)) return bubble;
    const Rect area = areaOf(node);
    bubble = make_auto<UIBubble>();
    // The upper right corner, shifted outwards to the right for a label so that it covers less
    // text, and inwards for other nodes.
    bubble->attachTo(node,
                     Vec2{area.maxX(), area.maxY()} + (dynamic_cast<Label*>(node) ? Vec2{10, -10} : Vec2{-5, -5}));
    bubble->setScale(0);
    bubble->run(act::eased(ease::backOut, act::scaleTo(0.4f, 1)));
    return bubble;
}

void UIIconBubbleHelper::remove(Node* node) {
    if (auto* bubble = hintOf<UIBubble>(node)) bubble->removeFromParent();
}

void UIIconBubbleHelper::castOrRemove(Node* node, bool show) {
    if (!show) return remove(node);
    castTo(node);
}

void UIIconBubbleHelper::castOrRemove(Node* node, int count) {
    if (count < 1) return remove(node);
    // Also updates the number on a bubble that was already there.
    if (UIBubble* bubble = castTo(node)) bubble->setNum(count);
}

UIHand* UIHandHelper::castTo(Node* node) {
    auto* hand = hintOf<UIHand>(node);
    if (hand || !canBeHinted(node)) return hand;
    hand = make_auto<UIHand>();
    hand->attachTo(node, fingertipFor(node));
    return hand;
}

void UIHandHelper::remove(Node* node) {
    if (auto* hand = hintOf<UIHand>(node)) hand->removeFromParent();
}

void UIHandHelper::castOrRemove(Node* node, bool show) {
    if (!show) return remove(node);
    castTo(node);
}

void setTutorialMarks(Node* node, bool shown) {
    UIIconBubbleHelper::castOrRemove(node, shown);
    UIHandHelper::castOrRemove(node, shown);
}
