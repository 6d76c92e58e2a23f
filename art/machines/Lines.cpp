// The front of a service line: its checkout, and the pantry behind it.
#include "art/kit/Art.h"
#include "art/parts/Machines.h"

namespace art {
namespace {

constexpr Size kCheckoutFrame{128, 104};
constexpr Size kPantryFrame{196, 162};
constexpr Color kHouseGreen{0x3fa070};
constexpr Style kFine{.line = 0.6};

// Sets the origin 30 above the frame's foot and lays the shadow at once, so that everything else
// covers it. Both the crate and the counter need this call first.
void standOnCheckout(Canvas& c) {
    c.origin(c.width() / 2, c.height() - 30);
    Iso(c).shadow(-32, -10, 64, 28);
}

/// A scalloped, striped valance on the current wall.
void drawValance(Canvas& c, double left, double width, int stripes, Color first, Color second) {
    const double step = width / stripes;
    for (int i = 0; i < stripes; ++i) {
        // The lobe is one unit wide and is stretched only sideways, so its depth stays the same
        // for any number of stripes. Nine stripes over 62 are each about 6.9 wide, and an odd
        // number puts the first colour at both ends.
        c.flat(Path("M0 0H1V5C1 9.5 0 9.5 0 5Z").scaled(step, 1).moved(left + i * step, 0), i % 2 ? second : first,
               {.line = 0.45});
    }
}

// Stacks the till on the counter, whose top is at 26: the drawer ends at 32, the body at 39, and
// the display starts there. A change to the counter's height has to be carried through these
// numbers.
void drawTill(Canvas& c, Iso& s) {
    s.box({-31, -4, 26}, {17, 17, 6}, kGold.dark(0.1), {.round = 2});
    s.box({-30, -3, 32}, {15, 15, 7}, kRed, {.round = 2, .taper = 0.85});
    s.box({-29, 7, 39}, {13, 3.5, 9}, kGold, {.round = 1});
    // The middle of the display's front: x is halfway from -29 to -16, y is 7 + 3.5, and z is 39
    // plus half of 9.
    const auto display = s.onLeft({-22.5, 10.5, 43.5});
    c.flat(rect(-5, -2.8, 10, 5.6, 1), kMint, {.line = 0.4});
    c.stroke("M-2.5-1V1M0-1V1M2.5-1V1", kMoss, 1);
}

/// The game puts the cashier behind its back edge and the plate on its top, 53 points above the frame's foot.
void drawCounter(Canvas& c) {
    Iso s(c);
    s.box({-31, -10}, {62, 27, 4}, kBrown, {.round = 3});
    s.box({-32, -10, 3}, {64, 28, 19}, kHouseGreen, {.round = 3});
    {
        // The plane sits on the front of the green body, at y = -10 + 28 and z = 3 + 19. Its y
        // runs downwards from there, so the boards and the valance hang from the top edge.
        const auto front = s.onLeft({0, 18, 22});
        for (int x = -24; x <= 24; x += 8) c.stroke(segment({1.0 * x, 0}, {1.0 * x, 18}), kMoss.dark(0.1), 0.6);
        drawValance(c, -31, 62, 9, kRed, kCream);
    }
    s.box({-34, -12, 22}, {68, 32, 4}, kWood, {.round = 4, .top = 0xffeccb});
    drawTill(c, s);
    s.cylinder({25, 12, 26}, 3.6, 1, kCharcoal, {.line = 0.7});
    c.lineWidth = 0.8;
    s.dome({25, 12, 27}, 3, 5.5, kGold);
}

// The wrapped crate that stands in the counter's place until it is built. Boards and braces are
// drawn on planes laid against the faces of the box, which is 26 high.
void drawCrate(Canvas& c) {
    Iso s(c);
    s.box({-33, -11}, {66, 30, 26}, 0xe0ae6c, {.round = 1.5});
    {
        const auto top = s.onTop({0, 4, 26});
        c.stroke("M-32-5H32M-32 5H32", kBrown.alpha(0.5), 0.7);
    }
    {
        const auto side = s.onRight({33, 4, 13});
        c.stroke(rect(-12, -10, 24, 20) + "M-12 10 12-10", kBrown.alpha(0.7), 2);
    }
    // Behind the percentage.
    const auto front = s.onLeft({9, 19, 12.5});
    c.flat(rect(-20.5, -9, 43, 18, 2), 0x4d5e57, {.line = 1.2, .ink = kBrown});
    // These stripes cover -38 to -22 and so stay left of the board, which begins at -20.5.
    for (const double x : {-38, -30})
        c.fill(polygon({{x, 11}, {x + 4, -11}, {x + 8, -11}, {x + 4, 11}}), kRed.alpha(0.85));
}

void drawBuildSign(Canvas& c) {
    c.tube("M-8-28V-44", kWood, 2.4);
    c.shape(circle(-8, -54, 15), kGreen, {.line = 1.4, .gloss = 0.35});
    // The two bars are joined into one path before they are moved, so they share a single fill and
    // outline call.
    c.flat((rect(-8.5, -2.7, 17, 5.4, 2) + rect(-2.7, -8.5, 5.4, 17, 2)).moved(-8, -54), kWhite,
           {.line = 0.7, .ink = kMoss});
}

// Spreads seven puffs in a ring, shrinking them as they go. From t = 0 to 0.75 their distance
// grows from 20 to 39.5 and their size falls from about 17.9 to 5.1; the 1.05 keeps the size above
// zero even at t = 1. The large puff in the middle is there only before 0.4, to hide the change
// from crate to counter.
void drawDust(Canvas& c, double t) {
    Path puffs = t < 0.4 ? circle(0, -20, 16) : Path();
    for (int i = 0; i < 7; ++i) {
        const Point p = polar(20 + 26 * t, i * 51.4);
        const double size = 17 * (1.05 - t);
        // Halving y flattens the ring to the slant of the floor, and the last term lifts the puffs
        // as they spread.
        puffs += cloud(p.x, p.y * 0.5 - 18 - 14 * t, size, size * 0.8, 7);
    }
    c.shape(puffs, kCream);
    c.sparkle(-30, -50, 9 * t, kYellow);
    c.sparkle(34, -34, 7 * t, kYellow);
}

// The cabinet under both the stocked and the covered pantry. Its top ends at 22 + 3 = 25, the
// height from which the callers stack their things.
void drawPantryBase(Canvas& c, Iso& s, Color paint, Color top) {
    s.shadow(-68, -18, 136, 34);
    s.box({-68, -18}, {136, 34, 22}, paint, {.round = 3});
    {
        const auto front = s.onLeft({0, 16, 11});
        for (int door = 0; door < 6; ++door) {
            // Six doors 20 wide, 21.8 apart, run from -64.5 to 64.5 and so are centred on the
            // front.
            c.flat(rect(-64.5 + door * 21.8, -7.5, 20, 15.5, 2), paint.light(0.2),
                   {.line = 0.45, .ink = paint.dark(0.35)});
            // Even doors have the knob on the right and odd ones on the left, so the doors open in
            // pairs.
            c.flat(circle(-54.5 + door * 21.8 + (door % 2 ? -6 : 6), -2, 1.2), kGold, {.line = 0.4});
        }
    }
    s.box({-70, -20, 22}, {140, 38, 3}, kSteel, {.round = 4, .top = top});
}

// The course, from 0 to 2 here, picks the dishes and adds to the pile of plates. The shelf and its
// jars come late because they are drawn over the posts and whatever stands below.
void drawPantry(Canvas& c, int course) {
    constexpr const char* kDishes[] = {"🥖", "🥗", "🍗", "🍰", "🍜", "🍎"};
    Iso s(c);
    drawPantryBase(c, s, kCream.dark(0.04), 0xeaf1f5);
    for (const double x : {-64, 0, 64}) s.rod({x, -15, 26}, {x, -15, 52}, kSteel, 1.8);
    // Three plates at course 0 and five at course 2, each 2.2 above the one before.
    for (int i = 0; i < 3 + course; ++i)
        s.cylinder({-54, 3, 25 + i * 2.2}, 8, 1.5, kWhite, {.taper = 1.1, .line = 0.5});
    for (int i = 0; i < 3; ++i) {
        const double x = -28 + i * 26;
        s.block({x, 3, 25}, {21, 20, 3}, kSlate, {.round = 3, .top = kYellow.light(0.4), .line = 0.7});
        // Steps through every second dish: course 0 takes 0, 2 and 4, course 1 takes 1, 3 and 5,
        // and course 2 takes 2, 4 and, wrapped round, 0.
        c.emoji(kDishes[(2 * i + course) % 6], iso(x, 3).x, iso(x, 3, 33).y, 19, 0.8);
    }
    s.cylinder({53, 2, 25}, 9, 11, kRed);
    s.dome({53, 2, 36}, 9, 7, kRed);
    c.ball(iso(53, 2).x, iso(53, 2, 44).y, 2, kGold);
    s.box({-68, -20, 52}, {136, 11, 2.5}, kHouseGreen, {.round = 2});
    for (int i = 0; i < 9; ++i) {
        constexpr Color kJars[] = {kOrange, kLime, kRed, kGold, kPurple};
        const double x = -60 + i * 15, height = 6 + 4 * noise(i);
        // The jars stand on the shelf, whose top is 52 + 2.5. A lid starts where its own jar ends,
        // so it follows the varying height.
        s.cylinder({x, -14.5, 54.5}, 3, height, kJars[i % 5], {.line = 0.7});
        s.cylinder({x, -14.5, 54.5 + height}, 2.6, 1.6, kCream, {.line = 0.6});
    }
}

void drawCoveredPantry(Canvas& c) {
    constexpr Color kSheet{0xe8e3ec};
    Iso s(c);
    drawPantryBase(c, s, 0x9d93a3, kSheet);
    {
        // Half a point in front of the cabinet top, whose edge is at y = 18, so the sheet hangs
        // over it.
        const auto front = s.onLeft({0, 18.5, 25});
        c.flat("M-68 0H68V10Q56 15 45 10T22 11 0 11-22 10-45 12-68 9Z", kSheet.dark(0.06), kFine);
        c.stroke("M-45 2V9M0 2V8M45 2V8", kSheet.dark(0.25), 0.7);
    }
    for (const Point3 carton : {Point3{-44, -2, 25}, Point3{-22, 0, 25}, Point3{40, -2, 25}}) {
        // Only the carton at -44 is tall. The lid plane below uses the same height, which puts the
        // tape on top of each carton.
        const double height = carton.x < -30 ? 16 : 11;
        s.block(carton, {18, 18, height}, 0xcfac84);
        const auto lid = s.onTop({carton.x, carton.y, 25 + height});
        c.fill(rect(-2, -9, 4, 18), kCream);
    }
}

}  // namespace

ART(checkouts) {
    const Sheet sheet("sceneobj1");
    sheet.frame("serviceplatform", kCheckoutFrame, [](Canvas& c) {
        standOnCheckout(c);
        drawCounter(c);
    });
    // Frames 0 to 3 show the crate and frames 4 to 7 the finished counter behind dust, at t = 0,
    // 0.25, 0.5 and 0.75.
    sheet.frames("serviceplatform_%02d", 8, kCheckoutFrame, [](Canvas& c, int i, double) {
        constexpr int kBurst = 4;
        standOnCheckout(c);
        if (i >= kBurst) {
            drawCounter(c);
            return drawDust(c, (i - kBurst) / 4.0);
        }
        // The crate stands straight in frame 0, then leans 2.5, -2.5 and 2.5 degrees. The shadow
        // is already drawn and does not rattle with it.
        const auto rattle = c.at(0, 0, 1, i == 0 ? 0 : i % 2 ? 2.5 : -2.5);
        drawCrate(c);
        drawBuildSign(c);
    });
    Sheet("sceneobj2", 3).frame("plate", {40, 22}, [](Canvas& c) {
        c.flat(ellipse(20, 12, 17, 7.6), kRed.dark(0.25));
        c.fill(ellipse(20, 10.6, 17, 7.4), kRed.light(0.15));
        c.fill(ellipse(20, 10.8, 14.2, 5.6), kCream);
    });
}

ART(pantries) {
    const Sheet sheet("sceneobj1");
    // Both kinds of pantry use this origin, so one can replace the other without moving.
    const auto stand = [](Canvas& c) { c.origin(c.width() / 2, c.height() - 50); };
    sheet.frames("pantry_%02d", 3, kPantryFrame, [=](Canvas& c, int i, double) {
        stand(c);
        drawPantry(c, i);
    });
    sheet.frame("pantry_unavailable", kPantryFrame, [=](Canvas& c) {
        stand(c);
        drawCoveredPantry(c);
    });
}

}  // namespace art
