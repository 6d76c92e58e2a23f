// Outlines: written as SVG path strings or built from basic shapes. x runs right, y down, angles are degrees clockwise.
#pragma once

#include <string>
#include <vector>

namespace art {

inline constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x = 0, y = 0;
};
Point operator+(Point a, Point b);
Point operator-(Point a, Point b);
Point operator*(Point a, double factor);
Point polar(double radius, double degrees);
/// sin(2 pi turns): the swing of an animation whose cycle runs from 0 to 1.
double wave(double turns);
/// A repeatable pseudo-random number in [0, 1).
double noise(int seed, int salt = 0);

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

class Path {
public:
    struct Step {
        enum Kind { Move, Line, Curve, Close } kind;
        Point to, control1, control2;
    };

    Path();
    /// All SVG commands (M L H V C S Q T A Z), absolute and relative. A malformed string throws.
    Path(const char* svg);
    Path(const Path& other);
    Path& operator=(const Path& other);
    ~Path();

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& quadTo(Point control, Point to);
    Path& curveTo(Point control1, Point control2, Point to);
    Path& close();

    /// Both outlines; filled and outlined as one silhouette as long as they wind the same way (basic shapes:
    /// clockwise).
    Path operator+(const Path& other) const;
    Path& operator+=(const Path& other);
    /// With a hole; the hole has to lie inside.
    Path operator-(const Path& hole) const;
    Path moved(double dx, double dy) const;
    Path scaled(double factor) const;
    Path scaled(double sx, double sy) const;
    Path rotated(double degrees, Point about = {}) const;
    Path reversed() const;
    /// Together with its mirror image about the vertical line through x.
    Path paired(double x = 0) const;

    Box bounds() const;
    /// Corner points, with curves cut into short lines.
    std::vector<Point> points() const;
    const std::vector<Step>& steps() const { return steps_; }

private:
    Path transformed(double xx, double yx, double xy, double yy, Point shift) const;

    std::vector<Step> steps_;
};

Path rect(double x, double y, double w, double h, double radius = 0);
Path circle(double x, double y, double radius);
Path ellipse(double x, double y, double rx, double ry);
Path polygon(const std::vector<Point>& corners, double radius = 0);
Path polyline(const std::vector<Point>& points);
Path segment(Point from, Point to);
/// A line with thickness, as an outline; the end may have a radius of its own.
Path capsule(Point from, Point to, double radius, double endRadius = -1);
Path star(double x, double y, double outer, double inner, int points = 5, double rounding = 0);
Path heart(double x, double y, double radius);
/// A scalloped ellipse: clouds, bushes, curls, lettuce.
Path cloud(double x, double y, double rx, double ry, int bumps);
/// Open; 0 degrees points right.
Path arc(double x, double y, double radius, double from, double to);
Path pie(double x, double y, double radius, double from, double to);

inline constexpr const char* kSans = "Noto Sans, Noto Sans CJK SC Bold";
inline constexpr const char* kSerif = "Noto Serif, Noto Serif CJK SC Bold";
/// The outline of a text in a font of `size` points, with its ink centred on (x, y).
Path lettering(const std::string& text, double x, double y, double size, const char* font = kSans);

struct TextRun {
    Path outline;  ///< Starts at x = 0 on the baseline y = 0.
    double advance = 0;
};
TextRun textRun(const std::string& text, double size, const char* font = kSans);

}  // namespace art
