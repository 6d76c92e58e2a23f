// The floor a machine stands on, and the tower that builds machines there. The game shows both at 1.66.
#include "art/kit/Art.h"
#include "art/parts/Machines.h"

namespace art {
namespace {

constexpr Size kSlotFrame{146, 80};
constexpr Size kTowerFrame{164, 176};
/// From a frame's lower edge to the middle of the slot's 5 by 5 tiles.
constexpr double kCentreHeight = 36;
constexpr double kSlab = 3;

// Puts the origin on the middle of the tiles: (73, 44) in a slot frame and (82, 140) in a tower
// frame. Slot, highlight and tower all start here, which is what lines them up in the game.
void standOnSlot(Canvas& c) {
    c.origin(c.width() / 2, c.height() - kCentreHeight);
    c.lineWidth = 0.85;
}

/// `open` runs from 0, with the hatch shut, to 1.
void drawSlot(Canvas& c, double open) {
    standOnSlot(c);
    Iso s(c);
    s.block({}, {66, 66, kSlab}, 0xc9b28f, {.round = 8, .top = 0xf6ead0});
    const auto top = s.onTop({0, 0, kSlab});
    c.stroke(rect(-29, -29, 58, 58, 6), kWood.alpha(0.55), 0.9);
    c.fill(circle(0, 0, 16), kMint);
    c.stroke(circle(0, 0, 16), kGreen, 1);
    c.flat((rect(-11, -3.6, 22, 7.2, 2) + rect(-2.4, -12, 4.8, 24, 2)).rotated(-45), kWhite,
           {.line = 0.7, .ink = kGreen});
    // A fully open hatch has no leaves left to show, and this also leaves out the dark rim.
    if (open >= 1) return;
    // Cuts the leaves off at the opening, so they seem to slide under the floor.
    const auto hatch = c.clip(rect(-29, -29, 58, 58, 6));
    for (const double side : {-1, 1}) {
        // Each leaf is 30 wide. Shut, the right one covers 0 to 30; at 0.5 it covers 15 to 45 and
        // is cut at 29; at 1 it would begin at 30, quite out of sight.
        const auto leaf = c.at(side * (15 + 30 * open), 0);
        c.flat(rect(-15, -30, 30, 60), 0xa79db0, {.line = 0.3, .ink = 0x857b92});
        c.fill(circle(side * 9, -24, 1.3) + circle(side * 9, 24, 1.3), 0xd8d1de);
    }
    // The clip still holds and follows the same outline, so only the inner half of this stroke is
    // seen.
    c.stroke(rect(-29, -29, 58, 58, 6), 0x6d6380, 1.8);
}

// Expects the origin drawSlot leaves behind, and so has to come after it. The shackle is drawn
// before the body, which covers its ends.
void drawPadlock(Canvas& c) {
    const auto place = c.at(iso(17, 21, kSlab));
    c.shadow(1, 0, 8, 3);
    c.tube("M-3-8V-11A3 3 0 0 1 3-11V-8", kSteel, 1.5);
    c.shape(rect(-5.5, -8.5, 11, 8.5, 2), kGold);
    c.fill(circle(0, -5, 1.2) + rect(-0.5, -5, 1, 3), kInk);
}

// Marks a square that reaches the given distance from the middle to each side: 16 makes it 32
// wide. It is drawn on top of the slab, like the slot's own markings.
void drawHighlight(Canvas& c, double reach, Color color) {
    standOnSlot(c);
    const auto top = Iso(c).onTop({0, 0, kSlab});
    c.fill(rect(-reach, -reach, 2 * reach, 2 * reach, 6), color.alpha(0.25));
    for (int corner = 0; corner < 4; ++corner) {
        // One bracket has its corner at the origin. It is moved out to (reach, reach) and only
        // then turned about the middle, so quarter turns put it on all four corners.
        c.tube(Path("M-15 0H-6Q0 0 0-6V-15").moved(reach, reach).rotated(90 * corner), color, 2.6);
    }
}

// Draws the shutters between two heights. The wall planes hang from the upper one, so y = 0 is the
// top and foot the lower edge; whatever is measured from foot rises with the shutter.
void drawShutters(Canvas& c, Iso& s, double from, double to) {
    s.block({0, 0, from}, {62, 62, to - from}, kGold, {.round = 4});
    for (const bool left : {true, false}) {
        const auto wall = left ? s.onLeft({0, 31, to}) : s.onRight({31, 0, to});
        const double foot = to - from;
        // Trims the warning stripes at the sides and hides the medallion once it passes the top.
        // Rolled up to a foot of 9, its centre would lie at -24, wholly outside.
        const auto inside = c.clip(rect(-28, 0, 56, foot));
        // Starts above the band of stripes, which takes up the lowest 8.
        for (double y = foot - 14; y > 0; y -= 7)
            c.stroke(segment({-28, y}, {28, y}), kOrange.dark(0.1).alpha(0.6), 0.7);
        for (double x = -34; x < 30; x += 11)
            c.fill(polygon({{x, foot}, {x + 6, foot - 8}, {x + 11.5, foot - 8}, {x + 5.5, foot}}), kCharcoal);
        if (!left) continue;
        // Shut, the foot is 62 and this lies 29 below the top, at height 33, where drawTower puts
        // its star.
        c.flat(circle(0, foot - 33, 14), kSteel);
        c.flat(circle(0, foot - 33, 11), kNavy, {.line = 0.4});
    }
}

/// `lift` rolls the shutters up from 0 to 1; `work` is the working cycle, or negative at rest.
void drawTower(Canvas& c, double lift, double work) {
    constexpr double kEaves = 62;
    standOnSlot(c);
    // Lifts the origin by the slab's thickness, so that heights in the tower count from the top of
    // the slot.
    c.origin(0, -kSlab);
    Iso s(c);
    // The shutters stop 9 short of the eaves: at lift 1 they run from 53 to 62.
    drawShutters(c, s, lift * (kEaves - 9), kEaves);
    // The star and the board do not travel with the shutters, so they appear only while these are
    // fully down. The exact comparison works because callers pass 0 or 0 / 3.0.
    if (lift == 0) {
        {
            const auto porthole = s.onLeft({0, 31, 33});
            // With eight points, a turn of 45 degrees looks the same as none, so the working cycle
            // closes smoothly.
            c.flat(star(0, 0, 9, 6, 8, 1.2).rotated(work * 45) - circle(0, 0, 2.6), work < 0 ? kSlate : kYellow,
                   {.line = 0.4});
        }
        // Behind the percentage, which the game lays out 35 to 75 points right of the middle.
        const auto board = s.onRight({33, -22, 33});
        c.flat(rect(-23, -10.5, 46, 21, 3), kSteel);
        c.fill(rect(-21.5, -9, 43, 18, 2), 0x2c3350);
    }
    s.block({0, 0, kEaves}, {67, 67, 6}, kRed, {.round = 6});
    s.block({0, 0, kEaves + 6}, {58, 58, 22}, kTeal, {.round = 8, .taper = 0.5});
    s.cylinder({-1.5, 1.5, kEaves + 28}, 11, 7, kGold);
    c.flat(rect(-11, -134, 16, 40, 4), linear({-11, 0}, {5, 0}, {{0, kWhite}, {0.4, kSteel}, {1, kSlate}}));
    c.shape(rect(-18, -135.5, 30, 9, 3), kRed);
    const Point beacon = iso(24, 24, kEaves + 6);
    // The glow goes under the beacon, which is drawn over it next.
    if (work >= 0) c.glow(beacon.x, beacon.y - 4, 14 + 5 * wave(work), kYellow);
    s.dome({24, 24, kEaves + 6}, 4, 9, work < 0 ? kOrange : kYellow);
    // The steam and the swinging hammer belong to the working cycle alone.
    if (work < 0) return;
    steam(c, iso(-24, 30, 4), work, 30, kCream);
    // The canvas turns about the lower end of the handle, so the handle and the head swing as one.
    const auto swing = c.at(-44, -66, 1, -25 + 35 * wave(work));
    c.tube("M0 0V-22", kWood, 2.6);
    c.shape(rect(-9, -28, 17, 8.5, 2), kSlate);
}

}  // namespace

ART(slots) {
    const Sheet sheet("sceneobj1");
    sheet.frame("base_close", kSlotFrame, [](Canvas& c) {
        drawSlot(c, 0);
        drawPadlock(c);
    });
    sheet.frames("base_%02d", 3, kSlotFrame, [](Canvas& c, int, double t) { drawSlot(c, t); });
    sheet.frame("base_open", kSlotFrame, [](Canvas& c) { drawSlot(c, 1); });
    sheet.frames("basepart_%02d", 5, kSlotFrame, [](Canvas& c, int i, double) { drawHighlight(c, 16 + 4 * i, kGold); });
    // Reuses the last highlight, with a reach of 16 + 16 = 32, so the next frame at 30 in yellow
    // makes it pulse.
    sheet.alias("basepart_circulation00", "basepart_04");
    sheet.frame("basepart_circulation01", kSlotFrame, [](Canvas& c) { drawHighlight(c, 30, kYellow); });
    sheet.frame("shadow_machines", {150, 80}, [](Canvas& c) { c.shadow(75, 42, 70, 34, 0.25); });
}

ART(buildTower) {
    const Sheet sheet("sceneobj1");
    // Idle uses work 0, not a negative value, so its beacon is lit. The two frames after it
    // continue the cycle at 1/3 and 2/3.
    sheet.frame("manufacturer_idle", kTowerFrame, [](Canvas& c) { drawTower(c, 0, 0); });
    sheet.frames("manufacturer_%02d", 2, kTowerFrame, [](Canvas& c, int i, double) { drawTower(c, 0, (i + 1) / 3.0); });
    sheet.frames("manufacturer_opening%02d", 4, kTowerFrame,
                 [](Canvas& c, int i, double) { drawTower(c, i / 3.0, -1); });
    // The fills run over the full height of the frame and leave no edge at the top or bottom, so
    // copies can be stacked into a longer pillar.
    sheet.frame(
        "manufacturer_pillar", {24, 16},
        [](Canvas& c) {
            c.fill(rect(1, 0, 22, 16), kSlate.line());
            c.fill(rect(2, 0, 20, 16),
                   linear({2, 0}, {22, 0}, {{0, kSteel}, {0.25, kWhite}, {0.55, kSteel}, {1, kSlate}}));
        },
        Trim::No);
}

}  // namespace art
