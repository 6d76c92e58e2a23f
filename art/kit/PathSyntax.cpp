/*
 * Parses an SVG path string into the steps of a Path. The constructor reads a command letter, or
 * repeats the last one, pulls its numbers through Tokens and appends the matching steps.
 * Quadratics and elliptical arcs are stored as cubic curves. Between commands it carries the pen,
 * the last control point and the command to repeat. Failures throw from the constructor, so no
 * half-read path is left.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "art/kit/Path.h"

namespace art {
namespace {

// Only points into the text, which has to outlive it.
class Tokens {
public:
    explicit Tokens(const char* text) : text_(text), next_(text), end_(text + std::strlen(text)) {}

    bool more() {
        while (next_ != end_ && (*next_ == ',' || std::isspace(*next_))) ++next_;
        return next_ != end_;
    }
    char commandOr(char repeated) { return std::isalpha(*next_) ? *next_++ : repeated; }
    double number() {
        more();
        double value = 0;
        // Takes the longest number that fits, so "1.05-.9" yields 1.05 and then -0.9 without a
        // separator.
        const auto [rest, error] = std::from_chars(next_, end_, value);
        if (error != std::errc()) fail();
        next_ = rest;
        return value;
    }
    // Braces evaluate from left to right, so x is read before y.
    Point point() { return {number(), number()}; }
    [[noreturn]] void fail() const { throw std::runtime_error(std::string("malformed path: ") + text_); }

private:
    const char* text_;
    const char* next_;
    const char* end_;
};

/// Solves the arc on a unit circle and maps it back onto the ellipse.
void appendArc(Path& path, Point from, Point radii, double tilt, bool large, bool clockwise, Point to) {
    // Turns the chord into the ellipse's own axes and divides by the radii, which makes the
    // ellipse a unit circle with `from` at the origin.
    const Point chord = to - from, axis = polar(1, tilt);
    Point half = {(chord.x * axis.x + chord.y * axis.y) / radii.x / 2,
                  (chord.y * axis.x - chord.x * axis.y) / radii.y / 2};
    // Radii too short to span the chord grow until they do, as SVG prescribes: a chord of 20 with
    // radii of 5 gives a growth of 2, hence radii of 10.
    const double growth = std::max(1.0, std::hypot(half.x, half.y));
    half = half * (1 / growth);
    // Distance from the chord's middle to the centre, as a multiple of the half chord: for 0.6 it
    // is 1.33, or 0.8 in all. The inner max catches rounding below zero.
    const double reach = std::sqrt(std::max(0.0, 1 / (half.x * half.x + half.y * half.y) - 1));
    const Point centre = half + Point{-half.y, half.x} * (large == clockwise ? -reach : reach);
    const double start = std::atan2(-centre.y, -centre.x) * 180 / kPi;
    const double end = std::atan2(2 * half.y - centre.y, 2 * half.x - centre.x) * 180 / kPi;
    // From 90 to 0 degrees this gives 270 clockwise or -90 counterclockwise.
    const double sweep = std::fmod(end - start + 720, 360) - (clockwise ? 0 : 360);
    const Path curve = arc(centre.x, centre.y, 1, start, start + sweep)
                           .scaled(radii.x * growth, radii.y * growth)
                           .rotated(tilt)
                           .moved(from.x, from.y);
    // The arc's own move is skipped, as it would start a new subpath.
    for (const Path::Step& step : curve.steps()) {
        if (step.kind == Path::Step::Curve) path.curveTo(step.control1, step.control2, step.to);
    }
}

}  // namespace

Path::Path(const char* svg) {
    Tokens tokens(svg);
    Point pen, control;
    // No command is called '?', so a number with nothing to repeat fails in the switch.
    char repeated = '?';
    while (tokens.more()) {
        const char command = tokens.commandOr(repeated);
        const char kind = static_cast<char>(std::toupper(command));
        // Also ensures that later commands find a previous step.
        if (steps_.empty() && kind != 'M') tokens.fail();
        // Lower case counts from the pen as it stood before the command, for all of its points.
        const Point base = kind == command ? Point{} : pen;
        const auto point = [&] { return base + tokens.point(); };
        const Point reflected = pen + (pen - control);
        switch (kind) {
            case 'M': moveTo(point()); break;
            case 'L': lineTo(point()); break;
            case 'H': lineTo({base.x + tokens.number(), pen.y}); break;
            case 'V': lineTo({pen.x, base.y + tokens.number()}); break;
            case 'Z': close(); break;
            case 'C':
            case 'S': {
                // Read in separate statements, because the order in which function arguments are
                // evaluated is unspecified.
                const Point first = kind == 'C' ? point() : reflected;
                control = point();
                curveTo(first, control, point());
                break;
            }
            case 'Q':
            case 'T':
                control = kind == 'Q' ? point() : reflected;
                quadTo(control, point());
                break;
            case 'A': {
                const Point radii = tokens.point();
                const double tilt = tokens.number();
                const bool large = tokens.number() != 0, clockwise = tokens.number() != 0;
                appendArc(*this, pen, radii, tilt, large, clockwise, point());
                break;
            }
            default: tokens.fail();
        }
        // After a close this is the subpath's start.
        pen = steps_.back().to;
        // Without a control point to mirror, S and T then start from the pen itself.
        if (!std::strchr("CSQT", kind)) control = pen;
        // Further pairs after a move are lines, while a close takes no numbers and cannot repeat.
        repeated = kind == 'Z' ? '?' : command == 'M' ? 'L' : command == 'm' ? 'l' : command;
    }
}

}  // namespace art
