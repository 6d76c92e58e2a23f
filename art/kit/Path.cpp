/*
 * Builds, combines and transforms outlines that are kept as a flat list of steps. Each step stores
 * where the pen ends, and a close stores the start of its subpath, so the last step tells where
 * drawing goes on. Building methods change the path and return it for chaining, while transforms
 * and the binary operators return a new one. The shape functions are made from these, mostly by
 * way of polygon and arc.
 */
#include "art/kit/Path.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {
namespace {

/// Where the control points of a quarter circle lie, as a share of the radius.
constexpr double kRoundness = 0.5522847498;
constexpr int kLinesPerCurve = 8;

double length(Point p) {
    return std::hypot(p.x, p.y);
}

// Expects the pen to be at `from` already. Each piece spans at most 90 degrees, which one cubic
// curve follows closely: 0 to 270 takes three. If `to` is below `from`, the arc runs
// counterclockwise.
void appendArc(Path& path, Point centre, double radius, double from, double to) {
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
    const double sweep = (to - from) / pieces;
    // The usual 4/3 tan(sweep / 4), with the conversion to radians folded into 720. A quarter
    // gives 0.5523 of the radius, which is kRoundness; a negative sweep turns the controls round
    // as well.
    const double reach = 4.0 / 3 * std::tan(sweep * kPi / 720) * radius;
    for (int i = 0; i < pieces; ++i) {
        const double a = from + i * sweep, b = a + sweep;
        const Point end = centre + polar(radius, b);
        path.curveTo(centre + polar(radius, a) + polar(reach, a + 90), end - polar(reach, b + 90), end);
    }
}

}  // namespace

Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

Point operator*(Point a, double factor) {
    return {a.x * factor, a.y * factor};
}

Point polar(double radius, double degrees) {
    return {radius * std::cos(degrees * kPi / 180), radius * std::sin(degrees * kPi / 180)};
}

double wave(double turns) {
    return std::sin(2 * kPi * turns);
}

// Hashes both numbers in unsigned arithmetic, where overflow wraps by definition, so equal
// arguments give equal results. Dividing 32 bits by 2^32 keeps the result below 1.
double noise(int seed, int salt) {
    uint32_t bits = static_cast<uint32_t>(seed) * 0x9e3779b1u + static_cast<uint32_t>(salt) * 0x85ebca6bu + 0x27d4eb2fu;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return (bits ^ bits >> 16) / 4294967296.0;
}

// With the copies and the destructor declared there is no implicit move, so std::move on a Path
// copies it.
Path::Path() = default;
Path::Path(const Path& other) = default;
Path& Path::operator=(const Path& other) = default;
Path::~Path() = default;

Path& Path::moveTo(Point to) {
    steps_.push_back({Step::Move, to});
    return *this;
}

Path& Path::lineTo(Point to) {
    // The first point of an empty path becomes a move, which lets loops add all of their points
    // with lineTo.
    steps_.push_back({steps_.empty() ? Step::Move : Step::Line, to});
    return *this;
}

// Needs a previous step to start from. The equivalent cubic has its controls two thirds of the way
// to the quadratic one: from 0 by 3 to 6 gives 2 and 4.
Path& Path::quadTo(Point control, Point to) {
    const Point from = steps_.back().to;
    return curveTo(from + (control - from) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

// Must not be the first step, because points() and reversed() take the curve's start from the step
// before.
Path& Path::curveTo(Point control1, Point control2, Point to) {
    steps_.push_back({Step::Curve, to, control1, control2});
    return *this;
}

Path& Path::close() {
    // Searches backwards for the start of the current subpath; an empty path stays empty.
    const auto start = std::find_if(steps_.rbegin(), steps_.rend(), [](const Step& s) { return s.kind == Step::Move; });
    if (start != steps_.rend()) steps_.push_back({Step::Close, start->to});
    return *this;
}

Path& Path::operator+=(const Path& other) {
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    return *this;
}

Path Path::operator+(const Path& other) const {
    return Path(*this) += other;
}

Path Path::operator-(const Path& hole) const {
    // Reversing the hole makes its winding cancel the outer one, 1 - 1 = 0, so a nonzero fill
    // leaves it open.
    return *this + hole.reversed();
}

// (xx, yx) is where the unit x vector goes and (xy, yy) where y goes; the shift is added last.
Path Path::transformed(double xx, double yx, double xy, double yy, Point shift) const {
    Path result = *this;
    for (Step& step : result.steps_) {
        for (Point* p : {&step.to, &step.control1, &step.control2}) {
            *p = Point{xx * p->x + xy * p->y, yx * p->x + yy * p->y} + shift;
        }
    }
    return result;
}

Path Path::moved(double dx, double dy) const {
    return transformed(1, 0, 0, 1, {dx, dy});
}

Path Path::scaled(double factor) const {
    return scaled(factor, factor);
}

Path Path::scaled(double sx, double sy) const {
    return transformed(sx, 0, 0, sy, {});
}

Path Path::rotated(double degrees, Point about) const {
    const Point unit = polar(1, degrees);
    // Moves the pivot to the origin and lets the shift bring it back. At 90 degrees (1, 0) goes to
    // (0, 1), clockwise with y down.
    return moved(-about.x, -about.y).transformed(unit.x, unit.y, -unit.y, unit.x, about);
}

Path Path::reversed() const {
    Path result;
    // Takes the subpaths from last to first and walks each back to its move. The inner loop stops
    // only there, so each subpath has to begin with one.
    for (size_t end = steps_.size(); end > 0;) {
        size_t i = end - 1;
        const bool closed = steps_[i].kind == Step::Close;
        result.moveTo(steps_[i].to);
        for (; steps_[i].kind != Step::Move; --i) {
            const Step& step = steps_[i];
            if (step.kind == Step::Curve) {
                // Run backwards, a curve meets its second control first.
                result.curveTo(step.control2, step.control1, steps_[i - 1].to);
            } else {
                // A close becomes a line here too: the closed triangle a, b, c turns into a, c, b,
                // a and is then closed.
                result.lineTo(steps_[i - 1].to);
            }
        }
        if (closed) result.close();
        end = i;
    }
    return result;
}

Path Path::paired(double x) const {
    // Mirroring flips the winding, so the image is reversed to let both halves fill as one. With x
    // = 10, a point at 7 goes to 13.
    return *this + transformed(-1, 0, 0, 1, {2 * x, 0}).reversed();
}

std::vector<Point> Path::points() const {
    std::vector<Point> result;
    for (const Step& step : steps_) {
        if (step.kind == Step::Curve) {
            const Point from = result.back();
            for (int i = 1; i <= kLinesPerCurve; ++i) {
                // Evaluates the cubic at eighths; its start is already in the list, so t begins at
                // 1/8.
                const double t = static_cast<double>(i) / kLinesPerCurve, u = 1 - t;
                result.push_back(from * (u * u * u) + step.control1 * (3 * u * u * t) +
                                 step.control2 * (3 * u * t * t) + step.to * (t * t * t));
            }
        } else if (step.kind != Step::Close) {
            result.push_back(step.to);
        }
    }
    return result;
}

Box Path::bounds() const {
    // Measures the flattened outline, so control points do not widen the box, though a curve may
    // bulge slightly beyond it. An empty path gives a zero box at the origin.
    const std::vector<Point> all = points();
    if (all.empty()) return {};
    const auto [left, right] = std::ranges::minmax(all, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(all, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

Path rect(double x, double y, double w, double h, double radius) {
    // Corners run clockwise on the canvas, and the radius stops at half the shorter side.
    return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, std::min({radius, w / 2, h / 2}));
}

Path circle(double x, double y, double radius) {
    return arc(x, y, radius, 0, 360).close();
}

Path ellipse(double x, double y, double rx, double ry) {
    return circle(0, 0, 1).scaled(rx, ry).moved(x, y);
}

Path polygon(const std::vector<Point>& corners, double radius) {
    if (radius <= 0) return polyline(corners).close();
    Path path;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Point corner = corners[i];
        const auto towards = [&](Point neighbour) {
            const Point side = neighbour - corner;
            // Goes at most halfway along a side, so that the roundings of two neighbours cannot
            // overlap: on a side of 10, radius 2 cuts 2 and radius 8 cuts 5. Right angles become
            // quarter circles.
            return side * std::min(0.5, radius / std::max(length(side), 1e-9));
        };
        const Point in = towards(corners[(i + count - 1) % count]), out = towards(corners[(i + 1) % count]);
        path.lineTo(corner + in).curveTo(corner + in * (1 - kRoundness), corner + out * (1 - kRoundness), corner + out);
    }
    return path.close();
}

Path polyline(const std::vector<Point>& points) {
    Path path;
    for (Point p : points) path.lineTo(p);
    return path;
}

Path segment(Point from, Point to) {
    return Path().moveTo(from).lineTo(to);
}

Path capsule(Point from, Point to, double radius, double endRadius) {
    if (endRadius < 0) endRadius = radius;
    // The first arc goes round the back of `from`, the second round the front of `to`. If both
    // points coincide the heading is 0, and equal radii give a circle.
    const double heading = std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi;
    Path path = arc(from.x, from.y, radius, heading + 90, heading + 270);
    path.lineTo(to + polar(endRadius, heading - 90));
    appendArc(path, to, endRadius, heading - 90, heading + 90);
    return path.close();
}

Path star(double x, double y, double outer, double inner, int points, double rounding) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate, starting with an outer one at the top; five points
        // put them 36 degrees apart.
        corners.push_back(Point{x, y} + polar(i % 2 ? inner : outer, i * 180.0 / points - 90));
    }
    return polygon(corners, rounding);
}

Path heart(double x, double y, double radius) {
    return Path("M0-.5C.3-1.15 1.05-.9 1.02-.22 1 .25.45.62 0 .95-.45.62-1 .25-1.02-.22-1.05-.9-.3-1.15 0-.5Z")
        .scaled(radius)
        .moved(x, y);
}

Path cloud(double x, double y, double rx, double ry, int bumps) {
    const auto rim = [&](double bump) {
        const Point unit = polar(1, bump * 360 / bumps - 90);
        return Point{x + unit.x * rx, y + unit.y * ry};
    };
    Path path;
    // Bumps run between half positions, so that one of them is centred on the top.
    path.moveTo(rim(0.5));
    for (int i = 0; i < bumps; ++i) {
        const Point from = rim(i + 0.5), to = rim(i + 1.5);
        // At right angles to the chord and outwards, half as long. The curve reaches three
        // quarters of it: a chord of 8 gives a bulge of 4 and a bump 3 high.
        const Point bulge = Point{to.y - from.y, from.x - to.x} * 0.5;
        path.curveTo(from + bulge, to + bulge, to);
    }
    return path.close();
}

Path arc(double x, double y, double radius, double from, double to) {
    Path path;
    path.moveTo(Point{x, y} + polar(radius, from));
    appendArc(path, {x, y}, radius, from, to);
    return path;
}

Path pie(double x, double y, double radius, double from, double to) {
    return arc(x, y, radius, from, to).lineTo({x, y}).close();
}

}  // namespace art
