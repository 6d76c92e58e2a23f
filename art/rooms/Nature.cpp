// Trees, shrubs, animals and water.
#include "art/rooms/Decoration.h"

namespace art {
namespace {

// Moves the origin up by 6 and leaves it there, so the crown drawn afterwards shifts along with
// the trunk. It has to be called before drawCrown, whose leaves cover the tips of the fork.
void drawTrunk(Canvas& c, double shade) {
    c.origin(0, -6);
    c.shadow(6, 1, shade, 16, 0.3);
    c.shape("M-11 2Q-5-6-6-30L-16-52H-8L0-40 8-54H15L6-30Q5-6 11 2Q0 7-11 2Z", kBrown.light(0.1));
}

void drawCrown(Canvas& c, Color color, double size) {
    // The three clumps are placed relative to this point and scaled with it. At size 1.12 the top
    // clump, at -56, has its centre about 63 above the point. The object must stay named, as the
    // transform lasts as long as it lives.
    const auto crown = c.at(0, -42, size);
    drawFoliage(c, 2, -56, 38, 32, color);
    drawFoliage(c, 24, -24, 30, 24, color.dark(0.05));
    drawFoliage(c, -22, -25, 32, 25, color);
}

void oak(Canvas& c, Iso&, const Variant&) {
    drawTrunk(c, 50);
    drawCrown(c, kGreen, 1.12);
}

void appleTree(Canvas& c, Iso&, const Variant&) {
    drawTrunk(c, 42);
    drawCrown(c, kLime.mix(kGreen, 0.4), 0.9);
    for (int i = 0; i < 9; ++i) {
        // Steps of 137.5 degrees, the golden angle, keep the apples from lining up while the
        // radius grows from 12 to 37.6. The height is then squashed to fit the crown.
        const Point at = polar(12 + i * 3.2, i * 137.5);
        c.ball(at.x, at.y * 0.75 - 76, 4, kRed);
    }
}

void cherryTree(Canvas& c, Iso&, const Variant&) {
    drawTrunk(c, 46);
    // Fallen petals, spaced 9 apart from -36 to 36. They are painted before the crown, so leaves
    // would cover them and not the other way round.
    for (int i = 0; i < 9; ++i) c.fill(ellipse(-36 + i * 9, 14 * noise(i) - 2, 2.4, 1.3), kPink.light(0.4));
    drawCrown(c, kPink.light(0.25), 1.02);
    drawBlossoms(c, {-44, -118, 88, 70}, 12, kWhite, 2.8);
}

void pine(Canvas& c, Iso& s, const Variant&) {
    c.origin(0, -6);
    c.shadow(5, 1, 38, 16, 0.3);
    s.cylinder({}, 4.5, 22, kBrown);
    // Works from the bottom up, so each tier overlaps the one below. The scale shrinks from 1 to
    // 0.43 and the green gets lighter towards the top.
    for (int tier = 0; tier < 4; ++tier) {
        const auto boughs = c.at(0, -18 - tier * 27, 1 - tier * 0.19);
        c.shape("M0-58Q16-22 40-6Q32 4 21-1Q12 9 0 3Q-12 9-21-1Q-32 4-40-6Q-16-22 0-58Z",
                kMoss.mix(kGreen, 0.2 + tier * 0.13), {.shade = 1.6});
    }
}

void palm(Canvas& c, Iso&, const Variant&) {
    c.shadow(10, -2, 36, 13, 0.22);
    for (int i = 0; i < 8; ++i) {
        // The sideways offset grows with the square of i, which bends the trunk. The last segment
        // is moved to 12.25 and -91, so its top is at -106, where the fronds are attached. Scaling
        // comes before moving, so it narrows the segment without pulling it off the curve.
        c.shape(polygon({{-5, 0}, {-7, -15}, {7, -15}, {5, 0}}, 2).scaled(1 - i * 0.04, 1).moved(i * i * 0.25, -i * 13),
                kWood, {.line = 1});
    }
    for (const double side : {1, -1}) {
        for (const double degrees : {-52, -14, 24}) {
            const auto crown = c.at(13, -106);
            // The mirror is applied outside the rotation, so the same three angles serve both
            // sides of the crown.
            const auto mirror = c.stretched(side, 1);
            const auto frond = c.at(0, 0, 1, degrees);
            c.shape("M0 0Q26-26 54 8L43 2 40 7 32-1 27 5 21-2 15 4Z",
                    kGreen.light(degrees < 0 ? 0.12 : 0).dark(side > 0 ? 0.08 : 0));
        }
    }
    for (const Point nut : {Point{8, -101}, Point{18, -100}}) c.ball(nut.x, nut.y, 5, kBrown);
}

void cypress(Canvas& c, Iso& s, const Variant&) {
    c.shadow(4, 0, 25, 11, 0.3);
    s.cylinder({}, 3, 14, kBrown);
    c.shape("M0-128Q22-80 20-36Q18-9 0-9T-20-36Q-22-80 0-128Z", kMoss.mix(kGreen, 0.45), {.shade = 2});
    // The marks cycle through the columns -8, -1 and 6 while climbing 9 at a time, so they run up
    // the tree in slanting rows.
    for (int i = 0; i < 9; ++i) c.stroke(Path("M-3 0Q0 4 3 0").moved(i % 3 * 7 - 8, -24 - i * 9), kMoss.dark(0.1), 1);
}

void bamboo(Canvas& c, Iso&, const Variant&) {
    c.shadow(2, 0, 26, 11, 0.3);
    // The outer canes, 0 and 3, stand further back and are drawn first; canes 1 and 2 then overlap
    // them.
    for (const int cane : {0, 3, 1, 2}) {
        const auto stem = c.at(cane * 8 - 12, cane % 3 ? 2 : -3, 1, cane * 5 - 8);
        for (int joint = 0; joint < 5 + cane % 2; ++joint) {
            c.shape(rect(-2.6, -20.0 * (joint + 1), 5.2, 19.5, 1.5), kLime, {.line = 0.9});
            // Leaves start at the third joint and sit on every other one: canes 0 and 2 carry them
            // at joints 2 and 4, canes 1 and 3 at joints 3 and 5.
            if (joint < 2 || (joint + cane) % 2) continue;
            for (const double degrees : {-35, 5}) {
                c.flat(Path("M0 0Q10-6 22 0Q10 5 0 0Z")
                           .rotated(degrees)
                           .scaled(cane < 2 ? -1 : 1, 1)
                           .moved(0, -20.0 * (joint + 1)),
                       kGreen, {.line = 0.7});
            }
        }
    }
}

void bush(Canvas& c, Iso&, const Variant&) {
    c.shadow(3, 0, 33, 12, 0.3);
    drawFoliage(c, 10, -15, 19, 16, kGreen.dark(0.05));
    drawFoliage(c, -10, -12, 18, 14, kGreen.mix(kLime, 0.3));
}

void roseBush(Canvas& c, Iso&, const Variant& variant) {
    c.shadow(3, 0, 28, 12, 0.3);
    drawFoliage(c, 0, -16, 23, 18, kGreen.mix(kMoss, 0.3));
    drawBlossoms(c, {-19, -32, 38, 28}, 8, variant.color, 3.6);
}

void rocks(Canvas& c, Iso&, const Variant&) {
    c.shadow(3, 1, 27, 10, 0.3);
    c.shape(polygon({{-19, 1}, {-15, -16}, {-1, -23}, {11, -14}, {13, 2}, {-3, 6}}, 4), kStone.dark(0.14));
    c.shape(polygon({{7, 5}, {11, -6}, {21, -5}, {24, 4}, {16, 8}}, 3), kStone.dark(0.08));
    c.fill(cloud(-5, -17, 8, 4, 5), kLime);
}

void sheep(Canvas& c, Iso&, const Variant&) {
    c.shadow(2, 1, 25, 9, 0.3);
    c.tube("M-10-8V1M-3-8V3M8-8V2M14-8V0", kCharcoal, 2.6);
    c.shape(cloud(2, -18, 21, 14, 10), kWhite);
    const auto head = c.at(-17, -17);
    // paired() applies to the small ellipse alone, so the head gets two ears but stays a single
    // oval.
    c.shape(ellipse(0, 0, 7, 8.5) + ellipse(8, -4, 4, 2.2).paired(), kCharcoal.light(0.12));
    c.shape(cloud(0, -8, 7, 4, 6), kWhite, {.line = 0.8});
    c.fill(circle(3, -1, 1.4).paired(), kWhite);
}

void haystack(Canvas& c, Iso& s, const Variant&) {
    c.shadow(4, 2, 38, 19);
    s.dome({}, 21, 48, kGold.light(0.15));
    c.stroke("M-18-12L-21-2M-8-24L-10-12M4-10V2M14-22L17-12M2-38L3-28M20-4L21 3M-8-2L-9 7", kOrange.dark(0.1), 1);
    drawItem(c, "🐓", {0, 0, 45}, 20);
}

void pond(Canvas& c, Iso&, const Variant&) {
    const Color water = kSky.mix(kTeal, 0.4);
    c.flat(ellipse(0, 0, 98, 49), kStone.dark(0.2));
    c.fill(ellipse(0, 0, 92, 45), radial({0, 6}, 92, water.dark(0.1), water.light(0.3)));
    for (int i = 0; i < 26; ++i) {
        // Starts at the back of the rim, at 270 degrees, and works down both sides in turn to the
        // front at 90, so nearer stones overlap those behind. The offsets run 0, +1, -1, +2, -2
        // and so on to +13, which gives 26 different places.
        const Point at = polar(95, 270 + (i % 2 ? 1 : -1) * ((i + 1) / 2) * 360.0 / 26);
        c.shape(ellipse(at.x, at.y / 2 - 2, 10 + 4 * noise(i), 6 + 2 * noise(i, 1)), kStone.dark(0.2 * noise(i, 2)),
                {.line = 0.9});
    }
    for (const Point pad : {Point{-52, 4}, Point{-34, 18}, Point{48, -14}}) {
        // Flattening comes before moving, so the pad is squashed but its position is kept as
        // listed.
        c.flat(pie(0, 0, 12, 20, 345).scaled(1, 0.5).moved(pad.x, pad.y), kGreen, {.line = 0.6});
    }
    drawBlossoms(c, {-56, -4, 6, 6}, 1, kPink, 5);
    for (const Point carp : {Point{14, 20}, Point{50, 8}, Point{-22, -16}}) {
        // The x position doubles as the angle in degrees, so the three fish point in different
        // directions. Rotating before moving turns each one about its own middle.
        c.fill(Path("M-10 0Q-2-6 7-1L13-4 11 1 13 5 7 1Q-2 5-10 0Z").rotated(carp.x).moved(carp.x, carp.y), kOrange);
    }
    c.stroke(ellipse(12, -6, 15, 5), kWhite.alpha(0.7), 1);
    c.emoji("🦢", 12, -17, 27, 0.7);
}

/// Hides the end of a road, where vehicles appear and vanish.
void cloudBank(Canvas& c, Iso&, const Variant&) {
    // The gradient is worked out for each puff from its own height, so every one is white on top
    // and bluish below. The first one shades from -161 to -80.
    const auto puff = [&](double x, double y, double rx, double ry) {
        c.fill(cloud(x, y, rx, ry, 8), vertical(y - ry * 0.5, y + ry, kWhite, Color(0xd3e8fa)));
    };
    // Higher puffs come first, so the lower ones cover their shaded undersides.
    puff(112, -134, 78, 54);
    puff(36, -116, 66, 46);
    puff(172, -92, 60, 38);
    puff(-6, -70, 62, 36);
    puff(88, -66, 96, 54);
}

}  // namespace

ART(nature) {
    // Shared by all the trees. The oak is the tall one to check against: its leaves reach roughly
    // 147 above the ground, within the 170 given here.
    const DecorationFrames tree{.height = 170};
    decoration(outdoors(), "oak", tree, oak);
    decoration(outdoors(), "apple_tree", tree, appleTree);
    decoration(outdoors(), "cherry_tree", tree, cherryTree);
    decoration(outdoors(), "pine", tree, pine);
    decoration(outdoors(), "palm", tree, palm);
    decoration(outdoors(), "cypress", tree, cypress);
    decoration(outdoors(), "bamboo", tree, bamboo);
    decoration(outdoors(), "bush", {}, bush);
    decoration(outdoors(), "rose_bush", {{kPink, kRed, kWhite}}, roseBush);
    decoration(outdoors(), "rocks", {}, rocks);
    decoration(outdoors(), "sheep", {}, sheep);
    decoration(outdoors(), "haystack", {}, haystack);
    decoration(outdoors(), "pond", {}, pond);
    // The puffs reach about 232 to the right and 188 up, so this picture needs much more room than
    // the others. Moving a puff outwards may mean raising these two numbers.
    decoration(outdoors(), "cloud", {.height = 220, .overhang = 240}, cloudBank);
}

}  // namespace art
