/*
 * Projects solids from space onto the canvas and paints each as a few flat shapes. Boxes, blocks
 * and cylinders all end in prism, which projects a base and a top ring, fills their convex hull as
 * the walls and lays the lid over it. Domes, faces, rods and shadows go to the canvas without it.
 * An Iso holds only a reference to its canvas, which has to outlive it.
 */
#include "art/kit/Iso.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

Point project(Point3 p) {
    return iso(p.x, p.y, p.z);
}

// Twice the signed area of the triangle. With y down it is positive for a clockwise turn: (0, 0),
// (1, 0), (1, 1) gives 1. Points on one line give 0.
double turn(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// One side of the convex hull, from left to right: the lower for `side` 1, the upper for -1.
std::vector<Point> hullSide(std::vector<Point> points, double side) {
    // Works on a copy, since callers still need the ring in its own order. Both sides start at the
    // first sorted point and end at the last, so that they join up.
    std::ranges::sort(points, [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Point> chain;
    // A point leaves the chain when the next one shows that it lies inside the hull or, within the
    // tolerance, on a straight line. For side 1 only counterclockwise turns stay, which on a
    // canvas with y down trace the lower edge.
    for (Point p : points) {
        while (chain.size() > 1 && side * turn(chain[chain.size() - 2], chain.back(), p) >= -1e-9) chain.pop_back();
        chain.push_back(p);
    }
    return chain;
}

/// On a convex solid the light depends only on how far across one is, so one gradient shades all of its walls.
Paint wallPaint(const std::vector<Point>& rim, Color color) {
    const std::vector<Point> front = hullSide(rim, 1);
    const double left = front.front().x, width = std::max(front.back().x - left, 1e-6);
    std::vector<Paint::Stop> stops;
    for (size_t i = 1; i < front.size(); ++i) {
        const Point edge = front[i] - front[i - 1];
        // Doubling y undoes the 2:1 squash, which gives the wall's true direction on the floor. A
        // box's left wall gives -0.71 and is darkened by about 0.02; its right wall gives 0.71 and
        // is darkened by about 0.32. Walls near -0.55 are the lightest.
        const double facingRight = -2 * edge.y / std::max(std::hypot(edge.x, 2 * edge.y), 1e-9);
        const double away = std::abs(facingRight + 0.55);
        const Color shade = color.dark(0.02 + 0.19 * away * away);
        // A wide edge is a flat wall and gets its shade at both ends, hence a sharp corner. A
        // narrow one is part of a curve and gets a single stop at its middle, so that neighbours
        // blend.
        const bool isFacet = edge.x > width * 0.13;
        if (isFacet) stops.push_back({(front[i - 1].x - left) / width, shade});
        stops.push_back({(front[i].x - left - (isFacet ? 0 : edge.x / 2)) / width, shade});
    }
    return linear({left, 0}, {left + width, 0}, stops);
}

}  // namespace

// A step along x goes 1 right and 0.5 down, one along y 1 left and 0.5 down, and one along z 1 up:
// (4, 2, 1) lands on (2, 2).
Point iso(double x, double y, double z) {
    return {x - y, (x + y) / 2 - z};
}

void Iso::box(Point3 corner, Point3 size, Color color, const Solid& solid) {
    prism(rect(corner.x, corner.y, size.x, size.y, solid.round), corner.z, size.z, color, solid);
}

void Iso::block(Point3 base, Point3 size, Color color, const Solid& solid) {
    box({base.x - size.x / 2, base.y - size.y / 2, base.z}, size, color, solid);
}

void Iso::cylinder(Point3 base, double radius, double height, Color color, const Solid& solid) {
    prism(circle(base.x, base.y, radius), base.z, height, color, solid);
}

void Iso::prism(const Path& footprint, double z, double height, Color color, const Solid& solid) {
    const Box bounds = footprint.bounds();
    const Point centre{bounds.x + bounds.w / 2, bounds.y + bounds.h / 2};
    std::vector<Point> base, top;
    for (Point p : footprint.points()) {
        // Shrinks or widens the top about the middle of the footprint's bounds; a taper of 0
        // gathers it into a point.
        const Point raised = centre + (p - centre) * solid.taper;
        base.push_back(iso(p.x, p.y, z));
        top.push_back(iso(raised.x, raised.y, z + height));
    }
    std::vector<Point> all = base;
    all.insert(all.end(), top.begin(), top.end());
    std::vector<Point> silhouette = hullSide(all, -1);
    const std::vector<Point> lower = hullSide(all, 1);
    // The upper side runs left to right, so the lower is added backwards to close the ring.
    silhouette.insert(silhouette.end(), lower.rbegin(), lower.rend());
    // The gradient has to span the wider ring, which is the top once the taper exceeds 1.
    c_.flat(polygon(silhouette), wallPaint(solid.taper > 1 ? top : base, color), {.line = solid.line});
    if (solid.taper < 0.05) return;

    const Color lid = solid.top.a > 0 ? solid.top : color.light(0.2);
    const Path lidOutline = polygon(top);
    const Box lidBox = lidOutline.bounds();
    c_.fill(lidOutline,
            linear({lidBox.x, lidBox.y}, {lidBox.x + lidBox.w, lidBox.y + lidBox.h}, {{0, lid.light(0.14)}, {1, lid}}));
    // A highlight along the lid's front edge, clipped so that it stays within the silhouette.
    if (solid.line != 0 && height > 0) {
        const auto inside = c_.clip(polygon(silhouette));
        c_.stroke(polyline(hullSide(top, 1)), lid.light(0.5).alpha(0.85), c_.lineWidth * 0.7);
    }
}

void Iso::dome(Point3 base, double radius, double height, Color color) {
    // A floor circle of radius 10 projects to an ellipse 14.1 by 7.1 in half-axes. The rise is at
    // least the shorter one, or the shell would dip below the base's far rim.
    const double rx = radius * std::sqrt(2.0), rise = std::max(height, rx / 2);
    const auto scope = c_.at(project(base));
    Path shell = arc(0, 0, 1, 180, 360).scaled(rx, rise);
    for (Point p : arc(0, 0, 1, 0, 180).scaled(rx, rx / 2).points()) shell.lineTo(p);
    c_.flat(shell.close(), radial({-rx * 0.35, -rise * 0.55}, std::max(rx, rise) * 1.5,
                                  {{0, color.light(0.45)}, {0.45, color}, {1, color.dark(0.38)}}));
}

void Iso::face(const std::vector<Point3>& corners, const Paint& paint, const Style& style) {
    Path path;
    for (Point3 corner : corners) path.lineTo(project(corner));
    c_.flat(path.close(), paint, style);
}

void Iso::rod(Point3 from, Point3 to, Color color, double width) {
    c_.tube(segment(project(from), project(to)), color, width);
}

void Iso::shadow(double x, double y, double w, double d, double opacity) {
    constexpr int kRings = 5;
    // Five growing rectangles overlap fully only in the middle, so the shadow fades outwards. A 20
    // by 20 footprint gives a spread of 1 and growths of 0 to 4.
    const double spread = std::clamp(std::min(w, d) * 0.05, 0.5, 1.4);
    const auto floor = onTop({x + spread, y, 0});
    for (int ring = 0; ring < kRings; ++ring) {
        const double grow = ring * spread;
        // Translucent layers cover less than their sum, which the factor 1.15 makes up for: five
        // of 0.069 cover 1 - 0.931^5, about 0.3.
        c_.fill(rect(-grow, -grow, w + 2 * grow, d + 2 * grow, 2 * spread + grow),
                kShadow.alpha(opacity * 1.15 / kRings));
    }
}

// The first two pairs are the images of canvas x and y: here the projected unit steps along the
// scene's x and y.
Canvas::Scope Iso::onTop(Point3 origin) {
    return c_.skewed(1, 0.5, -1, 0.5, project(origin));
}

Canvas::Scope Iso::onLeft(Point3 origin) {
    return c_.skewed(1, 0.5, 0, 1, project(origin));
}

// (1, -0.5) is a unit step along the scene's y, reversed; (0, 1) keeps canvas y upright.
Canvas::Scope Iso::onRight(Point3 origin) {
    return c_.skewed(1, -0.5, 0, 1, project(origin));
}

}  // namespace art
