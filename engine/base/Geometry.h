// Points, sizes, rectangles and affine transforms, in design points with y upward.
#pragma once

#include <type_traits>

namespace stage {

// Layouts mix ints, floats and doubles freely, so the constructors here take any number.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : x(corner.x), y(corner.y), width(extent.width), height(extent.height) {}
    constexpr Rect(Number auto px, Number auto py, Number auto w, Number auto h) : Rect(Vec2(px, py), Size(w, h)) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr bool operator==(const Rect&) const = default;

    // Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    // Of size 0 when the two do not meet.
    Rect intersection(const Rect& other) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    // `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // A transform of scale 0 has no inverse; it gets one that maps every point far away, so that nothing is hit.
    Affine inverse() const;
};

namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
}  // namespace anchor

}  // namespace stage
