// The base of buttons, scroll views and edit boxes: a centred node that takes the touches that begin on its content
// rectangle while it and its ancestors are visible, and shares them with the scroll views around it.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace stage {

class Touch;
class InputListener;

class Widget : public Node {
public:
    // A touch that is lifted outside the widget, or that became a scroll view's drag, is cancelled.
    enum class TouchPhase { began, moved, ended, cancelled };

    Widget();

    void setOnTouch(std::function<void(TouchPhase)> handler) { onTouch_ = std::move(handler); }
    // Runs after the touch handler has heard `ended`.
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

    // Without touch, or disabled, a widget lets touches through; only a disabled one looks different.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // On at first.
    void setSwallowsTouches(bool swallows);

    bool isPressed() const { return pressed_; }
    // Whether a point of the screen lies on the widget and is not clipped away by a scroll view.
    bool hitTest(Vec2 worldPoint) const;

protected:
    void onEnter() override;
    void onExit() override;
    // The enabled or the pressed state has changed.
    virtual void refreshLook() {}
    virtual bool followsInnerTouches() const { return false; }
    // May hear the same step twice. True claims the touch as a drag, which ends the press.
    virtual bool trackTouch(TouchPhase, const Touch&) { return false; }
    virtual void clicked() {}
    bool contains(Vec2 worldPoint) const;

private:
    void listen();
    bool touchBegan(Touch& touch);
    void touchMoved(const Touch& touch);
    void touchFinished(const Touch& touch, bool lifted);
    bool shareTouch(TouchPhase phase, const Touch& touch);
    void setPressed(bool pressed);
    void report(TouchPhase phase);

    std::function<void(TouchPhase)> onTouch_;
    std::function<void()> onClick_;
    Ref<InputListener> listener_;
    bool touchEnabled_ = true;
    bool enabled_ = true;
    bool swallows_ = true;
    bool pressed_ = false;
    bool dragged_ = false;
    Ref<Touch> touch_;
};

}  // namespace stage
