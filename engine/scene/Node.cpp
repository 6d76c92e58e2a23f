/*
 * Maintains the scene tree and what hangs on it: transforms, draw order, actions and timers. A
 * parent holds references to its children, while a child points back plainly. Adding a child to a
 * running parent enters it at once; taking it out exits it first, and a removal, unlike a detach,
 * also ends its actions, timers and listeners. Transforms and draw order are recomputed when next
 * asked for, not when changed. Drawing walks down from a parent, handing each child the world
 * transform so far.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/actions/ActionRunner.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace stage {
namespace {

constexpr std::string_view kUpdateKey = "stage.update";

// Shared by all nodes and counted up at each adoption, so a child added again draws after its
// siblings of equal z order.
unsigned long arrivals = 0;

}  // namespace

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    // A child that something else still holds outlives this node and must not point back to it.
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}

void Node::setSize(Size size) {
    // Needs no dirty flag, since toParentTransform compares the size with the one it last used.
    size_ = size;
}

const Affine& Node::toParentTransform() const {
    const Size extent = size();
    if (!transformDirty_ && extent == transformedSize_) return transform_;

    transform_ = {.a = scaleX_, .d = scaleY_};
    if (rotation_ != 0) {
        const float radians = -rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // The scale stands on the right, so it applies before the rotation.
        transform_ = Affine{cosine, sine, -sine, cosine} * transform_;
    }
    const Vec2 pivot{anchor_.x * extent.width, anchor_.y * extent.height};
    // The translation is still zero here, so apply only scales and turns the pivot. With size 100
    // x 50, a centre anchor, scale 2 and position (200, 100), the pivot (50, 25) becomes (100, 50)
    // and the corner lands at (100, 50). Placed by corner, the pivot is added first, giving (150,
    // 75): the position then means the unscaled corner, and scaling still spreads from the anchor.
    const Vec2 corner = (placedByCorner_ ? position_ + pivot : position_) - transform_.apply(pivot);
    transform_.tx = corner.x;
    transform_.ty = corner.y;

    transformedSize_ = extent;
    transformDirty_ = false;
    return transform_;
}

Affine Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isClippedAt(Vec2 world) const {
    // Asks the ancestors alone; a node's own clipping does not count for itself.
    return parent_ && (parent_->clipsAt(world) || parent_->isClippedAt(world));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

Color Node::displayedColor() const {
    int alpha = opacity_;
    // Stops at the first ancestor that does not cascade, even if one above it does. An opacity of
    // 128 under a parent of 128 gives 128 * 128 / 255 = 64.
    for (const Node* above = parent_; above && above->cascadeOpacity_; above = above->parent_) {
        alpha = alpha * above->opacity_ / 255;
    }
    return color_.withAlpha(static_cast<std::uint8_t>(alpha));
}

void Node::addChild(Node* child) {
    if (!child) return;
    if (child->parent_) {
        log("Node => a node that already has a parent was added to another");
        // Detached rather than removed, so its timers and actions carry on under the new parent.
        child->detach();
    }
    adopt(child);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::adopt(Node* child) {
    child->parent_ = this;
    child->arrival_ = ++arrivals;
    children_.emplace_back(child);
    drawOrder_.push_back(child);
    drawOrderDirty_ = true;
    // Last, so that onEnter finds the node fully linked to its parent.
    if (running_) child->enter();
}

void Node::unlink(bool cleanUpToo) {
    if (!parent_) return;
    // The parent may hold the last reference; the pool keeps this node alive past the erasing
    // below.
    autorelease(this);
    // While parent_ is still set, so that onExit can reach the parent.
    exit();
    if (cleanUpToo) cleanUp();
    // An onExit may have removed this node already.
    if (Node* former = std::exchange(parent_, nullptr)) {
        std::erase(former->drawOrder_, this);
        std::erase_if(former->children_, [this](const auto& child) { return child == this; });
    }
}

void Node::removeFromParent() {
    unlink(true);
}

void Node::detach() {
    unlink(false);
}

void Node::removeChild(Node* child) {
    if (child && child->parent_ == this) child->removeFromParent();
}

void Node::removeAllChildren() {
    // Walks a copy, as each removal erases from children_.
    for (Node* child : std::vector(children_)) removeChild(child);
}

const std::vector<Node*>& Node::childrenInDrawOrder() {
    if (!std::exchange(drawOrderDirty_, false)) return drawOrder_;
    const auto drawsEarlier = [](const Node* a, const Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    };
    // An insertion sort: from one frame to the next, few children change places, and not by far.
    for (auto next = drawOrder_.begin(); next != drawOrder_.end(); ++next) {
        if (next == drawOrder_.begin() || !drawsEarlier(*next, *(next - 1))) continue;
        // Moves the child to its place in the sorted part before it: with z orders 0, 2, 1, the
        // last one rotates in front of the 2.
        std::rotate(std::upper_bound(drawOrder_.begin(), next, *next, drawsEarlier), next, next + 1);
    }
    return drawOrder_;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    // Setting the same z order again costs no sort.
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_) parent_->drawOrderDirty_ = true;
}

void Node::enter() {
    if (std::exchange(running_, true)) return;
    onEnter();
    // A copy, because onEnter may add or remove children. One added there was already entered by
    // adopt, and a second enter does nothing; one taken away fails the parent check.
    for (Node* child : std::vector(children_)) {
        if (running_ && child->parent_ == this) child->enter();
    }
}

void Node::exit() {
    // The flag falls before any hook runs, so an onExit that removes this node does not exit it
    // twice.
    if (!std::exchange(running_, false)) return;
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this) child->exit();
    }
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    removeInputListeners(this, false);
    for (Node* child : children_) child->cleanUp();
}

Action* Node::run(Action* action, int tag) {
    if (action) actionRunner().start(*action, *this, tag);
    return action;
}

void Node::stopAction(Action* action) {
    if (action && action->target() == this) actionRunner().stop(*action);
}

void Node::stopActionsByTag(int tag) {
    // Copied, since stopping an action can change actions_ during the walk.
    for (Action* action : std::vector(actions_)) {
        if (action->tag() == tag) actionRunner().stop(*action);
    }
}

void Node::stopAllActions() {
    while (!actions_.empty()) actionRunner().stop(*actions_.back());
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(actions_, [&](const auto& action) { return action->tag() == tag; });
}

void Node::scheduleEvery(std::string_view key, float interval, std::function<void()> callback) {
    scheduler().every(this, key, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    scheduler().once(this, key, delay, std::move(callback));
}

void Node::unschedule(std::string_view key) {
    scheduler().cancel(this, key);
}

void Node::unscheduleAll() {
    if (everScheduled_) scheduler().cancelAll(this);
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler().isScheduled(this, key);
}

void Node::setUpdating(bool updating) {
    if (updating) {
        // The callback gets no arguments, so the frame's length is read from the scheduler at each
        // call.
        scheduleEvery(kUpdateKey, 0, [this] { update(scheduler().frameSeconds()); });
    } else {
        unschedule(kUpdateKey);
    }
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!visible_) return;
    const Affine toWorld = parentToWorld * toParentTransform();
    // This is the live list, not a copy: adding or removing children while drawing would shift the
    // places still to be visited.
    const std::vector<Node*>& order = childrenInDrawOrder();
    std::size_t next = 0;
    // Children below zero go behind the node's own picture, the rest in front: with z orders -1, 0
    // and 3, draw comes after the first.
    for (; next < order.size() && order[next]->zOrder_ < 0; ++next) order[next]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; next < order.size(); ++next) order[next]->visit(renderer, toWorld);
}

Layer::Layer() {
    Node::setSize(director().visibleSize());
    setAnchor(anchor::kCentre);
    // At position (0, 0) an unscaled layer fills the screen, yet it scales about its middle: at
    // half scale, 1136 x 640 starts at (284, 160).
    placeByCorner();
}

}  // namespace stage
