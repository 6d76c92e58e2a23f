// The drawing surface, in design points with y down. Its shapes carry the house style: light from the upper left,
// a soft shade at the lower right, a dark outline in the fill's own hue.
#pragma once

#include <string>
#include <vector>

#include "art/kit/Color.h"
#include "art/kit/Path.h"

struct _cairo;  // NOLINT(bugprone-reserved-identifier): cairo's own name.

namespace art {

/// A flat colour or a gradient.
struct Paint {
    struct Stop {
        double at;
        Color color;
    };
    enum class Kind { Flat, Linear, Radial };

    Paint(Color color);
    Paint(int rgb);

    Kind kind = Kind::Flat;
    Point from, to;
    double radius = 0;
    std::vector<Stop> stops;
};
Paint linear(Point from, Point to, const std::vector<Paint::Stop>& stops);
Paint vertical(double top, double bottom, Color above, Color below);
Paint radial(Point centre, double radius, const std::vector<Paint::Stop>& stops);
Paint radial(Point centre, double radius, Color inner, Color outer);

struct Style {
    double line = -1;   ///< Width of the outline, which lies outside the shape; negative takes the canvas's.
    double shade = 1;   ///< Depth of the shade and of the lit rim; 0 is flat.
    double gloss = 0;   ///< Opacity of a highlight over the upper part.
    Color ink = kNone;  ///< Outline colour, if not the fill's own.
};

/// Borrows a lambda for the length of one call.
class Strokes {
public:
    template <class Lambda>
    Strokes(const Lambda& lambda)
        : lambda_(&lambda), call_([](const void* l) { (*static_cast<const Lambda*>(l))(); }) {}
    void operator()() const { call_(lambda_); }

private:
    const void* lambda_;
    void (*call_)(const void*);
};

class Canvas {
public:
    /// Takes back a transform or clip at the end of its block: `auto arm = c.at(4, -20, 1, 30);`
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Canvas& canvas);
        Scope(Scope&& other) noexcept;
        ~Scope();

    private:
        Canvas* canvas_;
        double lineWidth_;
    };

    Canvas(_cairo* context, double width, double height);

    double width() const { return width_; }
    double height() const { return height_; }
    _cairo* context() const { return cr_; }

    Scope at(double x, double y, double scale = 1, double degrees = 0);
    Scope at(Point origin, double scale = 1, double degrees = 0);
    Scope stretched(double sx, double sy);
    /// x' = xx x + xy y + origin.x, y' = yx x + yy y + origin.y.
    Scope skewed(double xx, double yx, double xy, double yy, Point origin);
    Scope clip(const Path& path);
    /// Moves the origin for good, or until the enclosing scope ends.
    void origin(double x, double y, double scale = 1);

    /// Outlined and softly shaded: what nearly everything is made of.
    void shape(const Path& path, Color color, const Style& style = {});
    /// Outlined, with the paint as it is.
    void flat(const Path& path, const Paint& paint, const Style& style = {});
    void fill(const Path& path, const Paint& paint);
    /// With round ends and joins.
    void stroke(const Path& path, const Paint& paint, double width);
    /// A thick outlined stroke: pipes, handles, limbs.
    void tube(const Path& path, Color color, double width);
    /// A glossy sphere.
    void ball(double x, double y, double radius, Color color);
    /// A soft contact shadow.
    void shadow(double x, double y, double rx, double ry, double opacity = 0.35);
    void glow(double x, double y, double radius, Color color);
    void sparkle(double x, double y, double radius, Color color = kWhite);
    /// Makes what lies under the path transparent again.
    void erase(const Path& path);

    /// Rounded, bold lettering centred on (x, y), with an edge if one is given.
    void text(const std::string& text, double x, double y, double size, const Paint& paint, Color edge = kNone,
              double edgeWidth = -1);
    /// A Noto Color Emoji glyph centred on (x, y), outlined like a shape. Sharp up to about 128 pixels.
    void emoji(const std::string& glyph, double x, double y, double size, double line = -1);
    /// An SVG file below art/, fitted into the box.
    void svg(const std::string& file, Box box);

    // These draw their strokes into a layer first; clip beforehand to keep them cheap on a large picture.
    void faded(double opacity, Strokes strokes);
    void blurred(double radius, Strokes strokes);
    /// The colour's alpha says how much of it replaces the strokes' own colours.
    void tinted(Color color, Strokes strokes);
    /// One more outline round the whole silhouette.
    void outlined(double width, Color color, Strokes strokes);

    /// Width of outlines; restored by scopes.
    double lineWidth = 1.2;

private:
    void trace(const Path& path);
    void use(const Paint& paint);
    void outline(const Path& path, Color fill, const Style& style);
    double pixelsPerUnit() const;

    _cairo* cr_;
    double width_, height_;
};

}  // namespace art
