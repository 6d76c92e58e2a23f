// A cart's place before and while it is built: the parking bay, the delivery case with its drone, the scaffold.
#include "art/hospital/Hospital.h"
#include "art/parts/Machines.h"

namespace art {
namespace {

/// 35 below a cart's own; the game hangs the drone 235 points from the case frame's left edge.
constexpr Point kCaseFoot{150, -40};
// Half of this width is the 235 named above. As kCaseFoot.x equals the cart centre's 150,
// standOnPlace puts the origin at x = 235 + 150 - 150 = 235 and y = 320 - 50 - 40 = 230.
constexpr Size kCaseFrame{470, 320};
constexpr Point kScaffoldFoot{146, -81};
constexpr Size kScaffoldFrame{240, 240};
constexpr double kCaseHeight = 88;

// `bounce` lifts the arrow from 0, at rest, to 1, which is 9 points higher. The origin is the
// middle of the frame, not the cart's foot.
void drawBay(Canvas& c, double bounce) {
    c.origin(c.width() / 2, c.height() / 2);
    {
        // The transform ends with this block, so the arrow after it stands upright instead of
        // lying on the floor.
        const auto floor = Iso(c).onTop({});
        c.fill(rect(-36, -46, 72, 92, 8), kClinic.alpha(0.3));
        for (int corner = 0; corner < 4; ++corner) {
            // One corner mark is mirrored into all four: corner 1 is scaled by (-1, 1), corner 2
            // by (1, -1).
            c.stroke(Path("M18 46H28Q36 46 36 38V26").scaled(corner % 2 ? -1 : 1, corner / 2 ? -1 : 1), kWhite, 3.5);
        }
        c.fill(heart(0, 0, 20).rotated(-45), kWhite.alpha(0.85));
    }
    c.shape(
        polygon({{-8, -54}, {8, -54}, {8, -36}, {19, -36}, {0, -12}, {-19, -36}, {-8, -36}}, 2.5).moved(0, -9 * bounce),
        kGold, {.line = 1.6});
}

void drawCase(Canvas& c, bool lit) {
    standOnPlace(c, kCaseFoot);
    Iso s(c);
    s.shadow(-46, -58, 92, 112);
    s.box({-46, -58}, {94, 112, 6}, kSlate, {.round = 4});
    // Standing on the base of 6, these walls of 78 reach 84. The lid starts at 83, so it overlaps
    // them by 1 and ends exactly at kCaseHeight, where the lamp begins.
    s.box({-44, -56, 6}, {92, 108, kCaseHeight - 10}, kClinic, {.round = 4});
    {
        const auto front = s.onLeft({2, 52, 45});
        // The 1.0 makes a double of the int, because braces refuse a narrowing conversion.
        for (int x = -36; x <= 36; x += 12) c.stroke(segment({1.0 * x, -33}, {1.0 * x, 33}), kClinic.dark(0.2), 2);
        clinicBadge(c, 0, 0, 22);
    }
    {
        const auto side = s.onRight({48, 0, 45});
        for (int x = -42; x <= 48; x += 12) c.stroke(segment({1.0 * x, -33}, {1.0 * x, 33}), kClinic.dark(0.42), 2);
    }
    s.box({-46, -58, kCaseHeight - 5}, {96, 112, 5}, kCream, {.round = 5});
    s.cylinder({0, 0, kCaseHeight}, 10, 3, kSlate);
    s.dome({0, 0, kCaseHeight + 3}, 6, 13, lit ? kYellow : kOrange);
    // Behind the percentage, which the game lays out round a point 87 right of the middle and 159 above the foot.
    const auto board = s.onRight({50, -37, 74});
    c.flat(rect(-24, -11, 48, 22, 3), kSteel);
    c.fill(rect(-22.5, -9.5, 45, 19, 2), 0x2c3350);
}

/// `grip` runs from 0, claws open, to 1.
void drawDrone(Canvas& c, double grip, int index) {
    standOnPlace(c, kCaseFoot);
    // Adds to the origin just set: the body hangs 150 above the foot with open claws and sinks to
    // 136 as they close.
    c.origin(0, -kCaseHeight - 62 + 14 * grip);
    for (const double side : {-1, 1}) {
        // From grip 0 to 1 the elbow comes in from 36 to 22 and the tip from 32 to 12.
        c.tube(polyline({{side * 10, 10}, {side * (36 - 14 * grip), 28}, {side * (32 - 20 * grip), 48}}), kSlate, 3.4);
        for (const Point rotor : {Point{side * 30, -22}, Point{side * 48, -4}}) {
            c.tube(polyline({{}, rotor, rotor - Point{0, 7}}), kSteel, 3.6);
            c.fill(ellipse(rotor.x, rotor.y - 9, 21, 6), kWhite.alpha(0.55));
            // Odd frames get the long blade and even ones the short, so neighbouring frames differ
            // in either playing direction.
            c.flat(ellipse(rotor.x, rotor.y - 9, index % 2 ? 20 : 10, 2), kRed, {.line = 0.7});
        }
    }
    c.shape(ellipse(0, 0, 25, 18), kWhite);
    c.flat(rect(-17, -6, 30, 15, 7), kSky, {.line = 0.8});
    happyFace(c, -2, 0, 12);
}

void drawTrestle(Canvas& c, Iso& s, Point3 middle, bool left) {
    // Must stay a named variable: its transform holds until the function returns, and legs and
    // plank are drawn in it.
    const auto wall = left ? s.onLeft(middle) : s.onRight(middle);
    c.tube("M-17 0V-20M17 0V-20", kSteel, 2.4);
    const Path plank = rect(-23, -21, 46, 9, 1.5);
    c.flat(plank, kGold);
    // The stripes span -26 to 34 but the plank only -23 to 23. The clip comes after the plank's
    // outline, which it would otherwise cut.
    const auto inside = c.clip(plank);
    for (double x = -26; x < 24; x += 12)
        c.fill(polygon({{x, -12}, {x + 6, -21}, {x + 12, -21}, {x + 6, -12}}), kCharcoal);
}

}  // namespace

ART(parkingBay) {
    for (const Sheet& sheet : hospitalSheets(0)) {
        sheet.frames("parking_arrow_%d", 12, {170, 136}, [](Canvas& c, int i, double) {
            // One entry for each of the 12 frames, so count and table change together. The arrow
            // stays at the top for frames 3 to 6.
            constexpr double kBounce[] = {0, 0.4, 0.8, 1, 1, 1, 1, 0.8, 0.8, 0.4, 0, 0};
            drawBay(c, kBounce[i]);
        });
    }
}

ART(delivery) {
    for (const Sheet& sheet : hospitalSheets(1)) {
        sheet.frames("medicalCartContainer_work_%d", 2, kCaseFrame,
                     [](Canvas& c, int i, double) { drawCase(c, i == 1); });
        sheet.frames("droneFlyUp_%d", 4, kCaseFrame, [](Canvas& c, int i, double) { drawDrone(c, i / 3.0, i); });
        // The descent is the ascent backwards: droneFlyDown_0 is droneFlyUp_3, with closed claws.
        // The originals have to be entered first.
        for (int i = 0; i < 4; ++i) sheet.alias(named("droneFlyDown_%d", i), named("droneFlyUp_%d", 3 - i));
    }
}

ART(scaffold) {
    for (const Sheet& sheet : hospitalSheets(2)) {
        sheet.frames("medical_cart_upgrading_bottom_%d", 1, kScaffoldFrame, [](Canvas& c, int, double) {
            standOnPlace(c, kScaffoldFoot);
            Iso s(c);
            drawTrestle(c, s, {-46, 34}, false);
            drawTrestle(c, s, {22, -58}, true);
        });
        // Shares size and foot with the bottom frame, so the two line up when laid over each
        // other. Only the hammer depends on `t`.
        sheet.frames("medical_cart_upgrading_above_%d", 3, kScaffoldFrame, [](Canvas& c, int, double t) {
            standOnPlace(c, kScaffoldFoot);
            Iso s(c);
            drawTrestle(c, s, {50, -14}, false);
            drawTrestle(c, s, {24, 58}, true);
            s.block({52, 32}, {12, 12, 2}, kOrange, {.round = 2});
            s.cylinder({52, 32, 2}, 4.5, 17, kOrange, {.taper = 0.25});
            // The hammer is drawn off this pivot, at (-6, -10), so it swings round the point
            // instead of turning on the spot.
            const auto swing = c.at(iso(44, 14, 20), 1, 20 + 30 * wave(t));
            c.emoji("🔨", -6, -10, 28);
        });
    }
}

}  // namespace art
