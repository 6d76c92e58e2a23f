/*
 * Shakes or scales an action's target node. Each begin notes the node's position or scale, and
 * each step works from that note and not from the node's present state, so the jolts do not add
 * up. UTShakeUpDownOnly shares the init and begin of UTShake.
 */
#include "core/CustomActions.h"

#include "core/Lifetime.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

bool UTShake::init(int maxOffset, float duration) {
    maxOffset_ = maxOffset;
    setDuration(duration);
    return true;
}

UTShake* UTShake::clone() const {
    return make_auto<UTShake>(maxOffset_, duration());
}

void UTShake::begin() {
    origin_ = target()->position();
}

void UTShake::step(float) {
    target()->setPosition(origin_ + stage::Vec2{stage::randomInt(0, maxOffset_), stage::randomInt(0, maxOffset_)});
}

UTShakeUpDownOnly* UTShakeUpDownOnly::clone() const {
    return make_auto<UTShakeUpDownOnly>(maxOffset_, duration());
}

void UTShakeUpDownOnly::step(float) {
    target()->setY(origin_.y + stage::randomInt(-maxOffset_, maxOffset_));
}

bool ScaleToWithAcce::init(float targetScale, float duration) {
    targetScale_ = targetScale;
    setDuration(duration);
    return true;
}

ScaleToWithAcce* ScaleToWithAcce::clone() const {
    return make_auto<ScaleToWithAcce>(targetScale_, duration());
}

void ScaleToWithAcce::begin() {
    startScale_ = target()->scale();
}

void ScaleToWithAcce::step(float t) {
    // From scale 1 to 2, half of the duration gives 1 + 1 * 0.5 * 0.5 = 1.25.
    target()->setScale(startScale_ + getDistance(t));
}
