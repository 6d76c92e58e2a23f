/*
 * Lets touches on a target node drag sprites that were added to it. A press picks the object under
 * the finger, and the moves that follow shift it, or the whole target if none was hit. The pick is
 * an index into objects_ that outlasts the touch, so that raising and deleting can act on it
 * afterwards.
 */
#include "boardgame/BVToolsLayer.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "ui/Layout.h"

using namespace stage;

bool BVToolsLayer::init(Node* target) {
    target_ = target;
    // Wrapped because select returns nothing, while the listener needs true in order to receive
    // the moves that follow.
    const auto began = [onTouch = whileAlive(this, &BVToolsLayer::select)](Touch& touch) {
        onTouch(touch);
        return true;
    };
    listenToTouch(target, {.began = began, .moved = whileAlive(this, &BVToolsLayer::drag)});
    return true;
}

void BVToolsLayer::select(const Touch& touch) {
    const Vec2 point = target_->toLocal(touch.position);
    // Where objects overlap, the one added earliest is picked, whatever their z-orders.
    const auto touched = std::ranges::find_if(
        objects_, [&](const objectType& object) { return object.sprite->boundingBox().contains(point); });
    selected_ = touched == objects_.end() ? kNone : static_cast<int>(touched - objects_.begin());
}

void BVToolsLayer::drag(const Touch& touch) {
    if (selected_ == kNone) return target_->setPosition(target_->position() + touch.delta());
    // A board is shown at twice its size.
    Sprite* sprite = objects_[selected_].sprite;
    sprite->setPosition(sprite->position() + touch.delta() / 2);
}

void BVToolsLayer::addObjectToTarget(const std::string& frameName) {
    if (target_) objects_.push_back({frameName, ui::addSprite(target_, {.frame = frameName})});
}

void BVToolsLayer::raise(int by) {
    if (selected_ == kNone) return;
    Sprite* sprite = objects_[selected_].sprite;
    sprite->setZOrder(sprite->zOrder() + by);
}

void BVToolsLayer::deleteObj() {
    if (selected_ == kNone) return;
    objects_[selected_].sprite->removeFromParent();
    // The pick is cleared along with the removal, since the same index would otherwise mean the
    // next object or lie past the end.
    objects_.erase(objects_.begin() + std::exchange(selected_, kNone));
}

void BVToolsLayer::sendLog(int, const std::function<void()>&) const {
    for (const auto& [name, sprite] : objects_) {
        stage::log("BVMonopolyGame => %s-%f-%f-%d", name, sprite->x(), sprite->y(), sprite->zOrder());
    }
}
