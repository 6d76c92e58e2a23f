// What stands about in the dining rooms.
#include "art/rooms/Decoration.h"

namespace art {
namespace {

void sofa(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-34, -10, 66, 20);
    drawLegs(s, {}, 60, 14, 4, kBrown);
    // The back and the left arm come first, then the seat, the cushions and what lies on them. The
    // right arm is nearest and is left until last.
    s.block({0, -8, 4}, {66, 8, 34}, variant.color, {.round = 4});
    s.block({-31, 1, 4}, {9, 23, 22}, variant.color, {.round = 4});
    s.block({0, 3, 4}, {54, 18, 8}, variant.color.dark(0.1));
    // The cushions rest on the base at 4 + 8 = 12 and end at 17, the height at which the animal or
    // toy is placed.
    for (const double x : {-13, 13}) s.block({x, 4, 12}, {25, 18, 5}, variant.color.light(0.15), {.round = 4});
    {
        // Two units in front of the backrest's face at -4. The plane has to end before drawItem,
        // which works in scene coordinates.
        const auto back = s.onLeft({0, -2, 26});
        c.shape(rect(-23, -7, 15, 15, 4).rotated(-10, {-16, 0}), kCream, {.line = 0.9});
    }
    drawItem(c, variant.pick({"🐈", "🧸", "🐈‍⬛"}), {12, 5, 17}, 24);
    s.block({31, 1, 4}, {9, 23, 22}, variant.color, {.round = 4});
}

void bookcase(Canvas& c, Iso& s, const Variant& variant) {
    constexpr Color kSpines[] = {kRed, kTeal, kGold, kNavy, kCream, kGreen, kPink};
    s.shadow(-33, -10, 64, 18);
    s.block({0, -2, 0}, {64, 17, 66}, variant.color, {.round = 1.5});
    drawItem(c, variant.pick({"🪴", "🌍", "🦉"}), {-12, -2, 66}, 20);
    // The case is 17 deep around y = -2, so its front is at 6.5. The plane stays open to the end,
    // which is why the item on top is drawn before it.
    const auto front = s.onLeft({0, 6.5, 0});
    for (int shelf = 0; shelf < 3; ++shelf) {
        // Shelf floors are at -5, -25 and -45. Openings 17 high leave 3 units of wood between
        // them.
        const double floor = -5 - 20 * shelf;
        c.fill(rect(-28, floor - 17, 56, 17), variant.color.dark(0.55));
        for (int i = 0; i < 8 - shelf % 2; ++i) {
            const double height = 11 + 5 * noise(i, shelf);
            // Steps of 3 through seven colours give neighbouring books different spines, and the
            // shelf number shifts the sequence.
            c.flat(rect(-27 + i * 6.5, floor - height, 5.5, height, 0.8), kSpines[(i * 3 + shelf * 2) % 7],
                   {.line = 0.4});
        }
    }
}

void fireplace(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-34, -10, 66, 20);
    s.block({}, {70, 22, 4}, kStone.dark(0.1), {.round = 2});
    // The parts stack up: hearth to 4, chimney breast to 50, mantel to 55, where the clock and
    // candle stand.
    s.block({0, -3, 4}, {62, 16, 46}, variant.color);
    s.block({0, -2, 50}, {70, 20, 5}, kBrown, {.round = 2});

    drawItem(c, "🕰️", {-24, 0, 55}, 17);
    drawItem(c, "🕯️", {26, 0, 55}, 15);
    const auto front = s.onLeft({0, 5, 4});
    // Odd bricks go to the right edge and even ones to the left, each 5 lower than the last.
    for (int i = 0; i < 8; ++i) c.fill(rect(i % 2 ? 21 : -29, -42 + i * 5, 8, 4, 1), variant.color.dark(0.13));
    c.flat("M-18 0V-22Q0-44 18-22V0Z", kInk);
    c.glow(0, -12, 26, kOrange.alpha(0.8));
    // The middle flame comes last and so stands in front. The offset of x / 20 puts the three out
    // of step with each other.
    for (const double x : {-8, 8, 0}) {
        const Path flame =
            Path("M0 0Q-9-2-6-10Q-3-14 0-22Q3-14 6-10Q9-2 0 0Z").scaled(1, 0.95 + 0.22 * wave(variant.t + x / 20));
        // The flame is scaled about its foot before it is moved, so it stretches upward and stays
        // on the hearth.
        c.fill(flame.moved(x, -3), kOrange);
        c.fill(flame.scaled(0.55).moved(x, -3), kYellow);
    }
    // The log follows the flames and hides their feet.
    c.tube("M-12-2L12-4", kBrown, 4);
}

void aquarium(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-34, -10, 66, 20);
    s.block({}, {68, 21, 22}, variant.color, {.round = 2});
    s.block({0, 0, 22}, {66, 19, 38}, kSky.mix(kTeal, 0.25));
    s.block({0, 0, 60}, {68, 21, 4}, variant.color, {.round = 2});
    // The plane's origin is at the foot of the glass, so positive y falls on the cabinet and
    // negative y in the water.
    const auto front = s.onLeft({0, 9.5, 22});
    c.stroke(rect(-29, 4, 27, 14, 2).paired(), variant.color.dark(0.25), 1);
    c.fill(rect(-33, -6, 66, 6), kSand);
    c.stroke("M-26-4Q-31-12-26-18T-26-30M-20-4Q-16-10-20-17M26-4Q21-14 27-24", kGreen, 2.6);
    c.emoji(variant.pick({"🐠", "🐙", "🐡"}), -4, -21, 20, 0.5);
    c.emoji("🐟", 15, -13, 12, 0.4);
    // Bubbles and the slanting reflection go over the fish and plants, as they belong to the front
    // of the tank.
    c.fill(circle(10, -30, 1.8) + circle(14, -34, 1.2) + Path("M20-37H27L12-6H5Z"), kWhite.alpha(0.35));
}

void cakeCounter(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-34, -10, 66, 20);
    s.block({}, {68, 22, 24}, variant.color, {.round = 3, .top = kCream});
    {
        // Closed before the cakes are placed, since they are given in scene coordinates and not in
        // this plane.
        const auto front = s.onLeft({0, 11, 22});
        drawAwningEdge(c, -31, 31, 0, 10, 7, variant.color.dark(0.15));
    }
    drawItem(c, variant.pick({"🍰", "🥐", "🍩"}), {-21, 1, 24}, 18);
    drawItem(c, variant.pick({"🧁", "🥨", "🍪"}), {0, 1, 24}, 17);
    drawItem(c, variant.pick({"🥧", "🥯", "🍮"}), {21, 1, 24}, 18);
    // The glass is painted faintly over the finished cakes so that they show through. It ends at
    // 24 + 22 = 46, where the stand for the large cake begins.
    c.faded(0.3, [&] { s.block({0, 0, 24}, {65, 19, 22}, kGlass, {.round = 3}); });
    s.cylinder({0, 0, 46}, 9, 2, kWhite, {.line = 0.8});
    drawItem(c, "🎂", {0, 0, 48}, 20);
}

void planter(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-34, -9, 66, 18);
    // The box colour comes from its own list, while variant.color is kept for the flowers.
    s.block({}, {66, 18, 15}, variant.pick({kWood, kCream, kTeal}), {.round = 2, .top = kBrown});
    for (const double x : {-22, 0, 22}) {
        // Centred at 24 with a half height of 13, the leaves hang below the box's rim at 15 and
        // leave no gap above the soil.
        const Point at = iso(x, 0, 24);
        drawFoliage(c, at.x, at.y, 17, 13, kGreen);
        drawBlossoms(c, {at.x - 13, at.y - 11, 26, 18}, 5, variant.color);
    }
}

void foldingScreen(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-33, -6, 64, 12, 0.2);
    for (int leaf = 0; leaf < 4; ++leaf) {
        // The leaves zigzag: even ones run from y = -3 to 3 and odd ones back again, so each
        // starts where the last ended.
        const double y = leaf % 2 ? 3 : -3;
        const Point from = iso(-34 + leaf * 17, y), to = iso(-17 + leaf * 17, -y);
        // Maps 0 to 17 across the leaf onto its two floor points and keeps verticals upright. Leaf
        // 0, for example, advances 11 to the right and 11.5 down.
        const auto plane = c.skewed((to.x - from.x) / 17, (to.y - from.y) / 17, 0, 1, from);
        c.flat(rect(0, -68, 17, 68, 1), kBrown.dark(0.2), {.line = 0.8});
        c.fill(rect(1.5, -66, 14, 54), variant.color.dark(leaf % 2 * 0.08));
        c.stroke(Path("M2-22Q12-34 8-56M8-36L14-44").moved(0, leaf % 2 * 6), kBrown, 1.2);
        // Odd leaves carry their blossoms 8 lower, as the branch above is lowered too, so the
        // panels differ.
        drawBlossoms(c, {2, -60.0 + leaf % 2 * 8, 13, 26}, 4, variant.pick({kPink, kWhite, kRed}), 2.4);
    }
}

void piano(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-30, -20, 58, 38);
    drawLegs(s, {0, -2, 0}, 48, 28, 20, variant.color, 5);
    // The body stands on the 20-high legs and ends at 34, where the prop for the lid starts.
    s.prism("M-32 10V-10Q-32-23-14-23H4Q32-18 32 2V10Z", 20, 14, variant.color, {.top = kGold});
    s.block({0, 15, 20}, {64, 12, 6}, variant.color, {.top = kWhite});
    {
        const auto keys = s.onTop({0, 10, 26});
        // The black keys skip positions 2 and 6 of each seven, which leaves the groups of two and
        // three. The white block beneath serves as the other keys.
        for (int i = 0; i < 14; ++i) c.fill(rect(-29 + i * 4.3, 0, 2.2, i % 7 == 2 || i % 7 == 6 ? 0 : 6), kInk);
    }
    // Drawn before the lid so that the lid covers the prop's upper end.
    s.rod({24, 0, 34}, {18, 0, 62}, kGold, 1.5);
    // The lid rises from 35 at the left edge to 68 at the right.
    s.face({{-32, 10, 35}, {-32, -14, 35}, {-10, -23, 48}, {12, -16, 62}, {24, -2, 68}, {24, 10, 68}},
           variant.color.light(0.15));
    c.emoji("🎶", 34, -62, 16, 0.4);
}

void jukebox(Canvas& c, Iso& s, const Variant& variant) {
    const Path body = "M-20 0V-44A20 20 0 0 1 20-44V0Z";
    s.shadow(-20, -9, 40, 18);
    c.outlined(1.2, variant.color.line(), [&] {
        // The rounded top has no matching solid, so 36 copies of the outline, half a unit apart
        // from back to front, build up the depth. They share one outline round the whole stack.
        for (double y = -9; y < 9; y += 0.5) {
            const auto slice = s.onLeft({0, y, 0});
            c.fill(body, variant.color.dark(0.25));
        }
    });
    const auto front = s.onLeft({0, 9, 0});
    c.flat(body, variant.color, {.line = 0.6});
    const bool beat = variant.t < 0.5;
    c.stroke("M-16-3V-44A16 16 0 0 1 16-44V-3", beat ? kYellow : kMint, 3.6);
    c.flat("M-11-36V-44A11 11 0 0 1 11-44V-36Z", kGlass, {.line = 0.6});
    c.fill(circle(0, -44, 6.5) - circle(0, -44, 2), kCharcoal);
    c.flat(rect(-10, -25, 20, 21, 3), kGold, {.line = 0.6});
    c.stroke("M-5-24V-5M0-24V-5M5-24V-5", kBrown, 1);
    for (const double x : {-7, 0, 7}) c.fill(circle(x, -30.5, 2), kCream);
}

void fern(Canvas& c, Iso& s, const Variant& variant) {
    drawPot(c, s, variant.color);
    const Color leaves = variant.pick({kGreen, kLime, kTeal.mix(kGreen, 0.5)});
    // The steep fronds come before the flatter ones, and the short middle one is last, in front of
    // them all.
    for (const double degrees : {-14, 16, -42, 44, -70, 72, 0}) {
        // Fronds shrink as they lean: about 0.99 of full size at 14 degrees and 0.73 at 72. They
        // start at -20, close to the soil at -19.
        const auto frond = c.at(0, -20, degrees == 0 ? 0.7 : 1 - degrees * degrees / 19000, degrees);
        c.shape("M0 0Q-3-14-8-24Q-9-38 0-48Q9-38 8-24Q3-14 0 0Z", leaves.dark(degrees > 0 ? 0.1 : 0), {.line = 1});
        c.stroke("M0-4V-40M0-22L-4-28M0-28L4-34", leaves.light(0.4), 0.8);
    }
}

void flowerPot(Canvas& c, Iso& s, const Variant& variant) {
    drawPot(c, s, variant.pick({kClay, kSky, kCream}));
    // The crown reaches down to -17 and so overlaps the rim of the pot, whose top is at -19.
    drawFoliage(c, 0, -32, 19, 15, kGreen);
    drawBlossoms(c, {-16, -47, 32, 24}, 8, variant.color, 4);
}

void floorLamp(Canvas& c, Iso& s, const Variant& variant) {
    c.shadow(1, 1, 15, 8);
    s.cylinder({}, 7, 3, kGold.dark(0.1));
    c.tube("M0-3V-58", kGold.dark(0.1), 2.4);
    // The glow precedes the shade, which would otherwise be washed out by it.
    c.glow(0, -58, 32, kYellow.alpha(0.6));
    s.cylinder({0, 0, 56}, 12, 20, variant.color, {.taper = 0.55, .top = kYellow});
    for (int i = 0; i < 7; ++i) {
        // Seven beads from 15 to 165 degrees follow the front half of the shade's lower rim, with
        // y halved for the slanting view.
        const Point bead = polar(16, 15 + i * 25);
        c.flat(circle(bead.x, bead.y / 2 - 54, 1.4), kGold, {.line = 0.4});
    }
}

void gumballs(Canvas& c, Iso& s, const Variant& variant) {
    constexpr Color kSweets[] = {kRed, kYellow, kBlue, kPink, kGreen};
    c.shadow(1, 1, 17, 9);
    s.cylinder({}, 9, 28, variant.color, {.taper = 0.7});
    c.flat(rect(-4, -16, 8, 11, 2), kSteel, {.line = 0.7});
    c.flat(circle(0, -41, 15), kGlass);
    for (int i = 0; i < 14; ++i) {
        // A spiral whose radius grows from 3 to about 11. With a sweet's own radius of 3 this
        // stays inside the globe's 15.
        const Point at = polar(3 + i * 0.62, i * 137.5);
        c.flat(circle(at.x, at.y * 0.8 - 39, 3), kSweets[i % 5], {.line = 0.3});
    }
    c.stroke(arc(0, -41, 11.5, 200, 245), kWhite, 2);
    s.dome({0, 0, 55}, 5.5, 6, variant.color);
}

void tallClock(Canvas& c, Iso& s, const Variant& variant) {
    // The parts share one axis and stack without gaps: plinth to 12, case to 54, head to 79, cap
    // to 87.
    s.shadow(-10, -8, 19, 16);
    s.block({}, {22, 16, 12}, variant.color, {.round = 1});
    s.block({0, 0, 12}, {18, 12, 42}, variant.color);
    s.block({0, 0, 54}, {24, 16, 25}, variant.color, {.round = 2});
    s.block({0, 0, 79}, {26, 18, 8}, variant.color.dark(0.1), {.taper = 0.4});
    const auto front = s.onLeft({0, 8, 0});
    c.flat(circle(0, -66, 9), kCream, {.line = 1, .ink = kGold});
    c.stroke("M0-72V-66L4-64", kInk, 1.2);
    c.fill(rect(-4, -48, 12, 32, 4), variant.color.dark(0.55));
    // This plane is the head's front, at y = 8, but the case's front is at 6. Moving the pendulum
    // 2 to the right brings it back to the middle of the case.
    c.stroke("M2-47V-26", kGold, 1.2);
    c.ball(2, -24, 3.5, kGold);
}

void menuBoard(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-11, -8, 20, 15, 0.22);
    // The rear leg comes first because the board stands in front of it.
    s.rod({12, 0, 42}, {12, -10, 0}, kBrown, 2.4);
    // The 0.5 follows the floor's x direction and the -0.16 leans the board back: its corner at
    // (12, -44) lands near (12, -34), close to the rear leg's upper end.
    const auto board = c.skewed(1, 0.5, -0.16, 1, iso(0, 7));
    c.tube("M-12 0V-44M12 0V-44", kWood, 2.4);
    c.flat(rect(-14, -46, 28, 38, 2), kWood);
    c.fill(rect(-11.5, -43.5, 23, 33, 1), variant.color);
    c.emoji(variant.pick({"☕", "🍜", "🍦"}), 0, -34, 14, 0);
    c.stroke("M-8-22H3M6-22H8M-8-16H0M6-16H8", kCream, 1.3);
}

void paperLantern(Canvas& c, Iso& s, const Variant& variant) {
    c.shadow(1, 1, 15, 8);
    s.block({}, {13, 13, 6}, kStone, {.round = 2, .taper = 0.8});
    c.tube("M0-6V-70Q0-80 14-77", kBrown, 2.6);
    c.glow(14, -60, 26, kYellow.alpha(0.55));
    // The cord ends at -68, beneath the lantern's cap, whose top is at -70.5, so the two join.
    c.stroke("M14-77V-68", kInk, 1);
    drawLantern(c, 14, -59, 10, variant.color);
}

void topiary(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-9, -9, 17, 17);
    s.block({}, {14, 14, 16}, variant.color, {.round = 1.5, .taper = 1.25, .top = kBrown});
    // Drawn before the crown so that the leaves cover its upper part.
    c.tube("M0-16V-50", kBrown, 3);
    // The shape depends on the variant's index: two balls for 0, a heart for 1 and a star for the
    // rest. Reordering the colours in the entry would pair them with other shapes.
    if (variant.index == 0) {
        drawFoliage(c, 0, -37, 16, 13, kGreen);
        drawFoliage(c, 0, -61, 11, 10, kGreen);
    } else {
        c.shape(variant.index == 1 ? heart(0, -52, 20) : star(0, -52, 25, 14, 5, 4), kGreen);
        drawBlossoms(c, {-12, -62, 24, 18}, 5, kCream, 2.2);
    }
}

/// The trophy on the plinth grows finer with the restaurant's level.
void statue(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-21, -21, 40, 40);
    s.block({}, {40, 40, 6}, kStone.dark(0.06), {.round = 4});
    s.block({0, 0, 6}, {30, 30, 22}, kStone, {.round = 2});
    s.block({0, 0, 28}, {36, 36, 5}, kStone, {.round = 3});
    {
        const auto front = s.onLeft({0, 15, 15});
        // Index 0 shows one star and index 4 five. Subtracting half the index centres the row: for
        // index 2 the stars lie at -5.6, 0 and 5.6.
        for (int i = 0; i <= variant.index; ++i)
            c.flat(star((i - variant.index / 2.0) * 5.6, 0, 4.4, 2.1), kGold, {.line = 0.5});
    }
    // The plinth ends at 33, so the figure stands one unit into it. Its scale grows from 0.92 to
    // 1.08 over the five levels and applies to everything drawn after this line, the crown
    // included.
    const auto figure = c.at(0, -32, 0.92 + 0.04 * variant.index);
    const Color metal = variant.color;
    const Style polished{.gloss = 0.35};
    // The raised arm and its spoon go behind the body; the other arm is drawn after the body and
    // lies over it.
    c.tube("M13-22Q24-26 23-40V-52", metal, 3.4);
    c.shape(ellipse(23, -58, 6, 8.5), metal, polished);
    c.shape(ellipse(7, -1, 7, 4).paired(), metal.dark(0.1));
    c.shape("M-10-32H10Q20-14 15-4Q0 2-15-4Q-20-14-10-32Z", metal, polished);
    c.tube("M-12-27Q-25-20-14-12", metal, 4.5);
    c.shape(cloud(0, -65, 17, 11, 7) + rect(-11, -62, 22, 12, 2), metal.light(0.2), polished);
    c.shape(ellipse(0, -41, 15, 12.5), metal);
    c.stroke(Path("M-9-43Q-6-46.5-3-43").paired(), metal.line(), 1.3);
    c.fill(Path("M0-39Q-5-41-10-37Q-6-32 0-37Z").paired() + circle(0, -21, 1.4) + circle(0, -14, 1.4), metal.dark(0.5));
    // Both tests count on the order of the five colours in the entry below: the sparkle starts
    // with the third and the crown belongs to the last.
    if (variant.index >= 2) c.sparkle(-19, -66, 6);
    if (variant.index == 4) c.emoji("👑", 0, -79, 19, 0.7);
}

}  // namespace

// Within a row the position of a colour is the variant's index, which also selects the emoji and
// shapes, so colours should be added at the end.
ART(furniture) {
    decoration(indoors(), "sofa", {{kTeal, kRed, kGold}}, sofa);
    decoration(indoors(), "bookcase", {{kWood, kCream, kNavy}}, bookcase);
    // Names its fields because it also sets the frame count, which gives the flames their three
    // phases; the other rows keep the default of one frame.
    decoration(indoors(), "fireplace", {.variants = {kClay, kStone}, .frames = 3}, fireplace);
    decoration(indoors(), "aquarium", {{kNavy, kWood, kPink}}, aquarium);
    decoration(indoors(), "cake_counter", {{kPink, kWood, kMint}}, cakeCounter);
    decoration(indoors(), "planter", {{kPink, kPurple, kWhite}}, planter);
    decoration(indoors(), "folding_screen", {{kCream, kSky, kGold}}, foldingScreen);
    decoration(indoors(), "piano", {{kCharcoal, kCream}}, piano);
    decoration(indoors(), "jukebox", {{kRed, kTeal, kPurple}}, jukebox);
    decoration(indoors(), "fern", {{kCream, kClay, kNavy}}, fern);
    decoration(indoors(), "flower_pot", {{kPink, kYellow, kPurple}}, flowerPot);
    decoration(indoors(), "floor_lamp", {{kCream, kPink, kMint}}, floorLamp);
    decoration(indoors(), "gumballs", {{kRed, kBlue, kGold}}, gumballs);
    decoration(indoors(), "tall_clock", {{kBrown, kTeal, kCream}}, tallClock);
    decoration(indoors(), "menu_board", {{kMoss.dark(0.3), kCharcoal, kWine}}, menuBoard);
    decoration(indoors(), "paper_lantern", {{kRed, kOrange, kPink}}, paperLantern);
    decoration(indoors(), "topiary", {{kCream, kPink, kNavy}}, topiary);
    decoration(indoors(), "statue", {{kWood, 0xd9824f, kSteel, 0x6fcfa6, kGold}}, statue);
}

}  // namespace art
