#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace stage::ease {
namespace {

// Makes the back curves overshoot by a tenth, whole and halved.
constexpr float kOvershoot = 1.70158f;
constexpr float kHalvedOvershoot = kOvershoot * 1.525f;

template <class Curve>
float mirrored(Curve in, float t) {
    return 1 - in(1 - t);
}

template <class Curve>
float bothEnds(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float back(float t, float overshoot) {
    return t * t * (t + overshoot * (t - 1));
}

// An outer easing that overshoots hands in times below 0, of which there is no fractional power.
float signedPower(float t, float exponent) {
    return std::copysign(std::pow(std::abs(t), exponent), t);
}

}  // namespace

float sineIn(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float sineOut(float t) {
    return mirrored(sineIn, t);
}
float sineInOut(float t) {
    return bothEnds(sineIn, t);
}

float quadIn(float t) {
    return t * t;
}
float quadOut(float t) {
    return mirrored(quadIn, t);
}
float quadInOut(float t) {
    return bothEnds(quadIn, t);
}

float cubicIn(float t) {
    return t * t * t;
}
float cubicOut(float t) {
    return mirrored(cubicIn, t);
}
float cubicInOut(float t) {
    return bothEnds(cubicIn, t);
}

float backIn(float t) {
    return back(t, kOvershoot);
}
float backOut(float t) {
    return mirrored(backIn, t);
}
float backInOut(float t) {
    return bothEnds([](float half) { return back(half, kHalvedOvershoot); }, t);
}

float bounceIn(float t) {
    return mirrored(bounceOut, t);
}
float bounceOut(float t) {
    // A fall of length 1, then three bounces, each half as long as the one before.
    constexpr float kLength = 2.75f;
    float time = t * kLength;
    if (time < 1) return time * time;
    time -= 1;
    float span = 1;
    for (; time > span && span > 0.25f; span /= 2) time -= span;
    return 1 - time * (span - time);
}
float bounceInOut(float t) {
    return bothEnds(bounceIn, t);
}

float In::operator()(float t) const {
    return signedPower(t, rate);
}
float Out::operator()(float t) const {
    return signedPower(t, 1 / rate);
}
float InOut::operator()(float t) const {
    return bothEnds(In{rate}, t);
}

}  // namespace stage::ease
