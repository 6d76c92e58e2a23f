// The neighbours: houses and shops from one pattern, and a landmark for each district.
#include "art/rooms/Decoration.h"

namespace art {
namespace {

// Half the width and depth of a house's walls.
constexpr double kHalfW = 76, kHalfD = 46;
// Heights of the storeys. The eaves are at 84 + 56 = 140 with an upper floor, and at 84 + 8 = 92
// without one.
constexpr double kGroundFloor = 84, kUpperFloor = 56;

enum class Roof { Gable, Flat, Swept, Mansard };
enum class Facing { Plain, Timber, Brick, Boards };

// One row of the pattern that drawWalls and drawRoof follow. A shop moves the door aside and adds
// a display window and an awning. Each row with a flat roof must name a shop, because the sign on
// that roof draws it without checking.
struct House {
    const char* name;
    Color wall, roofColor, accent;
    Roof roof;
    Facing facing;
    bool upstairs;
    const char* shop = nullptr;  ///< What the shop on the ground floor sells, if there is one.

    double eaves() const { return kGroundFloor + (upstairs ? kUpperFloor : 8); }
};

// The shop comes last so that rows without one can leave it out and get null.
constexpr House kHouses[] = {
    {"cottage", kCream, 0xe9b855, kTeal, Roof::Gable, Facing::Timber, false},
    {"bakery", 0xfbd9c0, 0xd9634c, kRed, Roof::Gable, Facing::Plain, false, "🥨"},
    {"brownstone", 0xcf7c5e, kStone, kMoss, Roof::Flat, Facing::Brick, true, "📚"},
    {"cinema", 0x9ed8d4, kCream, kPurple, Roof::Flat, Facing::Plain, true, "🍿"},
    {"harbour_house", 0xf6f8f2, 0x5a90c8, kBlue, Roof::Gable, Facing::Boards, false, "🐟"},
    {"tea_shop", kCream, 0x4f8f86, kRed, Roof::Swept, Facing::Timber, false, "🍵"},
    {"mansion", 0xfbe9d2, 0x7b78b8, kWine, Roof::Mansard, Facing::Plain, true},
};

void drawWindow(Canvas& c, double x, double y, Color accent) {
    const auto window = c.at(x, y);
    // The shutters end at x 11 on either side, exactly where the white frame begins, so widening
    // the window means moving them.
    c.flat(rect(-18, -15, 7, 30, 1).paired(), accent, {.line = 0.7});
    c.flat(rect(-11, -16, 22, 32, 2), kWhite, {.line = 0.8});
    c.fill(rect(-8.5, -13.5, 17, 27, 1), vertical(-14, 14, kSky, kYellow.light(0.5)));
    c.stroke("M0-14V14M-9-2H9", kWhite, 1.6);
    c.flat(cloud(0, 14, 14, 4.5, 8), kGreen, {.line = 0.6});
    drawBlossoms(c, {-13, 10, 26, 5}, 4, kPink, 2.2);
    c.flat(rect(-13, 16, 26, 5, 1), kBrown, {.line = 0.6});
}

// The origin is the middle of the threshold. The outer arch springs at 44 with radius 18, so the
// door needs 62 of wall above it.
void drawDoor(Canvas& c, double x, Color color) {
    const auto door = c.at(x, 0);
    c.flat("M-18 0V-44A18 18 0 0 1 18-44V0Z", kStone, {.line = 0.7});
    c.flat("M-14 0V-44A14 14 0 0 1 14-44V0Z", color, {.line = 0.7});
    c.flat(circle(0, -42, 6.5), kYellow.light(0.5), {.line = 0.7});
    c.fill(circle(9, -24, 1.8), kGold);
}

// Decorates one wall, with the origin at the middle of its foot and y negative upwards. The same
// code serves the front and the narrower side, so it measures from half and the eaves. The clip
// holds to the end and trims whatever runs past the wall.
void drawFacing(Canvas& c, const House& house, double half) {
    const double top = -house.eaves();
    const auto wall = c.clip(rect(-half, top, 2 * half, -top));
    if (house.facing == Facing::Timber) {
        const Color beam = house.roof == Roof::Swept ? house.accent : kBrown;
        c.fill(rect(-half, top, 6, -top).paired() + rect(-half, top + 14, 2 * half, 5), beam);
    }
    if (house.facing == Facing::Boards) {
        // One line every 9 from the ground up, so a wall of 92 gets eleven, the last at 90.
        for (double y = 0; y > top; y -= 9) c.fill(rect(-half, y, 2 * half, 1), house.accent.alpha(0.3));
    }
    if (house.facing == Facing::Brick) {
        // The number of bricks follows the width, 76 on the front and 46 on the side, so both look
        // equally dense.
        for (int i = 0; i < half; ++i) {
            // The cast drops the fraction so that bricks lie in courses 7 apart: a height of -100
            // gives -14 courses, or y -98.
            c.fill(rect(-half + 2 * half * noise(i), 7 * static_cast<int>(top * noise(i, 1) / 7), 11, 5, 1),
                   i % 2 ? kCream.alpha(0.18) : kShadow.alpha(0.1));
        }
    }
    if (house.upstairs) c.fill(rect(-half, -kGroundFloor - 2, 2 * half, 4), kCream);
    c.fill(rect(-half, -9, 2 * half, 9), kShadow.alpha(0.2));
    c.fill(rect(-half, top, 2 * half, 24), vertical(top, top + 24, kShadow.alpha(0.25), kShadow.alpha(0)));
}

void drawWalls(Canvas& c, Iso& s, const House& house) {
    // The middle of the upper floor: 84 + 28 = 112 above the ground.
    constexpr double kUpstairs = -kGroundFloor - 28;
    s.shadow(-kHalfW, -kHalfD, 2 * kHalfW + 4, 2 * kHalfD + 4);
    s.block({}, {2 * kHalfW, 2 * kHalfD, house.eaves()}, house.wall);
    {
        const auto side = s.onRight({kHalfW, 0, 0});
        drawFacing(c, house, kHalfD);
        drawWindow(c, 0, -44, house.accent);
        if (house.upstairs) drawWindow(c, 0, kUpstairs, house.accent);
    }
    {
        const auto front = s.onLeft({0, kHalfD, 0});
        drawFacing(c, house, kHalfW);
        if (house.upstairs) {
            for (const double x : {-48, 0, 48}) drawWindow(c, x, kUpstairs, house.accent);
        }
        // Beside a shop the door spans x 28 to 64 and clears the display, which ends at 18.
        // Without a shop it stands in the middle between two windows.
        drawDoor(c, house.shop ? 46 : 0, house.accent);
        if (!house.shop) {
            for (const double x : {-46, 46}) drawWindow(c, x, -42, house.accent);
            // Leaves the whole function, so a house without a shop gets no awning either.
            return;
        }
        c.flat(rect(-66, -60, 84, 46, 2), house.accent.dark(0.15), {.line = 0.8});
        c.fill(rect(-63, -57, 78, 40, 1), vertical(-57, -17, kGold.light(0.3), kCream));
        // Centred on x -24, the middle of the display window.
        for (const double x : {-48, -24, 0}) c.emoji(house.shop, x, -28, 19, 0.6);
    }
    // Comes after the braces because it is placed in room coordinates rather than on the front
    // wall.
    drawAwning(c, {-70, kHalfD, 74}, 92, 14, 10, house.accent);
}

// Paints from back to front: rear slope, gable end, front slope, then trim, ridge and chimney.
// Changing the order would let hidden parts show through.
void drawGable(Canvas& c, Iso& s, const House& house) {
    constexpr double kRise = 62, kW = kHalfW + 8, kD = kHalfD + 8;
    // The roof reaches 8 beyond the walls and ends 4 below the eaves, so it covers the top of the
    // wall.
    const double eaves = house.eaves(), ridge = eaves + kRise, low = eaves - 4;
    s.face({{-kW, 0, ridge}, {kW, 0, ridge}, {kW, -kD, low}, {-kW, -kD, low}}, house.roofColor.dark(0.35));
    s.face({{kHalfW, kHalfD, eaves - 1}, {kHalfW, -kHalfD, eaves - 1}, {kHalfW, 0, ridge - 6}}, house.wall.dark(0.3),
           {.line = 0});
    {
        const auto gable = s.onRight({kHalfW, 0, eaves + 18});
        c.tube(circle(0, 0, 8), kWhite, 2);
        c.fill(circle(0, 0, 7), kSky);
    }
    {
        // One eightieth of the way from ridge to eaves on the screen. With it as the y axis below,
        // the slope is a plain rectangle with y from 0 at the ridge to 80 at the eaves, whatever
        // the rise.
        const Point down = iso(0, kD, low - ridge) * (1.0 / 80);
        const auto slope = c.skewed(1, 0.5, down.x, down.y, iso(0, 0, ridge));
        c.flat(rect(-kW, 0, 2 * kW, 80), house.roofColor.dark(0.1));
        // From the eaves upwards, because each row is 17 deep on a step of 13 and has to overlap
        // the one below by 4.
        for (int row = 5; row >= 0; --row) {
            for (int i = 0; i < 12; ++i) {
                // Twelve tiles of 14 make up the width of 168. Odd rows shift left by half a tile,
                // so their first tile is cut from -91 to -84 and is 7 wide, while the last is
                // stretched to the edge and is 21 wide.
                const double x = std::max(-kW, -kW + i * 14 - row % 2 * 7),
                             end = i == 11 ? kW : -kW + (i + 1) * 14 - row % 2 * 7;
                c.flat(rect(x, row * 13, end - x, 17, 5), house.roofColor.light(0.22 * noise(i, row)),
                       {.line = 0.45, .ink = house.roofColor.dark(0.35)});
            }
        }
    }
    c.tube(polyline({iso(kW, kD, low), iso(kW, 0, ridge), iso(kW, -kD, low)}), kCream, 3.5);
    s.rod({-kW, 0, ridge}, {kW, 0, ridge}, house.roofColor.dark(0.12), 5);
    s.block({-40, 8, ridge - 14}, {16, 14, 30}, kClay);
    // The chimney starts 14 below the ridge and is 30 high, so its cap belongs at ridge + 16.
    s.block({-40, 8, ridge + 16}, {20, 18, 4}, kStone, {.top = kCharcoal});
}

/// A hipped roof whose corners turn up.
void drawSweptRoof(Canvas& c, Point3 half, double rise, double ridge, Color color) {
    // Takes signs and returns a corner on the screen. In half, x and y are half extents but z is
    // the full height of the eaves; the corners are lifted 8 above it.
    const auto eave = [&](double x, double y) { return iso(x * half.x, y * half.y, half.z + 8); };
    // The ridge is given as half its length. With 0 both ends coincide and the roof comes to a
    // point, as on the pagoda.
    const Point west = iso(-ridge, 0, half.z + rise), east = iso(ridge, 0, half.z + rise);
    // Paints one side between a stretch of ridge and a stretch of eaves. Passing the same point
    // for topA and topB gives the triangular end.
    const auto slope = [&](Point topA, Point topB, Point a, Point b, Color fill) {
        // A control point below the middle of p and q. The curve itself drops by half of it, so 16
        // makes the eaves hang 8 lower in the middle.
        const auto sag = [](Point p, Point q, double by) { return (p + q) * 0.5 + Point{0, by}; };
        const Path roof = Path()
                              .moveTo(topA)
                              .lineTo(topB)
                              .quadTo(sag(topB, b, 12), b)
                              .quadTo(sag(a, b, 16), a)
                              .quadTo(sag(topA, a, 12), topA)
                              .close();
        c.flat(roof, fill);
        {
            const auto inside = c.clip(roof);
            for (double f = 0.08; f < 1; f += 0.084) {
                // The last term, 32f(1 - f), is the eaves curve for a sag of 16, so the ribs end
                // on the edge: at f 0.5 it gives 8. Change both numbers together.
                const Point from = topA + (topB - topA) * f, to = a + (b - a) * f + Point{0, 32 * f * (1 - f)};
                c.stroke(Path().moveTo(from).quadTo(sag(from, to, 12), to), fill.dark(0.22), 1.4);
            }
        }
        // Drawn after the clip has ended, since half of this edge lies outside the roof.
        c.tube(Path().moveTo(a).quadTo(sag(a, b, 16), b), kGold, 2);
    };
    // Only the two sides facing the viewer are drawn, and the front goes last to cover their
    // shared edge. The lanterns leave out the rear left corner for the same reason.
    slope(east, east, eave(1, 1), eave(1, -1), color.dark(0.2));
    slope(west, east, eave(-1, 1), eave(1, 1), color.light(0.1));
    c.tube(segment(west, east), kGold, 4);
    for (const Point corner : {eave(-1, 1), eave(1, 1), eave(1, -1)})
        drawLantern(c, corner.x, corner.y + 15, 6.5, kRed);
}

void drawRoof(Canvas& c, Iso& s, const House& house) {
    const double eaves = house.eaves();
    if (house.roof == Roof::Gable) return drawGable(c, s, house);
    if (house.roof == Roof::Swept) return drawSweptRoof(c, {kHalfW + 10, kHalfD + 10, eaves}, 62, 44, house.roofColor);

    // Flat and mansard roofs share this cornice. It is 7 high, which is where the 7 in the heights
    // below comes from.
    s.block({0, 0, eaves}, {2 * kHalfW + 8, 2 * kHalfD + 8, 7}, kCream);
    if (house.roof == Roof::Mansard) {
        s.block({0, 0, eaves + 7}, {2 * kHalfW, 2 * kHalfD, 36}, house.roofColor, {.taper = 0.78});
        for (const double x : {-40, 0, 40}) {
            const auto dormer = s.onLeft({x, kHalfD - 3, eaves + 22});
            c.flat(circle(0, 0, 7), kSky, {.line = 0});
            c.tube(circle(0, 0, 8), kGold, 2);
        }
        // Chimneys stand on top of the mansard: 7 of cornice and 36 of roof make 43.
        for (const double x : {-36, 36}) s.block({x, -8, eaves + 43}, {14, 12, 16}, house.wall, {.top = kCharcoal});
        return;
    }
    {
        const auto top = s.onTop({0, 0, eaves + 7});
        // Set in by 4 on each side so that the rim stays visible around the roof.
        c.flat(rect(4 - kHalfW, 4 - kHalfD, 2 * kHalfW - 8, 2 * kHalfD - 8), house.wall.mix(kSlate, 0.55).light(0.2),
               {.line = 0.7});
    }
    s.cylinder({-46, -14, eaves + 7}, 13, 24, kWood);
    // The drum is 24 high and starts at 7, so its lid starts at 31.
    s.cylinder({-46, -14, eaves + 31}, 15, 12, house.accent, {.taper = 0.04});
    const auto sign = s.onLeft({22, 16, eaves + 7});
    c.tube("M-20 0V-12M20 0V-12", kCharcoal, 2.4);
    c.shape(rect(-32, -48, 64, 38, 8), house.accent);
    c.flat(rect(-27, -43, 54, 28, 5), kCream, {.line = 0});
    c.emoji(house.shop, 0, -30, 28, 0.7);
}

void drawSlit(Canvas& c, double x, double y) {
    c.flat(Path("M-5 8V-3A5 5 0 0 1 5-3V8Z").moved(x, y), kYellow.light(0.3));
}

// For round towers, which have no flat face to draw on. y puts the threshold below the tower's
// centre on the screen, towards the viewer, and the door shrinks to 0.72.
void drawRoundDoor(Canvas& c, double y, Color color) {
    const auto foot = c.at(-8, y, 0.72);
    drawDoor(c, 0, color);
}

void windmill(Canvas& c, Iso& s, const Variant&) {
    c.shadow(6, 3, 70, 35);
    // Narrows from 40 to 40 * 0.62 = 24.8, so the cap of radius 30 overhangs. The cap starts 2
    // below the top and hides the joint.
    s.cylinder({}, 40, 140, kCream, {.taper = 0.62});
    s.cylinder({0, 0, 138}, 30, 50, kRed, {.taper = 0.04});
    drawRoundDoor(c, 27, kTeal);
    drawSlit(c, 18, -60);
    // Sets up a slanted plane around the hub. The sails turn inside it, so they are foreshortened
    // alike, and the hub is drawn last to cover their inner ends.
    const auto sails = c.skewed(0.9, 0.28, 0, 1, {-20, -126});
    for (int i = 0; i < 4; ++i) {
        const auto sail = c.at(0, 0, 1, 28 + i * 90);
        c.flat(rect(22, 0, 70, 22, 1), kWhite);
        c.stroke("M22 11H92M40 0V22M57 0V22M75 0V22", kWood, 1);
        c.tube("M0 0H94", kBrown, 3);
    }
    c.ball(0, 0, 7, kGold);
}

void beachHut(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-28, -28, 56, 56);
    s.block({}, {54, 54, 62}, variant.color);
    {
        const auto front = s.onLeft({0, 27, 0});
        c.flat("M-27 0V-62L0-86 27-62V0Z", variant.color, {.line = 0.6});
        // The stripes stop at 66, just under the sloping edge, which is about 67 high at x 21. The
        // door then covers the lower part of the middle stripe.
        for (const double x : {-20, -3, 14}) c.fill(rect(x, -66, 7, 66), kWhite);
        c.flat(rect(-11, -48, 22, 48, 2), kCream, {.line = 0.8});
        c.emoji("🐚", 0, -33, 12, 0.4);
    }
    s.face({{0, -31, 88}, {0, 31, 88}, {32, 31, 59}, {32, -31, 59}}, kWhite.dark(0.12));
    s.face({{0, -31, 88}, {0, 31, 88}, {-32, 31, 59}, {-4, -26, 86}}, kWhite);
}

void lighthouse(Canvas& c, Iso& s, const Variant&) {
    c.shadow(5, 3, 54, 27);
    s.cylinder({}, 33, 10, kStone);
    for (int band = 0; band < 5; ++band) {
        const double radius = 28 - band * 2.2;
        // The taper makes each band end at the radius where the next begins: 28 narrows to 25.8.
        // Five bands of 32 on a base of 10 reach 170, where the gallery sits.
        s.cylinder({0, 0, 10.0 + band * 32}, radius, 32, band % 2 ? kWhite : kRed, {.taper = (radius - 2.2) / radius});
    }
    s.cylinder({0, 0, 170}, 23, 6, kNavy);
    s.cylinder({0, 0, 176}, 13, 26, kYellow);
    // Painted before the dome so that the dome stays in front of the light.
    c.glow(0, -184, 46, kYellow.alpha(0.7));
    s.dome({0, 0, 202}, 16, 24, kRed);
    c.ball(0, -229, 3.5, kGold);
    drawRoundDoor(c, 10, kNavy);
    drawSlit(c, -5, -106);
}

void pagoda(Canvas& c, Iso& s, const Variant&) {
    s.shadow(-42, -42, 84, 84);
    s.block({}, {84, 84, 9}, kStone);
    for (int tier = 0; tier < 3; ++tier) {
        // Half widths are 31, 25 and 19, and floors lie at 9, 75 and 141. A roof peaks 86 above
        // its floor and the next tier starts at 66, so that tier covers the peak.
        const double half = 31 - tier * 6, floor = 9 + tier * 66;
        s.block({0, 0, floor}, {2 * half, 2 * half, 52}, kRed);
        for (const bool left : {true, false}) {
            const auto wall = left ? s.onLeft({0, half, floor}) : s.onRight({half, 0, floor});
            c.flat(rect(7 - half, -42, 2 * half - 14, 34, 2), left ? kCream : kSand, {.line = 0.6});
            c.stroke("M-7-42V-8M7-42V-8", kRed, 1.5);
        }
        drawSweptRoof(c, {half + 16, half + 16, floor + 48}, tier == 2 ? 50 : 38, 0, kNavy.light(0.15));
    }
    // The top roof peaks at 141 + 48 + 50 = 239, so the pole starts just inside it.
    c.tube("M0-238V-266", kGold, 3);
    c.ball(0, -254, 5, kGold);
}

void turret(Canvas& c, Iso& s, const Variant&) {
    c.shadow(5, 3, 50, 25);
    s.cylinder({}, 27, 150, 0xfbe9d2);
    // Starts 4 below the top of the wall to hide the joint; the cone then stands on it at 146 + 14
    // = 160.
    s.cylinder({0, 0, 146}, 31, 14, kCream);
    s.cylinder({0, 0, 160}, 33, 76, kPink.mix(kPurple, 0.3), {.taper = 0.02});
    c.tube("M0-234V-258", kGold, 1.6);
    c.flat("M1-258Q12-260 24-252Q12-250 1-245Z", kRed, {.line = 0.8});
    drawRoundDoor(c, 18, kWine);
    for (const double y : {-62, -104}) drawSlit(c, -8, y);
}

}  // namespace

ART(buildings) {
    const DecorationFrames tall{.height = 280};
    for (const House& house : kHouses) {
        // The capture copies the house, so the drawing does not depend on the loop variable.
        decoration(outdoors(), house.name, tall, [=](Canvas& c, Iso& s, const Variant&) {
            drawWalls(c, s, house);
            // The roof follows the walls because it overhangs and must cover their upper edge.
            drawRoof(c, s, house);
        });
    }
    decoration(outdoors(), "windmill", tall, windmill);
    // At 88 high the hut does not need the tall frame that the other buildings use.
    decoration(outdoors(), "beach_hut", {{kTeal, kPink}}, beachHut);
    decoration(outdoors(), "lighthouse", tall, lighthouse);
    decoration(outdoors(), "pagoda", tall, pagoda);
    decoration(outdoors(), "turret", tall, turret);
}

}  // namespace art
