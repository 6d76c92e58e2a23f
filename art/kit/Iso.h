// True 2:1 isometric solids round the canvas's origin. x runs to the lower right, y to the lower left, z up; a floor
// tile W points wide is W / 2 units square. Nothing is sorted: draw from back to front and from the ground up.
#pragma once

#include "art/kit/Canvas.h"

namespace art {

struct Point3 {
    double x = 0, y = 0, z = 0;
};

/// Where a point of the scene lies on the canvas.
Point iso(double x, double y, double z = 0);

struct Solid {
    double round = 0;   ///< Radius of a box's upright edges.
    double taper = 1;   ///< Size of the top against the base.
    Color top = kNone;  ///< Colour of the top, if not the sides'.
    double line = -1;   ///< Width of the outline; negative takes the canvas's.
};

class Iso {
public:
    explicit Iso(Canvas& canvas) : c_(canvas) {}

    /// From the far bottom corner; `size` runs along x, y and z.
    void box(Point3 corner, Point3 size, Color color, const Solid& solid = {});
    /// A box standing on the middle of its base.
    void block(Point3 base, Point3 size, Color color, const Solid& solid = {});
    void cylinder(Point3 base, double radius, double height, Color color, const Solid& solid = {});
    /// Raises a convex footprint, given in x and y, from z to z + height.
    void prism(const Path& footprint, double z, double height, Color color, const Solid& solid = {});
    void dome(Point3 base, double radius, double height, Color color);
    /// Any outlined flat polygon in space: roofs, ramps, awnings.
    void face(const std::vector<Point3>& corners, const Paint& paint, const Style& style = {});
    void rod(Point3 from, Point3 to, Color color, double width);
    /// The soft shadow on the floor round a footprint.
    void shadow(double x, double y, double w, double d, double opacity = 0.3);

    // While the scope lives the canvas draws on that plane, with its origin at the given point.
    /// Canvas x and y are the scene's.
    Canvas::Scope onTop(Point3 origin);
    /// A wall that faces the lower left: canvas x runs along the scene's x, y down.
    Canvas::Scope onLeft(Point3 origin);
    /// A wall that faces the lower right: canvas x runs against the scene's y, y down.
    Canvas::Scope onRight(Point3 origin);

private:
    Canvas& c_;
};

}  // namespace art
