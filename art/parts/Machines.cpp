/*
 * Draws a machine on its plinth and holds the small drawings that machines reuse, from steam and
 * flames to wheels and striped roofs. drawMachine lays down the plinth, then lamps or flags, then
 * the body, which a function looked up by name paints through a Workshop. Canvas and Iso are
 * handed on by reference, so a change of origin or line width also reaches what the called
 * functions draw. Movement is worked out from t alone, and no state is kept between calls.
 */
#include "art/parts/Machines.h"

#include <cmath>

namespace art {
namespace {

constexpr double kPlinth = 48;

struct Grade {
    Color plinth, top, trim;
    double height;
};
// One row for each level from 1 to 5. The height is that of the whole plinth, with the slab that
// lies under it from level 4, and the trim colour is passed on to the machine's fittings.
constexpr Grade kGrades[] = {{kWood, 0xe9bd80, 0xb4a79c, 4},
                             {0x5fb39a, 0xe2f3df, 0xe59a66, 5},
                             {0x5590d0, 0xe3eefa, 0xe3ebf2, 6},
                             {0x8d62c4, 0xf0e3f7, kGold, 7},
                             {0xd63c4c, 0xfff3d0, 0xffd24d, 8}};

void drawPlinth(Canvas& c, Iso& s, int level, const Grade& grade) {
    if (level >= 4) s.block({}, {kPlinth + 5, kPlinth + 5, 2}, grade.trim, {.round = 9});
    // From level 4 a slab 2 high lies underneath, so the block starts at 2 and loses 2: at level
    // 5, 2 + 6 = 8 is still grade.height. drawMachine relies on that total when it lifts the
    // origin.
    s.block({0, 0, level >= 4 ? 2.0 : 0}, {kPlinth, kPlinth, grade.height - (level >= 4 ? 2 : 0)}, grade.plinth,
            {.round = level == 1 ? 3.0 : 7, .top = grade.top});
    {
        const auto top = s.onTop({0, 0, grade.height});
        if (level == 1) c.stroke("M-23-12H23M-23 0H23M-23 12H23", kBrown.alpha(0.45), 0.6);
        if (level > 1) c.stroke(rect(-21, -21, 42, 42, 5), level >= 4 ? grade.trim : grade.plinth.light(0.35), 1.2);
        c.shadow(2, 0, 22, 22, 0.3);
    }
    const auto front = s.onLeft({0, kPlinth / 2, grade.height / 2 + (level >= 4 ? 1 : 0)});
    for (int i = 0; i < level; ++i) c.flat(star((i - (level - 1) / 2.0) * 6.6, 0.2, 2.7, 1.35), kYellow, {.line = 0.4});
}

void drawLampPost(Canvas& c, Iso& s, Point3 foot, Color metal, double t) {
    s.cylinder(foot, 1.8, 2, metal);
    s.rod({foot.x, foot.y, 2}, {foot.x, foot.y, 15}, metal, 1.3);
    const Point bulb = iso(foot.x, foot.y, 18);
    c.ball(bulb.x, bulb.y, 3.1, kYellow.light(0.3 + 0.3 * wave(t)));
}

}  // namespace

void drawMachine(Canvas& c, const std::string& kind, int level, const std::string& dish, double t) {
    // Level must be 1 to 5, since it picks the row directly.
    const Grade& grade = kGrades[level - 1];
    const auto scope = c.at(0, 0);
    c.lineWidth = 0.85;
    Iso s(c);
    drawPlinth(c, s, level, grade);
    // Lifts the origin to the plinth's top, so that z = 0 means standing on it for everything that
    // follows.
    c.origin(0, -grade.height);
    if (level == 5) {
        pennant(c, iso(-21, 19), 46, kRed, t);
        pennant(c, iso(17, -21), 46, kRed, t + 0.4);
    } else if (level >= 3) {
        drawLampPost(c, s, {20, -20}, grade.trim, t);
        if (level == 4) drawLampPost(c, s, {-20, 20}, grade.trim, t + 0.5);
    }
    {
        const auto grown = c.at(0, 0, 0.95 + 0.024 * level);
        // Food names are tried first. Any other kind is looked up among the sauces, where at()
        // throws std::out_of_range if the name is missing there too.
        const auto& machines = foodMachines().contains(kind) ? foodMachines() : sauceMachines();
        machines.at(kind)({c, s, level, t, grade.trim, kind, dish});
    }
    if (level < 5) return;
    c.sparkle(-30, -62, 4 + 2 * wave(t), kYellow);
    c.sparkle(31, -68, 4 - 2 * wave(t), kWhite);
}

void Workshop::sample(Point at, double size) const {
    // Without a dish, the kind is taken for a sauce machine and its bottle is drawn instead,
    // scaled down: size 16 gives 16 / 36 = 0.44.
    if (!dish.empty()) return c.emoji(dish, at.x, at.y, size, 0.7);
    const auto place = c.at(at, size / 36);
    c.lineWidth = 1.5;
    drawSauce(c, kind, level);
}

void Workshop::serve(Point3 at) const {
    s.cylinder(at, 6.5, 1.2, kWhite, {.taper = 1.15});
    sample(iso(at.x, at.y, at.z + 7.5 + 0.7 * wave(t)), 16);
}

void steam(Canvas& c, Point from, double t, double height, Color color) {
    // Counts down so that the youngest, lowest puff is drawn last, over the older ones. At t = 1
    // puff 0 has the age that puff 1 had at t = 0, which is 1 / 3, so the cycle repeats without a
    // jump.
    for (int i = 2; i >= 0; --i) {
        const double age = (i + t) / 3, size = height * (0.07 + 0.15 * wave(age * 0.44));
        c.shape(
            cloud(from.x + height * 0.25 * age * age + wave(age) * 1.5, from.y - height * age - 2, size, size * 0.8, 6),
            color, {.line = c.lineWidth * 0.6, .ink = color.dark(0.45)});
    }
}

void bubbles(Canvas& c, Point from, double t, double height) {
    for (int i = 0; i < 3; ++i) {
        const double age = (i + t) / 3, radius = height * (0.06 + 0.1 * age);
        const Point p{from.x + height * 0.2 * wave(age * 1.3), from.y - height * age};
        c.flat(circle(p.x, p.y, radius), kSky.light(0.5).alpha(0.7), {.line = c.lineWidth * 0.7, .ink = kBlue});
        c.fill(circle(p.x - radius * 0.35, p.y - radius * 0.35, radius * 0.28), kWhite);
    }
}

void flame(Canvas& c, Point foot, double size, double t) {
    const auto flicker = c.skewed(1, 0, 0.2 * wave(t), 1 + 0.18 * wave(t + 0.3), foot);
    const Path tongue = "M0-1C.1-.7.42-.55.42-.26.42.12-.42.12-.42-.26-.42-.5-.08-.65 0-1Z";
    c.flat(tongue.scaled(size), kOrange, {.line = c.lineWidth * 0.6, .ink = kRed.dark(0.3)});
    c.fill(tongue.scaled(size * 0.58), kYellow);
}

void wheel(Canvas& c, double x, double y, double radius, Color color, double turns) {
    c.flat(circle(x, y, radius), kCharcoal);
    c.fill(circle(x, y, radius * 0.72), color);
    Path spokes;
    // One unit of `turns` is 60 degrees, the gap between two spokes, so a wheel driven by t from 0
    // to 1 ends up looking as it began.
    for (int i = 0; i < 6; ++i) spokes += segment({x, y}, Point{x, y} + polar(radius * 0.64, (i + turns) * 60));
    c.stroke(spokes, color.dark(0.45), radius * 0.11);
    c.fill(circle(x, y, radius * 0.24), kCream);
}

void gauge(Canvas& c, double x, double y, double radius, Color rim, double t) {
    c.flat(circle(x, y, radius), rim);
    c.fill(circle(x, y, radius * 0.74), kWhite);
    c.stroke(segment({x, y}, Point{x, y} + polar(radius * 0.6, -80 + 55 * wave(t))), kRed, radius * 0.22);
}

void pennant(Canvas& c, Point foot, double height, Color color, double t) {
    const Point top = foot - Point{0, height};
    const double side = foot.x < 0 ? -1 : 1;
    Path cloth;
    cloth.moveTo(top + Point{0, 2}).quadTo(top + Point{side * 5, 2 + 2 * wave(t)}, top + Point{side * 10, 7 - wave(t)});
    c.flat(cloth.quadTo(top + Point{side * 5, 10 + 2 * wave(t)}, top + Point{0, 12}).close(), color);
    c.tube(segment(foot, top), kGold, 1.1);
    c.ball(top.x, top.y, 1.8, kGold);
}

void drum(Canvas& c, Point3 far, double length, double radius, Color color) {
    const auto end = Iso(c).onLeft({far.x, far.y + length, far.z});
    // On this plane a unit back along y is one to the right and one up.
    c.flat(capsule({}, {length, -length}, radius),
           linear(polar(radius, 225), polar(radius, 45),
                  {{0, color.light(0.1)}, {0.25, color.light(0.35)}, {0.6, color}, {1, color.dark(0.35)}}));
    c.flat(circle(0, 0, radius), color.dark(0.06), {.line = c.lineWidth * 0.6});
}

void canopy(Canvas& c, Point3 base, double radius, double height, Color first, Color second) {
    constexpr int kGores = 12;
    const auto place = c.at(iso(base.x, base.y, base.z));
    const auto rim = [&](double gore) {
        const Point p = polar(radius * std::sqrt(2.0), gore * 360 / kGores);
        return Point{p.x, p.y / 2};
    };
    const auto gore = [&](int i) {
        const Point drop{0, radius * 0.34};
        Path path;
        path.moveTo({0, -height}).quadTo(rim(i) * 0.4 - Point{0, height * 0.42}, rim(i));
        path.curveTo(rim(i) + drop, rim(i + 1) + drop, rim(i + 1));
        return path.quadTo(rim(i + 1) * 0.4 - Point{0, height * 0.42}, {0, -height}).close();
    };
    // Gore i is centred at (i + 0.5) * 30 degrees: 8 and 9 lie at 255 and 285, at the back, and 2
    // at 75, in front. All outlines go down before the fills and at double width, so the fills
    // cover their inner halves and leave an edge round the whole roof.
    constexpr int kBackToFront[] = {8, 9, 7, 10, 6, 11, 5, 0, 4, 1, 3, 2};
    for (const int i : kBackToFront) c.stroke(gore(i), first.line(), 2 * c.lineWidth);
    for (const int i : kBackToFront) {
        // Darkens towards the right: gore 0 gets 0.1 + 0.11 * 1.37 = 0.25. At the far left the sum
        // is -0.05, which is held at 0.
        const double shade = 0.1 + 0.11 * rim(i + 0.5).x / radius;
        c.fill(gore(i), (i % 2 ? first : second).dark(shade > 0 ? shade : 0));
    }
}

void happyFace(Canvas& c, double x, double y, double size) {
    const auto place = c.at(x, y, size / 10);
    c.fill(ellipse(-4, 0, 1.3, 1.8).paired(), kInk);
    c.fill(circle(-4.4, -0.7, 0.5) + circle(3.6, -0.7, 0.5), kWhite);
    c.fill(ellipse(-7, 3, 1.9, 1.2).paired(), Color(0xff7a7a, 0.6));
    c.stroke("M-1.8 2.4Q0 4.4 1.8 2.4", kInk, 0.8);
}

}  // namespace art
