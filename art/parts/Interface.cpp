/*
 * Draws the reusable pieces of the interface: button bodies, sunken fields, small pictures and
 * bare outlines for symbols. Pictures such as the coin open with token, which moves the canvas and
 * scales a 50 point layout to the wanted size, and they hold its scope in a local until they
 * return. Others, such as key and hollow, work straight in canvas units. The shape functions at
 * the end draw nothing: they return paths laid round the origin, ready for symbol to fill. Later
 * calls paint over earlier ones, so their order matters.
 */
#include "art/parts/Interface.h"

namespace art {
namespace {

/// For drawings laid out on 50 points; small ones keep a readable outline and large ones a fine one.
Canvas::Scope token(Canvas& c, double x, double y, double size, double degrees = 0) {
    // The caller has to keep the returned scope in a variable, or the placement ends before
    // anything is drawn.
    Canvas::Scope scope = c.at(x, y, size / 50, degrees);
    // At size 100 the width is 1.15, which the scale of 2 brings back to 2.3. At size 25 it stays
    // 2.3 and shrinks to 1.15 along with the drawing.
    c.lineWidth = size > 50 ? 2.3 * 50 / size : 2.3;
    return scope;
}

}  // namespace

Path inset(const Canvas& c, double margin, double radius) {
    return rect(margin, margin, c.width() - 2 * margin, c.height() - 2 * margin, radius);
}

// Fits a raised button into the box, outline and side included. The face takes the height less two
// edges and the depth: in a box 50 high it is 39.6 high. The radius should be above 4.5, as the
// highlight's arc is that much smaller.
void key(Canvas& c, Box box, double radius, Color face, Color side, bool pressed) {
    constexpr double kEdge = 2.2, kDepth = 6;
    // Pressing moves the face down and shortens the side by the same amount, so the foot of the
    // key stays where it was. The travel has to stay within the depth of 6, or the face would slip
    // out below its side.
    const double sunk = pressed ? kTravel : 0;
    const double x = box.x + kEdge, y = box.y + kEdge + sunk, w = box.w - 2 * kEdge, h = box.h - 2 * kEdge - kDepth;
    if (pressed) face = face.mix(side, 0.25);
    c.flat(rect(x, y, w, h + kDepth - sunk, radius), side, {.line = kEdge});
    c.fill(rect(x, y, w, h, radius), vertical(y, y + h, face.light(0.6), face.light(0.1)));
    // Slightly smaller than the fill before it, which stays visible as a bright rim, widest at the
    // top.
    c.fill(rect(x + 1.5, y + 2.5, w - 3, h - 4, radius - 1.5),
           vertical(y, y + h, face.light(0.3), face.mix(side, 0.14)));
    c.stroke(arc(x + radius + 1, y + radius + 1, radius - 4.5, 200, 255), kWhite.alpha(0.85), 2.4);
}

void hollow(Canvas& c, double radius, Color ground) {
    c.fill(inset(c, 0, radius), vertical(c.height() - radius, c.height(), ground.dark(0.5), ground.mix(kPink, 0.4)));
    c.fill(rect(0, 0, c.width(), c.height() - 1.5, radius), ground.dark(0.5));
    c.fill(rect(1.5, 3.5, c.width() - 3, c.height() - 6, radius - 1.5), ground);
}

void symbol(Canvas& c, const Path& path, Color edge) {
    // The gradient is fitted to the path's own bounds, so a symbol of any height runs from white
    // to cream.
    const Box box = path.bounds();
    c.flat(path.moved(0, 2), edge, {.line = 2.2, .ink = edge});
    c.flat(path, vertical(box.y, box.y + box.h, kWhite, kCream), {.line = 2.2, .ink = edge});
}

void sunburst(Canvas& c, Point centre, double radius, int rays, const Paint& paint) {
    Path fan;
    // A ray fills the first half of its share of the circle: with 12 rays, ray 1 covers 30 to 45
    // degrees and leaves 45 to 60 bare.
    for (int i = 0; i < rays; ++i) fan += pie(centre.x, centre.y, radius, i * 360.0 / rays, (i + 0.5) * 360.0 / rays);
    c.fill(fan, paint);
}

void coin(Canvas& c, double x, double y, double size) {
    const auto place = token(c, x, y, size);
    // Two discs 3 apart give the coin its thickness; the face goes on the upper one.
    c.flat(circle(0, 1.5, 22.5) + circle(0, -1.5, 22.5), 0xdd8a1e);
    c.fill(circle(0, -1.5, 22.5), vertical(-24, 21, kYellow.light(0.3), kGold));
    c.fill(circle(0, -1.5, 16.5), 0xe3921f);
    c.fill(circle(0, -0.5, 15.5), 0xfbb52e);
    // Turned first and moved afterwards, so that it turns about its own middle and not about a
    // point beside it.
    const Path leaf = Path("M0-13C10-6 10 6 0 11-10 6-10-6 0-13Z").rotated(35).moved(0.5, -1.5);
    c.fill(leaf.moved(0.6, 1.6), 0xd98218);
    c.fill(leaf, kYellow.light(0.5));
    c.stroke("M-8 10 3-5", 0xe3921f, 1.8);
    c.stroke(arc(0, -1.5, 19.5, 200, 250), kWhite, 2.2);
}

void essenceDrop(Canvas& c, double x, double y, double size) {
    const auto place = token(c, x, y, size);
    const Path drop = "M0-23C5-14 18-5 18 7A18 16.5 0 0 1-18 7C-18-5-5-14 0-23Z";
    c.flat(drop, radial({-3, 8}, 26, {{0, 0xd9ff8f}, {0.5, kEssence}, {1, 0x1fa860}}));
    c.stroke("M-12 6Q-12-1-5-8", kWhite.alpha(0.9), 3.2);
    c.sparkle(6, 10, 6);
}

// Draws the flask filled to a level from 0 to 1. An empty one skips the liquid, and only a full
// one gets a stopper. That is drawn first, so the neck and the collar cover its lower end.
void essenceBottle(Canvas& c, double x, double y, double size, double level) {
    const auto place = token(c, x, y, size);
    const Path flask = "M-5-18H5V-9A17 17 0 1 1-5-9Z";
    if (level >= 1) c.shape(rect(-4.5, -26, 9, 9, 2), kWood);
    c.flat(flask, vertical(-18, 24, 0xeafcff, 0xb7e6ea), {.ink = kMoss.line()});
    if (level > 0) {
        // The liquid is a disc cut off at the surface, which lies at 22 for level 0, at 9.5 for a
        // half and at -3 for 1. The disc reaches up to -7.5, so even a full flask keeps a little
        // air.
        const double surface = 22 - 25 * level;
        const auto below = c.clip(rect(-20, surface, 40, 50));
        c.fill(circle(0, 7.3, 14.8), radial({-2, 10}, 19, {{0, 0xd9ff8f}, {0.55, kEssence}, {1, 0x1fa860}}));
        c.fill(circle(5, 12, 2.2) + circle(8, 4, 1.5) + circle(-1, 5, 1.2), kWhite.alpha(0.7));
    }
    c.shape(rect(-7.5, -20, 15, 5, 2.5), 0xdff6fa, {.ink = kMoss.line()});
    c.stroke(arc(0, 7.3, 11.5, 170, 230), kWhite.alpha(0.9), 2.6);
}

void ticket(Canvas& c, double x, double y, double size, double degrees) {
    const auto place = token(c, x, y, size, degrees);
    c.shape(
        "M-20-14H20Q23-14 23-11V-5A5 5 0 0 0 23 5V11Q23 14 20 14H-20Q-23 14-23 11V5A5 5 0 0 0-23-5V-11Q-23-14-20-14Z",
        0xff7d9c, {.shade = 0.6});
    c.fill(rect(-14, -9.5, 28, 18, 3), kCream);
    c.flat(star(0, 0, 8.5, 4.2, 5, 1), kGold, {.line = 0.9});
}

// Goes from back to front: the bow, the box, its ribbon, the lid over the box's upper edge, and
// last the ribbon across the lid. Only one loop of the bow is spelled out; pairing adds the other.
void giftBox(Canvas& c, double x, double y, double size, Color paper, Color ribbon) {
    const auto place = token(c, x, y, size);
    c.shape(Path("M0-11C-4-27-20-25-15-15Q-12-11 0-11Z").paired(), ribbon);
    c.shape(rect(-18, -2, 36, 25, 3), paper);
    c.fill(rect(-4.5, -2, 9, 25), ribbon.dark(0.08));
    c.shape(rect(-21, -11, 42, 11, 3), paper.light(0.12), {.gloss = 0.4});
    c.fill(rect(-5, -11, 10, 11), ribbon);
}

void padlock(Canvas& c, double x, double y, double size, Color color) {
    const auto place = token(c, x, y, size);
    // The shackle's ends reach down to -2, and the body, which starts at -4, hides them.
    c.tube("M-10-2V-10A10 10 0 0 1 10-10V-2", kSteel, 5);
    c.shape(rect(-18, -4, 36, 27, 7), color, {.gloss = 0.4});
    c.fill(circle(0, 6, 4) + rect(-2, 7, 4, 9, 1.5), color.line());
}

void stopwatch(Canvas& c, double x, double y, double size, double turns) {
    const auto place = token(c, x, y, size);
    c.shape(rect(-5, -24, 10, 8, 2), kGold);
    c.shape(circle(0, 3, 20), kRed);
    c.fill(circle(0, 3, 15.5), kCream);
    // Angles start at -90, straight up, and grow clockwise: a quarter turn ends at 0, pointing
    // right. At zero there is no slice, but the hand is still drawn.
    if (turns > 0) c.fill(pie(0, 3, 13.5, -90, -90 + 360 * turns), kLime);
    c.stroke(segment({0, 3}, Point{0, 3} + polar(11.5, -90 + 360 * turns)), kInk, 3);
    c.fill(circle(0, 3, 3), kInk);
}

void smiley(Canvas& c, double x, double y, double size, bool laughing) {
    const auto place = token(c, x, y, size, laughing ? 10 : 0);
    c.ball(0, 0, 22, 0xffd43d);
    c.fill(ellipse(-14, 4, 4, 2.8).paired(), kRed.alpha(0.45));
    if (laughing) {
        c.flat(heart(-8.5, -6, 6).paired(), kRed, {.line = 0.8});
    } else {
        c.stroke(Path("M-12-4Q-8-10-4-4").paired(), kInk, 2.8);
    }
    const Path mouth = "M-9 4H9C9 17-9 17-9 4Z";
    c.flat(mouth, kWine, {.line = 1});
    // Keeps the tongue inside the mouth, since its circle reaches well below the lower lip.
    const auto inside = c.clip(mouth);
    c.fill(circle(0, 15, 6), kPink);
}

void guests(Canvas& c, double x, double y, double size) {
    const auto place = token(c, x, y, size);
    // Draws one guest at an offset within the token. The scope inside ends with each call, so the
    // second guest is not placed relative to the first.
    const auto bust = [&](double left, double top, Color shirt, Color hair) {
        const auto person = c.at(left, top);
        c.shape("M-13 20C-13 2 13 2 13 20Z", shirt);
        c.shape(circle(0, -3, 10.5), 0xffdcbc, {.shade = 0.4});
        c.fill("M-10.7-3A10.7 10.7 0 0 1 10.7-3Q2-4-2-9-5-4-10.7-3Z", hair);
        c.fill(circle(-4, -0.5, 1.5).paired(), kInk);
    };
    // The guest at the back has to come first, as the one in front overlaps it.
    bust(9, -6, kPink, kGold);
    bust(-8, 1, kBlue, kBrown);
}

void stomach(Canvas& c, double x, double y, double size, double t) {
    const auto place = token(c, x, y, size);
    // Width and height change by opposite amounts, so the stomach wobbles without seeming to grow:
    // 1.04 wide goes with 0.96 high.
    const auto wobble = c.stretched(1 + 0.04 * wave(t), 1 - 0.04 * wave(t));
    c.shape(
        "M-7-23H0C0-17 2-15 6-16 18-19 24-7 21 5 17 20 0 23-9 16-13 13-15 15-15 21H-22C-22 8-16 5-10 6-3 "
        "6-1-2-4-9Q-7-15-7-23Z",
        0xff94a6);
    c.stroke("M9-12Q15-12 17-6", kWhite.alpha(0.8), 2);
    c.fill(ellipse(4, 0, 1.4, 1.9) + ellipse(14, 0, 1.4, 1.9), kInk);
    c.fill(ellipse(1.5, 4.5, 2.2, 1.4) + ellipse(16.5, 4.5, 2.2, 1.4), kRed.alpha(0.5));
    c.stroke("M6 4.5Q9 8.5 12 4.5", kInk, 1.2);
}

void clipboard(Canvas& c, double x, double y, double size) {
    const auto place = token(c, x, y, size);
    c.shape(rect(-18, -20, 36, 43, 5), kWood);
    c.fill(rect(-13.5, -15, 27, 33, 2), kWhite);
    c.shape(rect(-8, -24, 16, 9, 3), kRed);
    for (const double row : {-6.0, 3.0, 12.0}) {
        // The first two ticks are green; the last, in the row at 12, is the colour of sand.
        c.stroke(polyline({{-10, row}, {-7.5, row + 2.5}, {-3.5, row - 2.5}}), row < 10 ? kGreen : kSand, 2.4);
        c.stroke(segment({1, row}, {10, row}), kSlate, 2.2);
    }
}

// Takes a radius and does not use token. The lines are fractions of it, so they keep their
// proportion at any size: a radius of 20 gives an outline of 2.8 and a highlight of 3.6.
void soapBubble(Canvas& c, double x, double y, double radius) {
    c.flat(circle(x, y, radius), radial({x, y}, radius, kSky.alpha(0.1), kSky.light(0.4).alpha(0.6)),
           {.line = radius * 0.14, .ink = kWhite.alpha(0.85)});
    c.stroke(arc(x, y, radius * 0.6, 195, 255), kWhite, radius * 0.18);
}

Path boltShape() {
    // Each corner has its opposite through the origin, such as (7, -21) and (-7, 21), which keeps
    // the bolt centred.
    return polygon({{7, -21}, {3, -4}, {14, -4}, {-7, 21}, {-3, 4}, {-14, 4}}, 1);
}

Path tickShape() {
    return capsule({-13, 1}, {-4, 11}, 4.5) + capsule({-4, 11}, {14, -11}, 4.5);
}

Path crossShape() {
    return capsule({-13, -13}, {13, 13}, 5.5) + capsule({13, -13}, {-13, 13}, 5.5);
}

Path cloudShape() {
    // The bar gives the cloud a flat foot at 15, and the two circles rise unevenly above it.
    return rect(-22, -3, 44, 18, 9) + circle(-5, -5, 12) + circle(9, -1, 9);
}

Path crownShape() {
    return polygon({{-22, -13}, {-11, -3}, {0, -20}, {11, -3}, {22, -13}, {19, 18}, {-19, 18}}, 2);
}

Path arrowShape() {
    return polygon({{0, -21}, {20, 2}, {9, 2}, {9, 19}, {-9, 19}, {-9, 2}, {-20, 2}}, 2.5);
}

}  // namespace art
