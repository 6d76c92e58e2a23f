/*
 * Derives new colours without changing the original. light, dark and line all blend through mix;
 * the first two keep the opacity, while line ends opaque even for a translucent fill.
 */
#include "art/kit/Color.h"

namespace art {

Color Color::alpha(double opacity) const {
    Color result = *this;
    result.a *= opacity;
    return result;
}

Color Color::mix(Color other, double share) const {
    Color result = *this;
    result.r += (other.r - r) * share;
    result.g += (other.g - g) * share;
    result.b += (other.b - b) * share;
    result.a += (other.a - a) * share;
    return result;
}

Color Color::light(double amount) const {
    return mix(Color(0xfffdee, a), amount);
}

Color Color::dark(double amount) const {
    Color shade = *this;
    // Green keeps the smallest share, which pulls shades towards purple: white becomes (0.46,
    // 0.28, 0.42).
    shade.r *= 0.24 + 0.22 * r;
    shade.g *= 0.10 + 0.18 * g;
    shade.b *= 0.26 + 0.16 * b;
    return mix(shade, amount);
}

Color Color::line() const {
    Color outline = dark(0.9).mix(kInk, 0.62);
    outline.a = 1;
    return outline;
}

}  // namespace art
