// The first board, Picnic Meadow.
#include "art/board/Board.h"

namespace art {
namespace {

// Draws the props, large pieces and butterflies of the meadow board and enters them. Each function
// paints its picture from back to front, so later calls cover earlier ones. Flat things are drawn
// within a ground plane that ends with its block, while upright things are placed with iso or in
// plain picture coordinates.
constexpr Stage kMeadow{0, {3.5, 4}};

void drawBroccoli(Canvas& c) {
    c.shadow(3, 0, 26, 10);
    c.shape("M-8 1Q-5-14-8-22L-19-38-11-42-3-30V-44H5V-30L13-42 20-37 8-21Q6-12 9 1Q0 6-8 1Z", 0xc4e383);
    for (const Box b : {Box{0, -62, 19, 14}, {-19, -48, 15, 12}, {19, -47, 15, 12}, {0, -46, 14, 10}}) {
        // The height of -46 marks the front floret, which is drawn last in a lighter green. If
        // that box moves, this test must change with it.
        c.shape(cloud(b.x, b.y, b.w, b.h, 9), b.y == -46 ? 0x58b857 : 0x3fa456);
        for (int i = 0; i < 4; ++i) {
            c.stroke(arc(b.x - 8 + 4.5 * i, b.y - 1 - 4 * (i % 2), 2.2, 190, 330), kLime.alpha(0.8), 1.1);
        }
    }
}

void drawCandyTree(Canvas& c) {
    c.shadow(3, 0, 24, 9);
    c.tube("M0 0V-34", kCream, 6);
    for (int i = 0; i < 4; ++i) c.stroke(segment({-2.4, -3.0 - 7 * i}, {2.4, -6.0 - 7 * i}), kRed, 2);
    // The crown comes after the trunk and hides its upper end.
    c.shape(cloud(0, -48, 25, 18, 10) + cloud(-2, -63, 15, 11, 7), kPink.light(0.15));
    c.stroke("M-16-48Q-6-40 8-47M-8-62Q0-57 9-63M2-37Q12-37 17-44", kWhite.alpha(0.65), 1.6);
}

void drawCottage(Canvas& c) {
    constexpr Color kChina{0xfff6e8};
    c.shadow(4, 1, 44, 16);
    c.tube("M28-44C54-50 54-12 28-14", kTeal, 5);
    c.shape("M-27-12C-46-14-42-36-54-46Q-50-52-43-50C-36-44-38-34-27-34Z", kChina);
    const Path pot = "M-22 4C-42-14-38-46-20-54H20C38-46 42-14 22 4Q0 13-22 4Z";
    c.shape(pot, kChina, {.shade = 1.4});
    {
        // The clip keeps the band and the dots on the pot, and it ends with this block so that the
        // lid and door are drawn whole.
        const auto inside = c.clip(pot);
        c.stroke("M-36-2Q0 14 36-2", kTeal, 7);
        // The dots hang in a curve: the middle one is at -41 and the end ones, three steps away,
        // are 4.5 higher.
        for (int i = 0; i < 7; ++i) c.fill(circle(-27 + 9 * i, -41 - (i - 3) * (i - 3) * 0.5, 1.8), kPink);
    }
    c.shape("M-27-52C-22-76 22-76 27-52Q0-42-27-52Z", kRed, {.gloss = 0.3});
    c.ball(0, -73, 5, kGold);
    c.shape("M-18 5V-16C-18-29 0-28 0-14V8.5Q-10 8.5-18 5Z", kWood);
    c.fill(circle(-4, -6, 1.4), kGold.light(0.3));
    c.flat(circle(17, -22, 7.5), kSky, {.line = 2, .ink = kBrown});
    c.stroke("M10-22H24M17-29V-15", kBrown, 1.2);
    c.shape(cloud(17, -12, 9, 2.6, 7), kGreen, {.line = 0.8});
}

void drawBasket(Canvas& c) {
    Iso s(c);
    s.shadow(-14, -10, 28, 20);
    s.block({}, {24, 17, 15}, kWood, {.round = 5, .taper = 1.15, .top = kBrown});
    c.stroke("M-18-6-3 2 18-8M-17-2-3 6 17-4", kBrown.alpha(0.6), 0.9);
    c.tube("M3-14 14-32", kSand, 6);
    c.ball(-9, -18, 5, kRed);
    c.ball(0, -15, 5, kLime);
    // The handle is drawn last, so that it passes in front of the food.
    c.tube("M-10-10C-12-40 8-42 10-19", kWood, 2.2);
}

void toadstool(Canvas& c, double x, double y, double scale) {
    const auto place = c.at(x, y, scale);
    // Scaling would thin the outline as well. At 0.6 the width is divided by 0.6 first, so both
    // toadstools get equally thick lines.
    c.lineWidth /= scale;
    c.shadow(1, 0, 13, 5);
    c.shape("M-5 0Q-6-8-4-14H4Q6-8 5 0Q0 3-5 0Z", kCream);
    c.shape("M-15-13C-14-32 14-32 15-13Q0-7-15-13Z", kRed);
    c.fill(ellipse(-7, -18, 3, 2.4) + ellipse(2, -23, 2.6, 1.8) + ellipse(7, -15.5, 2.6, 2.2), kCream);
}

void drawFlowers(Canvas& c) {
    c.shadow(0, 2, 22, 8, 0.25);
    c.shape(cloud(0, -4, 18, 8, 9), kGreen);
    constexpr Color kPetals[] = {kPink, kWhite, kYellow, kPurple, kPink};
    for (int i = 0; i < 5; ++i) {
        const Point p{-13.0 + 6.5 * i, i % 2 ? -13.0 : -5.0};
        c.flat(cloud(p.x, p.y, 3.8, 3.6, 5), kPetals[i].light(0.1), {.line = 0.7});
        c.fill(circle(p.x, p.y, 1.5), kOrange);
    }
}

void drawCarrots(Canvas& c) {
    Iso(c).block({}, {32, 32, 2.5}, kBrown, {.round = 7});
    // The height of 2 sets the carrots close to the top of the bed, which is 2.5 high. The back
    // one comes first and the front one last.
    for (const Point p : {iso(-7, -7, 2), iso(7, -7, 2), iso(-7, 7, 2), iso(7, 7, 2)}) {
        const auto place = c.at(p);
        c.lineWidth = 0.8;
        c.shape("M0-5C-9-12-4-16-1-10-2-18 3-18 1.5-10 5-16 9-11 0-5Z", kGreen);
        c.shape("M-4 1C-6-8 6-8 4 1Q0 3-4 1Z", kOrange);
    }
}

void drawDuck(Canvas& c, int, double swing) {
    floatOnSea(c, 15, swing);
    c.shape("M-11-5C-8-12 4-9 8-9L14-14C17 0 8 4 0 4-8 4-13 1-11-5Z", kYellow);
    c.shape(ellipse(-15, -13.5, 4, 2.2), kOrange);
    c.shape(circle(-7, -15, 7), kYellow);
    c.fill(circle(-9, -16.5, 1.1), kInk);
    c.stroke("M-1-4Q3 1 8-4", kGold.dark(0.2), 1.1);
}

void drawLily(Canvas& c) {
    floatOnSea(c, 17, 0);
    // The leaf covers 330 of 360 degrees, which leaves a notch between 40 and 70. It is then
    // squashed to lie on the water.
    c.shape(pie(0, 0, 15, 70, 400).scaled(1, 0.45), kGreen, {.line = 0.9});
    // The outer petals come first and the upright one last, so that it overlaps its neighbours.
    for (const double degrees : {-55, 55, -25, 25, 0}) {
        c.flat(Path("M0 0C-4-3-3-8 0-10 3-8 4-3 0 0Z").rotated(degrees).moved(-1, -1), kPink.light(0.3), {.line = 0.6});
    }
}

void drawPicnic(Canvas& c) {
    constexpr double kHalf = 63, kCheck = 14;
    Iso s(c);
    {
        const auto ground = s.onTop({});
        const Path cloth = rect(-kHalf, -kHalf, 2 * kHalf, 2 * kHalf, 5);
        c.fill(cloth.moved(3, 2), kShadow.alpha(0.2));
        c.flat(cloth, kWhite, {.ink = kWine});
        const auto inside = c.clip(cloth);
        // Bands start at -63, -35, -7, 21 and 49, and the last ends exactly at 63, so opposite
        // edges match. Where two half-clear bands cross, the red is deeper, which makes the check.
        // A new size should keep an odd number of checks across.
        for (double at = -kHalf; at < kHalf; at += 2 * kCheck) {
            c.fill(rect(at, -kHalf, kCheck, 2 * kHalf), kRed.alpha(0.5));
            c.fill(rect(-kHalf, at, 2 * kHalf, kCheck), kRed.alpha(0.5));
        }
    }
    // The dishes are listed by rising x + y, from -54 to 58. That is back to front, so a nearer
    // dish covers a farther one.
    const std::pair<Point, const char*> dishes[] = {
        {{-40, -14}, "🍉"}, {{14, -40}, "🥪"}, {{0, 0}, "🎂"}, {{-18, 40}, "🥐"}, {{42, 16}, "🥧"}};
    for (const auto& [at, dish] : dishes) {
        s.cylinder({at.x, at.y, 0}, 12, 2, kWhite, {.taper = 1.15});
        const Point p = iso(at.x, at.y, 11);
        c.emoji(dish, p.x, p.y, 23, 0.9);
    }
}

void drawJetty(Canvas& c) {
    Iso s(c);
    for (const double y : {-11, 11}) s.cylinder({22, y, -kSeaDepth}, 2.5, 12, kBrown);
    // The planks are 9 apart and 8 wide, which leaves a gap of 1. They start at -3 and are 3
    // thick, so their top is level with the ground. The posts are drawn first and vanish beneath
    // them.
    for (int plank = 0; plank < 6; ++plank) s.block({-22.0 + 9 * plank, 0, -3}, {8, 28, 3}, kWood, {.line = 0.8});
}

void drawReeds(Canvas& c) {
    floatOnSea(c, 13, 0);
    for (const Point tip : {Point{-9, -24}, {8, -27}, {0, -33}}) {
        c.tube(Path().moveTo({tip.x / 2, 0}).quadTo({tip.x / 2, -14}, tip), kGreen, 1.2);
        // The head is a short capsule that leans with its stem: for the tip at -9 its lower end is
        // 1.125 nearer the middle.
        c.shape(capsule(tip, tip + Point{-tip.x / 8, 7}, 2.2), kBrown);
    }
}

void drawButterfly(Canvas& c, int i, Color wings) {
    // A closed loop of eight steps, one for each frame, so i must be 0 to 7.
    constexpr Point kFlight[] = {{0, 0}, {4, -3}, {8, -2}, {9, 2}, {5, 4}, {0, 3}, {-4, 4}, {-4, 1}};
    c.origin(kFlight[i].x, kFlight[i].y - 30);
    // Odd frames halve the width of the wings, which makes them flap.
    c.flat((ellipse(-3.2, -2, 3, 3.2) + ellipse(-2.4, 2.4, 2.2, 2.2)).paired().scaled(i % 2 ? 0.5 : 1, 1), wings,
           {.line = 0.7});
    c.stroke("M0-3V3", kInk, 1.2);
}

}  // namespace

ART(meadow) {
    enterProp("broccoliTree", drawBroccoli);
    enterProp("candyTree", drawCandyTree);
    enterProp("teapotCottage", drawCottage);
    enterProp("picnicBasket", drawBasket);
    enterProp("toadstool", [](Canvas& c) {
        toadstool(c, -5, 0, 1);
        toadstool(c, 13, 6, 0.6);
    });
    enterProp("flowerBed", drawFlowers);
    enterProp("carrotPatch", drawCarrots);
    enterProp("duck", 4, drawDuck);
    enterProp("lilyPad", drawLily);

    kMeadow.piece(0, {2.5, 4.5}, drawPicnic);
    kMeadow.piece(1, {9.9, 6}, drawJetty);
    kMeadow.piece(2, {2, 9.2}, drawReeds);
    constexpr Point kButterflies[] = {{2, 2}, {-1, 3}, {4, -1}, {8, 1}, {7, 6}, {3, 8}, {-1, 7}, {10, 5}};
    constexpr Color kWings[] = {kYellow, kWhite, kSky};
    for (int n = 0; n < 8; ++n) {
        // The lambda keeps its own copy of n, and with it the butterfly's colour, which repeats
        // after three.
        kMeadow.flourish(n, kButterflies[n], 8, [=](Canvas& c, int i, double) { drawButterfly(c, i, kWings[n % 3]); });
    }
}

}  // namespace art
