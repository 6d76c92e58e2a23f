/*
 * Turns paths and paints into cairo calls on a context that it borrows and does not release. A
 * basic step traces a path, sets the source and then fills or strokes, which uses the path up. The
 * richer looks stack such steps from back to front, so later layers hide parts of earlier ones.
 * Transform, clip and line width are shared state: a Scope saves them and puts them back when it
 * dies, so scopes must end in the reverse order of their creation.
 */
#include "art/kit/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

Paint::Paint(Color color) : stops{{0, color}} {}

// Lets a bare 0xRRGGBB stand for a paint; C++ would not chain the two conversions through Color by
// itself.
Paint::Paint(int rgb) : Paint(Color(rgb)) {}

// List the stops from 0 to 1: flat() takes the outline's hue from the last one.
Paint linear(Point from, Point to, const std::vector<Paint::Stop>& stops) {
    Paint paint(kNone);
    paint.kind = Paint::Kind::Linear;
    paint.from = from;
    paint.to = to;
    paint.stops = stops;
    return paint;
}

Paint vertical(double top, double bottom, Color above, Color below) {
    return linear({0, top}, {0, bottom}, {{0, above}, {1, below}});
}

Paint radial(Point centre, double radius, const std::vector<Paint::Stop>& stops) {
    // Both ends are the centre, as use() reads `from` for the inner circle of radius 0 and `to`
    // for the outer one.
    Paint paint = linear(centre, centre, stops);
    paint.kind = Paint::Kind::Radial;
    paint.radius = radius;
    return paint;
}

Paint radial(Point centre, double radius, Color inner, Color outer) {
    return radial(centre, radius, {{0, inner}, {1, outer}});
}

// The line width is the canvas's own field, which cairo_save does not cover, so it is kept here.
Canvas::Scope::Scope(Canvas& canvas) : canvas_(&canvas), lineWidth_(canvas.lineWidth) {
    cairo_save(canvas.cr_);
}

// The source is left with null, so its destructor does nothing and the state is restored just
// once.
Canvas::Scope::Scope(Scope&& other) noexcept
    : canvas_(std::exchange(other.canvas_, nullptr)), lineWidth_(other.lineWidth_) {}

Canvas::Scope::~Scope() {
    if (!canvas_) return;
    cairo_restore(canvas_->cr_);
    canvas_->lineWidth = lineWidth_;
}

Canvas::Canvas(cairo_t* context, double width, double height) : cr_(context), width_(width), height_(height) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

Canvas::Scope Canvas::at(double x, double y, double scale, double degrees) {
    return at({x, y}, scale, degrees);
}

Canvas::Scope Canvas::at(Point origin, double scale, double degrees) {
    // `axis` is where the x unit lands; the y unit is the same vector after a quarter turn. This
    // rotates and scales evenly, without skew.
    const Point axis = polar(scale, degrees);
    return skewed(axis.x, axis.y, -axis.y, axis.x, origin);
}

Canvas::Scope Canvas::stretched(double sx, double sy) {
    return skewed(sx, 0, 0, sy, {});
}

Canvas::Scope Canvas::skewed(double xx, double yx, double xy, double yy, Point origin) {
    Scope scope(*this);
    // Cairo refuses a transform that collapses the plane, and something scaled to nothing should just vanish.
    if (std::abs(xx * yy - yx * xy) < 1e-9) {
        // Clipping to an empty path leaves no area, so nothing shows until the scope ends.
        // stretched(0, 1) comes this way, with a determinant of 0.
        cairo_new_path(cr_);
        cairo_clip(cr_);
        return scope;
    }
    const cairo_matrix_t matrix{xx, yx, xy, yy, origin.x, origin.y};
    cairo_transform(cr_, &matrix);
    return scope;
}

Canvas::Scope Canvas::clip(const Path& path) {
    Scope scope(*this);
    trace(path);
    cairo_clip(cr_);
    return scope;
}

void Canvas::origin(double x, double y, double scale) {
    // Translation comes first, so x and y count in the units in force before `scale`.
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, scale, scale);
}

double Canvas::pixelsPerUnit() const {
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    // The root of the area factor, a mean of both directions: stretching by 2 and 0.5 gives 1. A
    // mirrored transform has a negative determinant, hence the abs.
    return std::sqrt(std::abs(m.xx * m.yy - m.yx * m.xy));
}

void Canvas::trace(const Path& path) {
    cairo_new_path(cr_);
    for (const auto& [kind, to, a, b] : path.steps()) {
        switch (kind) {
            case Path::Step::Move: cairo_move_to(cr_, to.x, to.y); break;
            case Path::Step::Line: cairo_line_to(cr_, to.x, to.y); break;
            case Path::Step::Curve: cairo_curve_to(cr_, a.x, a.y, b.x, b.y, to.x, to.y); break;
            case Path::Step::Close: cairo_close_path(cr_); break;
        }
    }
}

void Canvas::use(const Paint& paint) {
    if (paint.kind == Paint::Kind::Flat) {
        const Color color = paint.stops.front().color;
        cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
        return;
    }
    const Point from = paint.from, to = paint.to;
    cairo_pattern_t* pattern = paint.kind == Paint::Kind::Linear
                                   ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                                   : cairo_pattern_create_radial(from.x, from.y, 0, to.x, to.y, paint.radius);
    for (const auto& [at, color] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
    }
    cairo_set_source(cr_, pattern);
    // The context holds its own reference by now, so this drops only ours.
    cairo_pattern_destroy(pattern);
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(path);
    use(paint);
    cairo_fill(cr_);
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
    const Scope scope(*this);
    trace(path);
    use(paint);
    // A round pen, even on a skewed face.
    cairo_set_line_width(cr_, width * pixelsPerUnit());
    // Path and gradient were fixed under the old transform and keep their places; only the pen
    // becomes round. Tracing or setting the source after this line would misplace them.
    cairo_identity_matrix(cr_);
    cairo_stroke(cr_);
}

// Has to run before the fill. The stroke is centred on the path, so a width of 1.2 is stroked at
// 2.4 and the opaque fill then hides the inner half.
void Canvas::outline(const Path& path, Color fill, const Style& style) {
    const double width = style.line < 0 ? lineWidth : style.line;
    if (width <= 0) return;
    // Under a translucent fill the inner half of the stroke stays visible.
    stroke(path, style.ink.a > 0 ? style.ink : fill.line(), fill.a < 1 ? width : 2 * width);
}

void Canvas::flat(const Path& path, const Paint& paint, const Style& style) {
    outline(path, paint.stops.back().color, style);
    fill(path, paint);
}

void Canvas::shape(const Path& path, Color color, const Style& style) {
    const Box box = path.bounds();
    // A sixth of the smaller side, roughly, and at most 5: a box 20 by 40 gets 3.2. A side of 3
    // gets 0.48, which at 1.5 pixels per unit is 0.72 pixels, too thin to show, so it is drawn
    // flat unless it has gloss.
    const double depth = std::min(std::min(box.w, box.h) * 0.16, 5.0) * style.shade;
    if (depth * pixelsPerUnit() < 0.8 && style.gloss <= 0) return flat(path, color, style);

    outline(path, color, style);
    const Paint lit = vertical(box.y, box.y + box.h, color.light(0.2 * std::min(style.shade, 1.0)), color);
    fill(path, color.a < 1 ? lit : Paint(color.dark(0.2)));
    const Scope inside = clip(path);
    // The lit copy slides up and to the left, leaving a dark rim at the lower right; the clip
    // stops it at the edge. A translucent colour skips this, since two layers would add up to more
    // opacity.
    if (color.a >= 1) fill(path.moved(-depth * 0.7, -depth), lit);
    if (style.gloss > 0) {
        const double inset = std::min(box.w, box.h) * 0.12;
        fill(rect(box.x + inset, box.y + inset * 0.7, box.w - 2 * inset, box.h * 0.38, box.h * 0.19),
             vertical(box.y, box.y + box.h * 0.5, kWhite.alpha(style.gloss), kWhite.alpha(style.gloss * 0.15)));
    }
}

void Canvas::tube(const Path& path, Color color, double width) {
    // Widest first, each stroke covering the middle of the one before. A width of 3.4 with lines
    // of 1.2 starts at 5.8.
    stroke(path, color.line(), width + 2 * lineWidth);
    stroke(path, color.dark(0.16), width);
    stroke(path.moved(-width * 0.12, -width * 0.14), color.light(0.1), width * 0.6);
}

void Canvas::ball(double x, double y, double radius, Color color) {
    // The light sits about 0.46 radius off centre, so the far edge is about 1.46 away and the
    // gradient's 1.45 reaches full shade there.
    flat(circle(x, y, radius), radial({x - radius * 0.3, y - radius * 0.35}, radius * 1.45,
                                      {{0, color.light(0.35)}, {0.5, color}, {1, color.dark(0.35)}}));
    fill(ellipse(0, 0, radius * 0.28, radius * 0.17).rotated(-40).moved(x - radius * 0.38, y - radius * 0.45),
         kWhite.alpha(0.8));
}

void Canvas::shadow(double x, double y, double rx, double ry, double opacity) {
    // Squashing a unit circle squashes its gradient too, so the fade follows the ellipse.
    const Scope squashed = skewed(rx, 0, 0, ry, {x, y});
    fill(circle(0, 0, 1),
         radial({}, 1, {{0, kShadow.alpha(opacity)}, {0.6, kShadow.alpha(opacity * 0.8)}, {1, kShadow.alpha(0)}}));
}

void Canvas::glow(double x, double y, double radius, Color color) {
    fill(circle(x, y, radius), radial({x, y}, radius, {{0, color}, {0.45, color.alpha(0.45)}, {1, color.alpha(0)}}));
}

void Canvas::sparkle(double x, double y, double radius, Color color) {
    // Scaled before it is moved, or x and y would be multiplied by the radius as well.
    fill(Path("M0-1Q.14-.14 1 0 .14.14 0 1-.14.14-1 0-.14-.14 0-1Z").scaled(radius).moved(x, y), color);
}

void Canvas::erase(const Path& path) {
    const Scope scope(*this);
    // This operator ignores the source, so the white below has no effect. The scope brings the
    // former operator back.
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    fill(path, kWhite);
}

}  // namespace art
