// The actions that change one property of a node.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace stage::act {
namespace {

// `Plan` looks at the node when the action starts and returns the function that shows the state at t.
template <class Plan>
class Tween final : public Action {
public:
    Tween(float duration, Plan plan) : Action(duration), plan_(std::move(plan)) {}

private:
    // Planning anew on each start lets a repeated action begin from the node's current state.
    void begin() override { show_ = plan_(*target()); }
    void step(float t) override { show_(t); }

    Plan plan_;
    // Holds the start values and a reference to the node, so it is empty until `begin` and the
    // node must outlive its use.
    std::function<void(float)> show_;
};

template <class Plan>
Action* tween(float duration, Plan plan) {
    return make<Tween<Plan>>(duration, std::move(plan));
}

// Has no duration and acts in `finish` alone, so seeking it changes nothing.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}
    void finish() override { effect_(*target()); }

private:
    std::function<void(Node&)> effect_;
};

// Exact at both ends.
template <class T>
T blend(T from, T to, float t) {
    // In floats, `from + (to - from)` can miss `to` by a rounding error, hence the separate case
    // for 1.
    return t == 1 ? to : from + (to - from) * t;
}

std::uint8_t blendByte(int from, int to, float t) {
    // An overshooting easing leaves the byte range: from 0 to 255 at t = 1.2 gives 306, which the
    // cast alone would wrap to 50. It is clamped while still a long.
    return static_cast<std::uint8_t>(std::clamp(std::lround(blend<float>(from, to, t)), 0L, 255L));
}

Vec2 hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return {0, 4 * height * phase * (1 - phase)};
}

// The cubic Bézier weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
Vec2 bezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, float t) {
    const float u = 1 - t;
    return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t);
}

// `path` gives the position from the start position and t.
template <class Path>
Action* travelTo(float duration, Path path) {
    // The outer function runs at the start and captures the position; the inner one runs at each
    // step and overwrites the position, whatever else has moved the node.
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.position()](float t) { node.setPosition(path(from, t)); };
    });
}

// `path` gives the offset from the start position at t.
template <class Path>
Action* travelBy(float duration, Path path) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.position(), last = node.position()](float t) mutable {
            // Whatever moved the node since the last step is added to the start: if this action
            // left x at 10 and another made it 13, `from.x` grows by 3 and both movements count.
            // The lambda is mutable because `from` and `last` carry over between steps.
            from += node.position() - last;
            last = from + path(t);
            node.setPosition(last);
        };
    });
}

// `to` is the final scale, not a factor; `scaleBy` multiplies before it calls this.
auto scaling(Node& node, Vec2 to) {
    return [=, &node, from = Vec2{node.scaleX(), node.scaleY()}](float t) {
        const Vec2 scale = blend(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

// `degrees` is the amount to turn, not the angle to reach.
auto turning(Node& node, float from, float degrees) {
    return [=, &node](float t) { node.setRotation(from + degrees * t); };
}

}  // namespace

Action* moveTo(float duration, Vec2 position) {
    return travelTo(duration, [=](Vec2 from, float t) { return blend(from, position, t); });
}

Action* moveBy(float duration, Vec2 offset) {
    return travelBy(duration, [=](float t) { return offset * t; });
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps) {
    return travelTo(duration, [=](Vec2 from, float t) { return blend(from, position, t) + hop(height, jumps, t); });
}

Action* jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return travelBy(duration, [=](float t) { return offset * t + hop(height, jumps, t); });
}

Action* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return travelTo(duration, [=](Vec2 from, float t) { return bezier(from, control1, control2, end, t); });
}

Action* bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    // The curve starts at the origin because its points are offsets from the start position.
    return travelBy(duration, [=](float t) { return bezier({}, control1, control2, end, t); });
}

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action* scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action* scaleBy(float duration, float factorX, float factorY) {
    // The factor applies to the scale found at the start, so repeating a doubling twice takes a
    // scale of 1 to 4.
    return tween(duration, [=](Node& node) {
        return scaling(node, {node.scaleX() * factorX, node.scaleY() * factorY});
    });
}

Action* rotateTo(float duration, float degrees) {
    return tween(duration, [=](Node& node) {
        // Whole turns are dropped first, so a node at 725 degrees turns from 5, which looks the
        // same.
        const float from = std::fmod(node.rotation(), 360.f);
        // The remainder lies between -180 and 180: from 350 to 10 it is 20, so the node turns on
        // to 370 rather than back by 340.
        return turning(node, from, std::remainder(degrees - from, 360.f));
    });
}

Action* rotateBy(float duration, float degrees) {
    // Nothing is reduced here, so 720 degrees makes two full turns.
    return tween(duration, [=](Node& node) { return turning(node, node.rotation(), degrees); });
}

Action* fadeTo(float duration, int opacity) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.opacity()](float t) { node.setOpacity(blendByte(from, opacity, t)); };
    });
}

Action* fadeIn(float duration) {
    return fadeTo(duration, 255);
}

Action* fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action* tintTo(float duration, Color to) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.color()](float t) {
            node.setColor({blendByte(from.r, to.r, t), blendByte(from.g, to.g, t), blendByte(from.b, to.b, t)});
        };
    });
}

Action* blink(float duration, int times) {
    return tween(duration, [=](Node& node) {
        return [=, &node, wasVisible = node.isVisible()](float t) {
            // Each blink hides the node for its first half and shows it for the second: with 2
            // blinks it is hidden until t = 0.25, then visible until 0.5. From t = 1 on, the
            // visibility found at the start returns.
            node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) > 0.5f);
        };
    });
}

// The base class shows nothing at any step, so only time passes.
Action* delay(float duration) {
    return make<Action>(duration);
}

Action* show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Action* call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node&) {
        // Calling an empty std::function would throw, so an empty callback does nothing instead.
        if (callback) callback();
    });
}

Action* removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

}  // namespace stage::act
