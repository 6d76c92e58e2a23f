// Curves that bend an action's time: each maps 0 to 0 and 1 to 1.
#pragma once

namespace stage::ease {

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

// t to the power `rate`.
struct In {
    float rate;
    float operator()(float t) const;
};
// t to the power 1 / `rate`.
struct Out {
    float rate;
    float operator()(float t) const;
};
struct InOut {
    float rate;
    float operator()(float t) const;
};

}  // namespace stage::ease
