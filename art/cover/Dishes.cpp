// The dishes that bob along the foot of the cover, each on a plate on a cloud. A dish stands on the origin.
#include "art/cover/Cover.h"
#include "art/parts/Machines.h"

namespace art {
namespace {

constexpr Color kCrust{0xeea24a};
constexpr Color kChocolate{0x7d4530};

// The layers go down from the bottom bun to the top one, each covering the upper edge of the one
// before, so their order is the order of the stack.
void burger(Canvas& c) {
    c.shape(rect(-36, -14, 72, 16, 8), kCrust);
    c.shape(rect(-39, -26, 78, 14, 7), kChocolate);
    c.shape(polygon({{-38, -29}, {38, -29}, {26, -22}, {14, -13}, {-4, -23}, {-26, -18}}, 2), kGold, {.line = 1.4});
    c.shape(rect(-35, -35, 70, 8, 4), kRed);
    c.shape(cloud(0, -38, 41, 6, 14), kLime);
    c.shape("M-38-45C-38-84 38-84 38-45Q38-40 30-40H-30Q-38-40-38-45Z", kCrust);
    for (const Point p : {Point{-20, -62}, {-6, -68}, {10, -67}, {23, -60}})
        c.fill(ellipse(p.x, p.y, 2.8, 1.5), kCream);
    happyFace(c, 0, -53, 20);
}

void noodles(Canvas& c) {
    c.tube("M4-52 44-88M10-48 52-78", kWood, 3);
    c.shape(ellipse(0, -44, 42, 12), kCream);
    c.shape(cloud(0, -50, 33, 13, 9), kYellow);
    c.stroke("M-22-47Q-14-60-4-48M-8-54Q2-66 10-52", kCrust, 2);
    c.shape(ellipse(20, -51, 11, 9), kWhite, {.line = 1.4});
    c.fill(circle(20, -51, 5), kOrange);
    c.shape(circle(-24, -50, 7), kPink, {.line = 1.4});
    c.shape(rect(-16, -6, 32, 8, 3), kWine);
    // The bowl comes after the broth and toppings because its front rim has to hide their lower
    // parts. It also covers the top of the foot drawn just before it.
    c.shape("M-43-44Q0-30 43-44C43 10-43 10-43-44Z", kRed);
    happyFace(c, 0, -23, 20);
}

void cake(Canvas& c) {
    c.shape(rect(-36, -48, 72, 50, 9), kSand.light(0.2));
    c.fill(rect(-36, -10, 72, 5), kPink);
    // The icing's hem runs from right to left in half circles of radius 6.5, each 13 wide, so six
    // of them span the 78 from 39 to -39. The sweep flag 1 makes a drip and 0 a gap; the last drip
    // hangs 4 lower.
    c.shape(
        "M-39-46Q-39-58-26-58H26Q39-58 39-46V-38A6.5 6.5 0 0 1 26-38 6.5 6.5 0 0 0 13-38 6.5 6.5 0 0 1 0-38 6.5 6.5 0 "
        "0 0-13-38 6.5 6.5 0 0 1-26-38V-34A6.5 6.5 0 0 1-39-34Z",
        kPink, {.gloss = 0.4});
    for (const double x : {-23, 23}) c.shape(cloud(x, -61, 9, 6, 6), kWhite, {.line = 1.4});
    c.shape("M0-84C12-80 16-56 0-56S-12-80 0-84Z", kRed, {.gloss = 0.5});
    happyFace(c, 0, -22, 19);
}

void sundae(Canvas& c) {
    c.tube("M16-62 34-92", kCrust, 6);
    c.shape(circle(0, -68, 18), kCream);
    c.shape(circle(-17, -50, 18), kPink);
    c.shape(circle(17, -50, 18), kMint);
    c.ball(0, -90, 6.5, kRed);
    c.shape("M-6-14H6L8-5 20 1H-20L-8-5Z", kSky);
    // The cup's straight rim at -44 cuts across the two lower scoops, which reach down to -32, so
    // they seem to sit inside it. Draw it after them.
    c.shape("M-38-44H38C38 0-38 0-38-44Z", kSky);
    happyFace(c, 0, -31, 19);
}

void pizza(Canvas& c) {
    const auto leaning = c.at(0, 0, 1, 10);
    c.shape(polygon({{-36, -70}, {36, -70}, {0, 6}}, 5), kYellow.mix(kGold, 0.5));
    c.tube("M-36-70Q0-88 36-70", kCrust, 13);
    for (const Point p : {Point{-17, -60}, {14, -62}, {0, -19}}) c.shape(circle(p.x, p.y, 6.5), kRed, {.line = 1});
    happyFace(c, 0, -43, 18);
}

void sushi(Canvas& c) {
    c.shape(cloud(0, -20, 39, 21, 14), kWhite);
    c.shape("M-46-32C-44-68 44-68 46-32Q44-26 36-31 0-44-36-31-44-26-46-32Z", 0xff8a5c);
    c.stroke("M-28-50-22-40M-10-55-4-43M9-55 14-43M26-50 30-39", kCream, 2.6);
    happyFace(c, 0, -20, 20);
}

void pudding(Canvas& c) {
    c.shape("M-26-52H26L38-6C38 6-38 6-38-6Z", kYellow);
    c.shape("M-26-54C-26-64 26-64 26-54L29-42Q22-34 16-42 8-32 0-42-8-35-15-42-24-33-29-42Z", kChocolate.light(0.1),
            {.gloss = 0.4});
    c.shape(cloud(0, -63, 13, 7, 7), kWhite, {.line = 1.4});
    c.ball(0, -76, 7, kRed);
    happyFace(c, 0, -21, 20);
}

}  // namespace

ART(dishes) {
    // A dish's place in this table is the number in its picture's name: burger is 0 and pudding 6.
    // A new dish belongs at the end, or the others change numbers. The lambda has no captures, so
    // the table must be static to be indexed in there.
    static constexpr void (*kDishes[])(Canvas&) = {burger, noodles, cake, sundae, pizza, sushi, pudding};
    // The origins run from 80 to 260 in a picture 340 wide, which leaves 80 on either side for a
    // cloud of about 68. An eighth dish at 290 would need a wider picture.
    Sheet("Cover").frames("cover/cuisine_%d", std::size(kDishes), {340, 150}, [](Canvas& c, int i, double) {
        // The cover drops dishes in tight groups; each one's own place in its picture spreads them out.
        c.origin(80 + 30 * i, 104, 0.74);
        c.lineWidth = 2.2;
        puff(c, 0, 18, 92);
        c.shape(ellipse(0, 0, 56, 13), kWhite, {.shade = 0.6, .ink = kNavy});
        c.shadow(0, 0, 46, 8, 0.25);
        kDishes[i](c);
    });
}

}  // namespace art
