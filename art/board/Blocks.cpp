// The cells of the road, and each block's picture for its dialog and for the pack.
#include "art/board/Board.h"
#include "art/parts/People.h"

namespace art {
namespace {

constexpr Size kCellFrame{110, 110};
constexpr double kPlateHeight = 5;

// The pictures are about 64 points across, round the origin.

void passerBy(Canvas& c, const char* look) {
    const auto place = c.at(0, 33, 0.92);
    // enterBlock sets the width afresh before each drawing, so this change does not reach the next
    // picture.
    c.lineWidth *= 0.8;
    drawPerson(c, lookOf(look), {.mood = Mood::Delighted, .leftHand = Point{-20, -34}});
}

void drawPurse(Canvas& c) {
    c.shape("M-9-14-16-27Q-6-23 0-28 6-23 16-27L9-14Z", kWood);
    c.shape("M-9-15C-32 0-32 27-2 27 30 27 32 0 9-15Z", kWood, {.shade = 1.3});
    c.tube("M-10-14Q0-11 10-14", kRed, 3.5);
    coin(c, -2, 8, 25);
    coin(c, 22, 22, 18);
}

void drawCrate(Canvas& c) {
    constexpr Color kSauces[] = {kRed, kGold, kGreen};
    for (int i = 0; i < 3; ++i) {
        // The bottles stand at x -16, 0 and 16 with tilts of -7, 0 and 7, the middle one 4 units
        // higher.
        const auto bottle = c.at(-16 + 16 * i, i == 1 ? -3 : 1, 1, 7 * (i - 1));
        c.shape("M-3.5-19-1.5-28H1.5L3.5-19Z", kWhite);
        c.shape("M-7 14V-8Q-7-14-4-16V-19H4V-16Q7-14 7-8V14Z", kSauces[i]);
        c.fill(rect(-4.5, -7, 9, 9, 2), kCream);
    }
    // Comes after the bottles, which reach down to about 15, so that the crate's front hides their
    // feet.
    c.shape(rect(-27, 7, 54, 21, 3), kWood);
    c.stroke("M-20 8V27M20 8V27M-20 17.5H20", kBrown, 1.3);
}

void bolt(Canvas& c, double x, double scale, Color color) {
    // Moved after the scaling, so x itself is not scaled: the side bolts of all_line_speed_up sit
    // 17 from the middle.
    c.shape(boltShape().scaled(scale * 1.15, scale).moved(x, 0), color);
}

void drawTrend(Canvas& c, bool rising) {
    c.shape(rect(-28, -25, 56, 50, 7), kWhite);
    c.stroke("M-22-12H22M-22 0H22M-22 12H22", kSky, 1);
    // A falling line is the rising one with y negated. The ruled card is already painted by now
    // and is not flipped.
    const auto way = c.stretched(1, rising ? 1 : -1);
    const Color color = rising ? kGreen : kRed;
    c.outlined(c.lineWidth, color.line(), [&] {
        c.stroke("M-20 16-8 1 1 9 14-8", color, 7);
        c.fill(polygon({{23, -20}, {22, 0}, {4, -15}}, 1.5), color);
    });
}

void drawFine(Canvas& c) {
    const auto tilt = c.at(0, 0, 1, -9);
    c.shape("M-20-28H20V28L13 24 7 28 0 24-7 28-13 24-20 28Z", kYellow.light(0.4));
    c.flat(circle(0, -10, 12.5), kRed, {.line = 0.8});
    c.fill(rect(-8, -12.5, 16, 5, 1.5), kWhite);
    c.stroke("M-12 9H12M-12 16H4", kSlate, 2.6);
}

void drawRivalStand(Canvas& c) {
    c.tube("M-20-14V8M20-14V8", kSteel, 2);
    c.shape(rect(-25, 6, 50, 19, 3), kSlate.light(0.2));
    c.shape(circle(-14, 25, 6).paired(), kCharcoal);
    c.fill(circle(-14, 25, 2.2).paired(), kSteel);
    const Path awning = "M-20-29H20L28-15Q22-8 17-15 11-8 5.5-15 0-8-5.5-15-11-8-17-15-22-8-28-15Z";
    c.shape(awning, kPurple);
    c.fill(Path("M-12-29H-4L-5.5-15Q-11-8-17-15Z").paired(), kWhite);
    c.emoji("🌭", 0, 4, 28);
}

void drawTelephone(Canvas& c) {
    c.shape("M-13-8H13C22 2 26 14 26 22Q26 26 21 26H-21Q-26 26-26 22C-26 14-22 2-13-8Z", kRed);
    c.shape(circle(0, 10, 11.5), kCream);
    // Eight holes, 45 degrees apart on a radius of 7.2. The points from polar lie round the
    // origin, so 10 is added to reach the dial's middle.
    for (int i = 0; i < 8; ++i) c.fill(circle(polar(7.2, 45 * i).x, 10 + polar(7.2, 45 * i).y, 1.7), kWine);
    const auto ringing = c.at(0, -16, 1, -10);
    c.shape("M-27 5C-30-14 30-14 27 5Q20 9 13 4V-1H-13V4Q-20 9-27 5Z", kRed, {.gloss = 0.3});
    c.stroke(Path("M-27-9-31-12M-19-13-21-17").paired(), kGold, 2.4);
}

// The key names the frames: mpg_cash gives mpg_cash, mpg_cash_icon and, as it goes into the pack,
// mpg_cash_pack_icon.
struct Block {
    const char* key;
    Color plate;
    bool goesIntoPack;
    // A plain function pointer, to which lambdas without captures convert, so the table can be
    // constexpr. It draws round the origin, and enterBlock sets place, scale and line width
    // beforehand.
    void (*draw)(Canvas&);
};

// Prizes lie on bright plates, the market on violet ones and mishaps on red or dark ones.
constexpr Block kBlocks[] = {
    {"cus", kSky, true, [](Canvas& c) { passerBy(c, "student"); }},
    {"advence_cus", kPink, true, [](Canvas& c) { passerBy(c, "queen"); }},
    {"mpg_cash", 0xffb93b, true, drawPurse},
    {"mpg_oil", kMint, true, [](Canvas& c) { essenceDrop(c, 0, 0, 60); }},
    {"sauce", 0xffa985, true, drawCrate},
    {"line_speed_up", kTeal, true, [](Canvas& c) { bolt(c, 0, 1.45, kYellow); }},
    {"all_line_speed_up", kBlue, true,
     [](Canvas& c) {
         // The small bolts come first, so that the large one overlaps them.
         for (const double x : {-17, 17}) bolt(c, x, 0.95, kOrange);
         bolt(c, 0, 1.45, kYellow);
     }},
    {"stock", kPurple, true, drawBalloon},
    {"stock_up", 0xc0a4ec, false, [](Canvas& c) { drawTrend(c, true); }},
    {"stock_down", 0xc0a4ec, false, [](Canvas& c) { drawTrend(c, false); }},
    {"fine", kRed, false, drawFine},
    {"lose_cus", kRed, false, drawRivalStand},
    {"stop_touring", kCharcoal, false, drawTelephone},
};

/// Leaves the origin on the plate's top.
void drawPlate(Canvas& c, Color color) {
    Iso s(c);
    s.shadow(-21, -21, 42, 42, 0.25);
    s.block({0, 0, -1}, {45, 45, kPlateHeight}, color.mix(kCream, 0.1).dark(0.08), {.round = 8, .top = kWhite});
    // The block starts at -1 and is 5 high, so its top lies at 4. As y grows downwards, that is 1
    // - 5 = -4.
    c.origin(0, 1 - kPlateHeight);
    const auto top = s.onTop({});
    c.fill(rect(-19.5, -19.5, 39, 39, 6), linear({-20, -20}, {20, 20}, {{0, color}, {1, color.light(0.3)}}));
}

void enterBlock(const Block& block) {
    const std::string key = block.key;
    const auto drawAt = [block](Canvas& c, double y, double scale) {
        c.origin(0, y, scale);
        // The scale shrinks lines too, so a part of the width is divided by it to keep small
        // pictures from going thin: at 0.5 the width is 1.5 and comes out as 0.75, at 0.95 it is
        // about 1.07 and comes out as 1.02.
        c.lineWidth = 0.6 + 0.45 / scale;
        block.draw(c);
    };
    enterCentred(boardSheet(), key, kCellFrame, [=](Canvas& c) {
        drawPlate(c, block.plate);
        c.shadow(1, 3, 16, 6.5, 0.3);
        // At half size a picture 64 tall spans 32, and the lift of 11 puts its foot near y 5, by
        // the shadow.
        drawAt(c, -11, 0.5);
    });
    enterCentred(boardSheet(), key + "_icon", {76, 80},
                 [=](Canvas& c) { c.outlined(1.6, kWhite, [&] { drawAt(c, 0, 0.95); }); });
    if (block.goesIntoPack)
        enterCentred(boardSheet(), key + "_pack_icon", {42, 42}, [=](Canvas& c) { drawAt(c, -1, 0.52); });
}

/// A trail of dots between two sides of the cell.
void enterRoad(const char* name, Point from, Point to) {
    enterCentred(boardSheet(), name, kCellFrame, [=](Canvas& c) {
        drawPlate(c, 0xf3e3c6);
        const auto top = Iso(c).onTop({});
        // Opposite sides cancel out, which puts the middle dot at the centre. For a bend from
        // right to down the sum is (1, -1), which moves the dot to (2.5, -2.5), into the curve.
        for (const Point p : {from * 13, (from + to) * 2.5, to * 13}) c.fill(circle(p.x, p.y, 3.2), kWood.alpha(0.7));
    });
}

}  // namespace

void drawBalloon(Canvas& c) {
    // Each later shape covers the start of the one before: the knot covers the string's top, the
    // balloon the knot's tip.
    c.stroke("M0 20C-7 24 6 27-1 32", kInk, 1.3);
    c.shape("M0 14-5 22H5Z", kSky);
    c.shape("M0 17C-12 15-23 4-23-9A23 22 0 0 1 23-9C23 4 12 15 0 17Z", kSky, {.shade = 1.2});
    c.flat(circle(0, -8, 15), kGold, {.line = 1});
    c.stroke(circle(0, -8, 11.8), kYellow.light(0.4), 1.1);
    c.fill(cloudShape().scaled(0.4).moved(0, -8), kWhite);
    c.stroke(arc(0, -9, 19, 195, 245), kWhite, 2.4);
}

ART(blocks) {
    for (const Block& block : kBlocks) enterBlock(block);
    boardSheet().keepApart("advence_cus_icon");

    constexpr Point kDown{1, 0}, kUp{-1, 0}, kLeft{0, 1}, kRight{0, -1};
    enterRoad("road_normal_ver", kUp, kDown);
    enterRoad("road_normal_hor", kRight, kLeft);
    // Each bend is named after a side that its trail does not touch: road_left joins right and
    // down.
    enterRoad("road_left", kRight, kDown);
    enterRoad("road_up", kLeft, kDown);
    enterRoad("road_down", kRight, kUp);
    enterRoad("road_right", kUp, kLeft);
}

}  // namespace art
