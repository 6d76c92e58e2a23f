// The telephone booth that customers arrive through, and the sauce warehouse.
#include "art/kit/Art.h"
#include "art/parts/Machines.h"
#include "art/parts/People.h"

namespace art {
namespace {

constexpr Size kBoothFrame{124, 150};
constexpr double kHalfBooth = 20;
constexpr Color kEnamel{0xe2483f};
constexpr Color kAether{0x8ef0ff};
constexpr Style kFine{.line = 0.6};

struct Booth {
    double power = 0;    ///< How brightly it shines inside, 0 to 1.
    double rings = -1;   ///< The cycle of the rings that run up it; negative for none.
    double visitor = 0;  ///< How far a figure has risen from its floor, 0 to 1.
    bool open = false;
};

// Puts the origin in the middle, 36 above the frame's foot: (62, 114) in a 124 by 150 frame. The
// booth and its breath light both start here, which keeps the glow exactly over the windows.
void standOnBooth(Canvas& c) {
    c.origin(c.width() / 2, c.height() - 36);
}

/// On the current wall, whose origin is the middle of its foot.
Path windowOutline() {
    return rect(-14, -64, 28, 50, 3);
}

// The glint, the bars and the frame, without the glass itself: the caller fills that first, and
// these go on top.
void drawPanes(Canvas& c) {
    c.fill("M-14-34 8-64H14V-60L-14-22Z", kWhite.alpha(0.3));
    c.stroke("M0-64V-14M-14-47H14M-14-31H14", kEnamel.dark(0.1), 1.8);
    c.stroke(windowOutline(), kEnamel.line(), 0.9);
}

// Paints one wall in wall coordinates, where y is 0 at the foot and negative upwards. The door
// wall and the other wall share the sign and the glass, then part: only the door wall can stand
// open or show a visitor.
void drawBoothWall(Canvas& c, const Booth& booth, bool isDoor) {
    c.flat(rect(-15, -76, 30, 8, 2), kCream.mix(kYellow, booth.power), kFine);
    for (const double x : {-8, 0, 8}) c.fill(star(x, -72, 2.8, 1.3), kEnamel);
    // An open doorway is 65 high and reaches the floor, while the window stops 14 above it.
    const Path opening = isDoor && booth.open ? rect(-15, -65, 30, 65, 2) : windowOutline();
    c.flat(opening,
           vertical(-64, -10, Color(0x6fb0dd).mix(kAether, booth.power), Color(0xbfe6f5).mix(kWhite, booth.power)),
           kFine);
    // The wall without the door ends here, so the code below deals with the door alone.
    if (!isDoor) {
        c.shape(rect(2, -46, 9, 14, 2), kCharcoal, kFine);
        return drawPanes(c);
    }
    if (booth.open) return;
    if (booth.visitor > 0) {
        const auto inside = c.clip(opening);
        // The negative shear works against the slant of the wall, so the figure stands straight.
        // Its offset shrinks as it rises: 40 at visitor 0, 17 at 0.5 and -6 at 1. The clip hides
        // whatever is still below the window. Both end with this block, so the panes and the
        // handle are drawn over the figure and on the wall's own slant.
        const auto upright = c.skewed(0.85, -0.42, 0, 0.85, {0, 40 - 46 * booth.visitor});
        c.tinted(kNavy, [&] { drawPerson(c, lookOf("clerk")); });
    }
    drawPanes(c);
    c.tube("M16.5-38V-29", kGold, 1.4);
}

// Draws one half of two rings, because the booth has to stand between the halves: drawBooth calls
// this for the far half before the body and for the near half after it. A negative t fails the
// loop's test at once and draws nothing.
void drawRings(Canvas& c, double t, bool nearHalf) {
    for (int ring = 0; t >= 0 && ring < 2; ++ring) {
        const Path half =
            arc(0, 0, 1, nearHalf ? 0 : 180, nearHalf ? 180 : 360).scaled(50, 22).moved(0, -12 - 32 * (ring + t));
        c.stroke(half, kAether.alpha(0.5), 6);
        c.stroke(half, kWhite, 2.2);
    }
}

// Works from back to front, as later shapes cover earlier ones: base, far half of the rings, body,
// walls, opened door, roof, near half of the rings. Moving a step changes what hides what.
void drawBooth(Canvas& c, const Booth& booth) {
    standOnBooth(c);
    Iso s(c);
    s.shadow(-25, -25, 50, 50);
    s.block({}, {52, 52, 4}, kSlate, {.round = 7, .top = kSteel});
    drawRings(c, booth.rings, false);
    s.block({0, 0, 4}, {2 * kHalfBooth, 2 * kHalfBooth, 80}, kEnamel, {.round = 3});
    for (const bool isDoor : {true, false}) {
        // The wall planes lie on the faces of the 40 wide body, 20 from its middle, and start at
        // 4, on top of the base. The plane lasts for one pass of the loop.
        const auto wall = isDoor ? s.onLeft({0, kHalfBooth, 4}) : s.onRight({kHalfBooth, 0, 4});
        drawBoothWall(c, booth, isDoor);
    }
    if (booth.open) {
        // The opened leaf stands at a right angle to its doorway, 11 in front of the wall.
        // Squeezing it to 0.65 makes the 34 wide leaf about 22 wide, as if seen at a slant.
        const auto door = s.onRight({-15, kHalfBooth + 11, 4});
        const auto narrow = c.stretched(0.65, 1);
        c.flat(rect(-17, -66, 34, 66, 2), kEnamel.dark(0.12));
        c.fill(windowOutline(), kSky);
        drawPanes(c);
    }
    s.block({0, 0, 83}, {45, 45, 3}, kGold, {.round = 5});
    s.block({0, 0, 86}, {42, 42, 8}, kEnamel, {.round = 9, .taper = 0.7});
    drawRings(c, booth.rings, true);
}

/// The game writes the clock round a point 7 right of the frame's middle and 29 above its foot.
void drawBoothHead(Canvas& c, int index) {
    c.tube("M40 59V40", kGold, 3.5);
    const auto board = c.skewed(1, 0.5, 0, 1, {47, 35});
    c.shape(rect(-28, -13.5, 56, 27, 6), kGold);
    c.flat(rect(-23, -8.5, 46, 17, 3), 0x2c3350, kFine);
    for (int bulb = 0; bulb < 8; ++bulb) {
        // The upper row is counted from the left and the lower one from the right, so the lights
        // run round the board. One bulb in four is white: at index 0 these are bulbs 0 and 4, at
        // index 1 bulbs 3 and 7. Four frames bring the pattern back to its start.
        c.fill(circle(-21 + bulb * 6, -11.2, 1.4) + circle(21 - bulb * 6, 11.2, 1.4),
               (bulb + index) % 4 ? kOrange : kWhite);
    }
}

// Works from the back forwards: the far roof slope, the gable front, the side wall, then the near
// slope over the top of both walls, and last the casks and the crate outside.
void drawWarehouse(Canvas& c) {
    constexpr Color kBoards{0xe9b877};
    constexpr Color kRoof{0x3fa070};
    constexpr double kEaves = 56, kRidge = 92;
    Iso s(c);
    s.shadow(-44, -44, 88, 88);
    s.block({}, {90, 90, 5}, 0xb9b4c4, {.round = 3});
    s.block({0, 0, 5}, {84, 84, kEaves - 5}, kBoards);
    // The roof reaches 46 to either side where the walls end at 42, which gives the overhang.
    s.face({{-46, -46, kEaves - 2}, {0, -46, kRidge + 2}, {0, 46, kRidge + 2}, {-46, 46, kEaves - 2}},
           kRoof.light(0.15));
    {
        const auto front = s.onLeft({0, 42, 5});
        // Measured from the foot at 5: the eaves at 56 become -51 and the ridge at 92 becomes -87.
        c.fill("M-42-49V-51L0-87 42-51V-49Z", kBoards.dark(0.03));
        for (int x = -35; x <= 35; x += 10)
            c.stroke(segment({1.0 * x, 0}, {1.0 * x, -85 + 0.86 * (x < 0 ? -x : x)}), kBrown.alpha(0.3), 0.7);
        c.flat(rect(-25, -42, 50, 42, 1), kWine.dark(0.6), {.line = 2.2, .ink = kCream});
        for (int i = 0; i < 6; ++i) {
            constexpr Color kJars[] = {kSky, kRed, kPurple, kGold, kLime};
            // Two shelves of three jars: jar 4 is in column 1 of row 1, at (9, -17). They fill the
            // right half of the doorway, because the shut leaf drawn below covers the left.
            c.shape(rect(1.5 + i % 3 * 7.5, -34 + i / 3 * 17, 6, 11, 2), kJars[i % 5], {.line = 0});
        }
        c.stroke("M0-22H24M0-5H24", kWood, 2);
        c.flat(rect(-25, -42, 25, 42), kRed, kFine);
        c.stroke(rect(-23, -40, 21, 38) + "M-23-40-2-2M-2-40-23-2", kCream, 2);
        c.flat(circle(0, -61, 13), kCream, {.line = 1.6, .ink = kBrown});
        const auto sign = c.at(0, -61, 0.5);
        drawSauce(c, "dragon", 2);
    }
    {
        const auto side = s.onRight({42, 0, 5});
        for (const double x : {-28, 8}) {
            c.shape(rect(x, -34, 20, 17, 2), kSky, {.line = 1.8, .gloss = 0.5, .ink = kCream});
            c.stroke(segment({x + 10, -34}, {x + 10, -17}), kCream, 1.4);
        }
    }
    s.face({{0, -46, kRidge + 2}, {48, -46, kEaves - 4}, {48, 46, kEaves - 4}, {0, 46, kRidge + 2}}, kRoof);
    for (int row = 1; row < 5; ++row) {
        // Each row goes a fifth of the way down the slope. A fifth row would land on x = 48 and z
        // = 52, the lower edge of the roof face, so four are enough.
        const double x = row * 9.6, z = kRidge + 2 - row * 8.4;
        Path tiles;
        tiles.moveTo(iso(x, -46, z));
        // Eight scallops of 11.5 span the 92 from -46 to 46. The last starts at 34.5, and the
        // limit of 45 prevents a ninth.
        for (double y = -46; y < 45; y += 11.5) tiles.quadTo(iso(x + 4, y + 5.75, z - 3.5), iso(x, y + 11.5, z));
        c.stroke(tiles, kRoof.dark(0.3), 0.9);
    }
    c.tube(polyline({iso(-47, 46, kEaves - 3), iso(0, 46, kRidge + 2), iso(48, 46, kEaves - 4)}), kCream, 3.4);
    s.rod({0, -46, kRidge + 3}, {0, 46, kRidge + 3}, kGold, 3);
    for (const Point3 cask : {Point3{53, 4}, Point3{53, 22}}) {
        s.cylinder(cask, 7.5, 17, kWood);
        for (const double z : {4, 13})
            c.stroke(arc(0, 0, 1, 0, 180).scaled(10.5, 5.2).moved(iso(cask.x, cask.y).x, iso(cask.x, cask.y, z).y),
                     kSlate, 1.5);
    }
    s.block({-32, 53}, {15, 14, 13}, kWood);
}

}  // namespace

ART(booth) {
    const Sheet sheet("sceneobj1");
    const auto enter = [&](const char* name, Booth booth) {
        sheet.frame(name, kBoothFrame, [=](Canvas& c) { drawBooth(c, booth); });
    };
    enter("telephonebooth_idle", {});
    enter("telephonebooth_departure", {.power = 1, .rings = 0.3});
    enter("telephonebooth_arrival", {.power = 1, .visitor = 1});
    enter("telephonebooth_opened", {.power = 1, .open = true});
    sheet.frame("telephonebooth_breathlight", kBoothFrame, [](Canvas& c) {
        standOnBooth(c);
        for (const bool left : {true, false}) {
            // The same wall planes as in drawBooth; they have to change together or the glow
            // leaves the windows.
            const auto wall = left ? Iso(c).onLeft({0, kHalfBooth, 4}) : Iso(c).onRight({kHalfBooth, 0, 4});
            c.fill(windowOutline(), radial({0, -39}, 30, kYellow.light(0.5).alpha(0.8), kYellow.alpha(0.25)));
        }
    });
    sheet.frames("booth_inside_airsing%02d", 4, kBoothFrame,
                 [](Canvas& c, int, double t) { drawBooth(c, {.power = t + 0.25, .visitor = t + 0.2}); });
    sheet.frames("booth_inside_working%02d", 3, kBoothFrame,
                 [](Canvas& c, int, double t) { drawBooth(c, {.power = 1, .rings = t, .visitor = 1}); });
    sheet.frames("tele_head_bg_%d", 4, {80, 64}, [](Canvas& c, int i, double) { drawBoothHead(c, i); });
}

ART(warehouse) {
    Sheet("sceneobj1").frame("WareHouse1.0_00", {212, 192}, [](Canvas& c) {
        c.origin(106, 130);
        drawWarehouse(c);
    });
}

}  // namespace art
