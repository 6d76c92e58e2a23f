#include "engine/widgets/Widget.h"

#include <algorithm>

#include "engine/events/Input.h"

namespace stage {

Widget::Widget() {
    setAnchor(anchor::kCentre);
    listen();
}

void Widget::listen() {
    listener_ = listenToTouch(this, {.began = [this](Touch& touch) { return touchBegan(touch); },
                                     .moved = [this](Touch& touch) { touchMoved(touch); },
                                     .ended = [this](Touch& touch) { touchFinished(touch, true); },
                                     .cancelled = [this](Touch& touch) { touchFinished(touch, false); },
                                     .swallows = swallows_});
}

void Widget::onEnter() {
    // Removal from a parent has ended the listener of a widget that is now being put back.
    if (std::ranges::none_of(inputListeners(), [this](const auto& kept) { return kept.get() == listener_.get(); })) {
        listen();
    }
}

void Widget::onExit() {
    // The rest of the touch will not arrive, and the scroll views around must not wait for it.
    const Ref<Touch> touch = std::exchange(touch_, nullptr);
    if (!touch) return;
    for (Node* node = this; node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) widget->trackTouch(TouchPhase::cancelled, *touch.get());
    }
    setPressed(false);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshLook();
}

void Widget::setSwallowsTouches(bool swallows) {
    swallows_ = listener_->touch.swallows = swallows;
}

bool Widget::contains(Vec2 worldPoint) const {
    return Rect(Vec2{}, size()).contains(toLocal(worldPoint));
}

bool Widget::hitTest(Vec2 worldPoint) const {
    return contains(worldPoint) && !isClippedAt(worldPoint);
}

bool Widget::touchBegan(Touch& touch) {
    if (!touchEnabled_ || !enabled_ || !isShown() || !hitTest(touch.position)) return false;
    touch_ = &touch;
    dragged_ = shareTouch(TouchPhase::began, touch);
    setPressed(true);
    report(TouchPhase::began);
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    if (&touch != touch_) return;
    dragged_ |= shareTouch(TouchPhase::moved, touch);
    setPressed(!dragged_ && hitTest(touch.position));
    report(TouchPhase::moved);
}

void Widget::touchFinished(const Touch& touch, bool lifted) {
    if (&touch != touch_) return;
    const Ref<Touch> finished = std::exchange(touch_, nullptr);
    const bool isClick = lifted && pressed_ && enabled_;
    shareTouch(lifted ? TouchPhase::ended : TouchPhase::cancelled, touch);
    setPressed(false);
    report(isClick ? TouchPhase::ended : TouchPhase::cancelled);
    if (!isClick) return;
    clicked();
    // A copy, since a handler may replace itself.
    if (const auto handler = onClick_) handler();
}

bool Widget::shareTouch(TouchPhase phase, const Touch& touch) {
    bool claimed = trackTouch(phase, touch);
    for (Node* node = parent(); node; node = node->parent()) {
        auto* outer = dynamic_cast<Widget*>(node);
        if (!outer || !outer->followsInnerTouches() || (phase == TouchPhase::began && !outer->touchEnabled_)) continue;
        claimed |= outer->trackTouch(phase, touch);
        // What is not swallowed reaches the outer widget's handler by its own listener.
        if (swallows_ && outer->touchEnabled_) outer->report(phase);
    }
    return claimed;
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) refreshLook();
}

void Widget::report(TouchPhase phase) {
    if (const auto handler = onTouch_) handler(phase);
}

}  // namespace stage
