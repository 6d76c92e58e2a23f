/*
 * Works out vector lengths, overlaps, bounding boxes and inverse transforms.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace stage {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // The strict test lets rectangles that merely touch through, so the result may have one side
    // of 0 and keep the other.
    if (high.x < low.x || high.y < low.y) return {low, Size{}};
    return {low, Size{high.x - low.x, high.y - low.y}};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    // A negative side vector pulls the corner back: with a = -1, c = 0 and width 10, across.x is
    // -10, so the box starts 10 left of the mapped corner and is 10 wide.
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace stage
