// The ready-made actions. Durations are seconds and come first.
//
//     node->run(act::sequence({act::eased(ease::backOut, act::scaleTo(0.3f, 1)), act::call([this] { open(); })}));
//
// An action serves one node at a time. The relative moves add to whatever else moves the node meanwhile.
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace stage::act {

Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
Action* jumpTo(float duration, Vec2 position, float height, int jumps);
Action* jumpBy(float duration, Vec2 offset, float height, int jumps);
Action* bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Action* bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float scaleX, float scaleY);
Action* scaleBy(float duration, float factor);
Action* scaleBy(float duration, float factorX, float factorY);
// The shorter way round.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);
Action* fadeTo(float duration, int opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color color);
// Leaves the node as visible as it found it.
Action* blink(float duration, int times);
Action* delay(float duration);

Action* show();
Action* hide();
Action* call(std::function<void()> callback);
Action* removeSelf();

// Null parts are left out.
Action* sequence(const std::vector<Action*>& parts);
Action* parallel(const std::vector<Action*>& parts);
Action* repeat(Action* action, int times);
Action* forever(Action* action);
// `curve` is one of Easing.h, such as `ease::backOut` or `ease::In{2}`.
Action* eased(std::function<float(float)> curve, Action* action);

}  // namespace stage::act
