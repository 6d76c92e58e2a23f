// The second board, Soup Harbour.
#include <cmath>

#include "art/board/Board.h"

namespace art {
namespace {

// Draws the props, large pieces and small moving flourishes of the harbour board and enters them.
// Each drawing function paints one picture from back to front around the origin, so the order of
// its calls decides what covers what. Things that float begin with floatOnSea, and the moving ones
// also take a swing or a step in time that shifts them from frame to frame.
constexpr Stage kHarbour{1, {3.75, 4.75}};

void drawLighthouse(Canvas& c) {
    Iso s(c);
    c.shadow(4, 1, 32, 13);
    s.cylinder({}, 17, 6, kSlate.light(0.3));
    const Path mill = "M-18-6C-20-22-10-32-11-46-12-54-15-58-14-66H14C15-58 12-54 11-46 10-32 20-22 18-6Q0 4-18-6Z";
    c.shape(mill, kWhite);
    {
        // The clip lasts until the end of this block and keeps the red bands and the shaded right
        // side within the outline of the mill.
        const auto inside = c.clip(mill);
        c.stroke("M-22-29Q0-19 22-29M-22-54Q0-46 22-54", kRed, 11);
        c.fill(rect(7, -70, 20, 80), kShadow.alpha(0.14));
    }
    c.shape("M-8-1.5V-11C-8-18 1-18 1-10V-1Z", kNavy);
    // The heights stack up: this ring runs from 64 to 67, the lantern from 67 to 82, and the dome
    // sits on 82. Changing one height means moving the parts above it.
    s.cylinder({0, 0, 64}, 13, 3, kRed);
    // The glow is painted before the lantern, so that it shines from behind it.
    c.glow(0, -77, 30, kYellow.alpha(0.9));
    s.cylinder({0, 0, 67}, 7.5, 15, kYellow);
    c.stroke("M-4-77V-63M4-77V-63", kOrange.dark(0.3), 1);
    s.dome({0, 0, 82}, 9.5, 13, kRed);
    c.ball(0, -97, 3.2, kSteel);
}

void drawPalm(Canvas& c) {
    c.shadow(4, 0, 22, 8);
    const Path straw = "M0 0-2-34Q-2-42 5-56";
    c.tube(straw, kWhite, 5.5);
    for (int i = 0; i < 5; ++i)
        c.stroke(segment({-2.4 - 0.4 * i, -3.0 - 7.5 * i}, {1.8 - 0.4 * i, -6.0 - 7.5 * i}), kRed, 2);
    const auto crown = c.at(5, -57);
    const Path leaf = "M0 0C8-13 24-10 30 4 20-1 10 3 0 0Z";
    // Three angles give six leaves, since each leaf is drawn again mirrored and a little lighter.
    // The lowest pair comes last and lies in front.
    for (const double degrees : {-52, -12, 24}) {
        const Color green = degrees > 0 ? kMoss.light(0.15) : kGreen;
        c.shape(leaf.rotated(degrees), green);
        c.shape(leaf.rotated(degrees).scaled(-1, 1), green.light(0.1));
    }
    c.ball(-3, 3, 3.6, kRed);
    c.ball(3.5, 4, 3.6, kRed);
}

void drawJamHouse(Canvas& c) {
    constexpr Color kJam{0xb8467e};
    Iso s(c);
    c.shadow(4, 1, 36, 15);
    s.cylinder({}, 19, 36, kJam);
    c.stroke("M-22-26V-2", kWhite.alpha(0.5), 2.5);
    c.shape("M-14 11V-5C-14-15 0-13 0-2V13.5Q-8 13.5-14 11Z", kCream);
    c.fill(circle(-3, 4, 1.2), kBrown);
    c.flat(rect(8, -11, 11, 11, 3), kYellow, {.line = 1.6, .ink = kCream});
    c.stroke("M13.5-11V0M8-5.5H19", kCream, 1);
    c.shape(cloud(0, -35, 30, 14, 14), kSky.light(0.3));
    s.cylinder({0, 0, 37}, 15, 7, kGold, {.top = kSky.light(0.3)});
    // Taking x from a circle of 14 and y from one of 6.5 spaces the dots round a flattened ring.
    // Its centre at -44 is the top of the lid, 37 + 7.
    for (int i = 0; i < 6; ++i) c.fill(ellipse(polar(14, 60 * i).x, -44 + polar(6.5, 60 * i).y, 2.4, 1.3), kWhite);
    c.emoji("🍓", 0, -52, 18, 0.9);
}

void drawButter(Canvas& c) {
    Iso s(c);
    s.shadow(-14, -10, 28, 22);
    // The third block starts at height 10, just on top of the other two, and must be drawn after
    // them.
    for (const Point3 at : {Point3{-7, 0, 0}, {8, 3, 0}, {-2, 0, 10}})
        s.block(at, {13, 15, 10}, kYellow, {.round = 2.5});
}

void drawParasol(Canvas& c) {
    c.shadow(4, 1, 22, 8, 0.25);
    c.tube("M0 0 3-34", kWood, 1.6);
    const auto shade = c.at(3, -33, 1, 8);
    const Path canopy = "M0-13-24 2Q0 11 24 2Z";
    c.shape(canopy, kTeal);
    c.fill("M0-13-15 4.7-6 6.2ZM0-13 6 6.2 15 4.7Z", kCream);
    c.ball(0, -14, 1.8, kGold);
}

void drawBoat(Canvas& c, int, double swing) {
    floatOnSea(c, 27, swing);
    // The tilt is set after floatOnSea, so it rocks the boat without turning what that call has
    // drawn.
    const auto rock = c.at(0, 0, 1, 2 * swing);
    c.tube("M20-16C38-22 36-2 18-4", kWhite, 3);
    c.tube("M0-14V-52", kWood, 1.8);
    c.shape("M-2-50Q-20-38-21-22H-2Z", kCream);
    c.shape("M2-46Q14-36 15-23H2Z", kSky);
    c.flat("M0-58 10-54.5 0-51Z", kRed, {.line = 0.8});
    const Path hull = "M-34-22Q-18-14 0-15T23-19C25-4 16 5 0 5S-22-6-34-22Z";
    c.shape(hull, kWhite, {.shade = 1.3});
    const auto inside = c.clip(hull);
    c.stroke("M-32-16Q-14-8 2-9.5T26-14", kBlue, 3);
    c.fill(circle(-8, -3, 1.8) + circle(1, -2, 1.8) + circle(10, -3.5, 1.8), kBlue);
}

void drawCrouton(Canvas& c, int, double swing) {
    floatOnSea(c, 16, swing);
    Iso(c).block({}, {14, 14, 9}, kWood.light(0.15), {.round = 2.5, .top = kSand});
    c.tube("M0-9V-26", kCream, 1);
    c.flat("M0-27 11-23 0-19Z", kTeal, {.line = 0.8});
}

void drawEgg(Canvas& c) {
    floatOnSea(c, 21, 0);
    c.shape(ellipse(0, -1, 18, 9), kWhite);
    c.shape(ellipse(2, -3, 8.5, 5), kGold, {.line = 0.6, .gloss = 0.6});
}

void drawPeas(Canvas& c) {
    floatOnSea(c, 17, 0);
    c.shape(ellipse(7, -1, 8, 4.4), kOrange.light(0.25));
    c.stroke(ellipse(7, -1.4, 3.6, 1.8), kYellow, 1);
    for (const Point p : {Point{-6, -5}, {-11, -1}, {-3, 1}}) c.ball(p.x, p.y, 3.8, kLime);
}

void drawWhirlpool(Canvas& c) {
    c.origin(0, kSeaDepth);
    Path swirl;
    // The radius grows from 6 to 82.5 while the angle runs to 990 degrees, which is two and three
    // quarter turns. Halving the height afterwards lays the spiral flat on the water.
    for (int i = 0; i <= 90; ++i) swirl.lineTo(polar(6 + i * 0.85, i * 11));
    c.stroke(swirl.scaled(1, 0.5), kCream.alpha(0.85), 4.5);
    c.stroke(swirl.scaled(1, 0.5).moved(0, 3), kGold.alpha(0.5), 2);
}

void drawSpoon(Canvas& c) {
    floatOnSea(c, 28, 0);
    c.shape(capsule({10, -6}, {44, -34}, 2.6, 5), kSteel);
    c.shape(ellipse(0, -1, 20, 10).rotated(-14), kSteel);
    c.fill(ellipse(-1, -2, 15, 6.4).rotated(-14), vertical(-9, 5, kSlate.light(0.2), kWhite));
}

void drawNoodleSerpent(Canvas& c) {
    floatOnSea(c, 44, 0);
    c.tube("M34 0C34-18 16-18 16 1M6 2C6-22-14-22-14 2M-28 0C-24-14-30-22-30-28", kYellow, 7);
    c.shape(ellipse(-34, -31, 10, 7), kYellow);
    c.fill(circle(-35, -33, 1.4), kInk);
    c.stroke("M-42-29Q-38-26-34-28", kInk, 0.9);
}

void drawSteam(Canvas& c, int, double t) {
    // The rise is rounded so that the steam moves by whole units.
    c.origin(0, std::round(-4 - 22 * t));
    // The added 0.06 keeps the first frame from being empty: at t = 0 the opacity is about 0.11.
    // It peaks at 0.6 near t = 0.44 and reaches nothing at 0.94, so t should stay below that.
    c.stroke("M0 0C-6-6 6-10 0-17M8-2C4-6 12-9 8-14", kWhite.alpha(0.6 * std::sin(kPi * (t + 0.06))), 2.6);
}

void drawGull(Canvas& c, int i, double) {
    // Heights of the wing tips, where negative is up. There are four entries, so i must be 0 to 3,
    // and the middle height is used on the way down and again on the way up.
    constexpr double kBeat[] = {-5, -1, 3, -1};
    const Path wing = Path().moveTo({0, 0}).quadTo({-5, -5}, {-11, kBeat[i]}).paired();
    c.stroke(wing, kSlate, 3.6);
    c.stroke(wing, kWhite, 2.2);
}

}  // namespace

ART(harbour) {
    enterProp("pepperLighthouse", drawLighthouse);
    enterProp("strawPalm", drawPalm);
    enterProp("jamHouse", drawJamHouse);
    enterProp("butterCrates", drawButter);
    enterProp("parasol", drawParasol);
    enterProp("gravyBoat", 4, drawBoat);
    enterProp("crouton", 4, drawCrouton);
    enterProp("eggRaft", drawEgg);
    enterProp("peas", drawPeas);

    kHarbour.piece(0, {3.6, 4.8}, drawWhirlpool);
    kHarbour.piece(1, {7.3, 6.4}, drawSpoon);
    kHarbour.piece(2, {4.4, 3.6}, drawNoodleSerpent);
    constexpr Point kSteam[] = {{2, 3}, {3, 1.5}, {5, 6}, {2, 7.5}, {8, 4}, {11, 6}, {5, 11}, {9, 0}, {-3, 5}, {1, 11}};
    constexpr Point kGulls[] = {{-3, -1}, {5, -3}, {10, 0}, {-3, 7}};
    // The count runs on from the steam to the gulls, giving 0 to 9 and then 10 to 13, so that no
    // two flourishes share a number.
    int index = 0;
    for (const Point cell : kSteam) kHarbour.flourish(index++, cell, 8, drawSteam);
    for (const Point cell : kGulls) kHarbour.flourish(index++, cell, 4, drawGull);
}

}  // namespace art
