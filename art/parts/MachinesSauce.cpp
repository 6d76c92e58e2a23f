/*
 * Draws five sauce machines and the bottle of sauce that belongs to each. sauceMachines maps a
 * name to its drawing function, and drawSauce looks up the same name in kBottles, so the names in
 * the two tables have to agree. Within a drawing, later shapes cover earlier ones, so the order of
 * the calls decides what is in front. The functions keep no state between calls: movement comes
 * from the workshop they are given.
 */
#include "art/parts/Machines.h"

namespace art {
namespace {

constexpr Style kFine{.line = 0.45};

void well(const Workshop& m) {
    constexpr Color kStone{0xb9b4c4};
    Canvas& c = m.c;
    m.s.cylinder({}, 16, 17, kStone);
    c.stroke("M-22-10Q0 9 22-10M-22-4Q0 15 22-4M-12-7V-3M3-5V-.5M16-8V-5M-5 0V5M10-1V4M-17 1V6M2 6V11",
             kStone.dark(0.35), 0.6);
    c.flat(ellipse(0, -17, 17, 8.5), vertical(-25, -9, kNavy, kSky), kFine);
    m.s.block({-15, 0, 16}, {3.5, 3.5, 36}, kWood);
    m.s.rod({-15, 0, 40}, {20, 0, 40}, kBrown, 3);
    // The rope ends 6 above the bucket's base and the bucket is 7 high, so the end stays hidden 1
    // below the rim at every height. This needs the bucket drawn after the rope.
    const double bucket = 21 + 2.5 * wave(m.t);
    m.s.rod({0, 0, 40}, {0, 0, bucket + 6}, kSand, 0.7);
    m.s.cylinder({0, 0, bucket}, 3.6, 7, m.trim, {.taper = 1.25, .top = kSky});
    m.s.block({15, 0, 16}, {3.5, 3.5, 36}, kWood);
    // The crank turns across the axle: its offset goes into y and z while x stays at 20, the
    // axle's end. The grip then runs out to x = 25.
    const Point crank = polar(5, m.t * 360);
    c.tube(polyline({iso(20, 0, 40), iso(20, crank.x, 40 + crank.y), iso(25, crank.x, 40 + crank.y)}), m.trim, 1.6);
    m.s.face({{19, -12, 53}, {19, 0, 67}, {19, 12, 53}}, kWood.dark(0.25));
    m.s.face({{-20, 0, 68}, {20, 0, 68}, {20, 13, 53}, {-20, 13, 53}}, kBlue);
    // Both lines follow the roof's slope from y 0, z 68 down to y 13, z 53. A row of 0.33 gives y
    // 4.29 and z 63.05.
    for (const double row : {0.33, 0.66})
        c.stroke(segment(iso(-20, 13 * row, 68 - 15 * row), iso(20, 13 * row, 68 - 15 * row)), kNavy, 0.6);
    m.s.rod({-20, 0, 68}, {20, 0, 68}, m.trim, 1.8);
    m.serve({9, 20});
}

void dragon(const Workshop& m) {
    Canvas& c = m.c;
    m.s.cylinder({3, -5}, 14, 5, kGold.dark(0.1), {.top = kWine});
    c.tube("M16-12C36-8 36-22 32-32", kRed, 5);
    c.shape("M27-31 31-42 38-32Z", kGold);
    c.shape(Path("M14-32Q20-56 36-54 32-48 34-43 28-44 28-38 22-39 20-30Z").rotated(8 * wave(m.t), {14, -32}), kOrange);
    c.shape(ellipse(8, -21, 15, 17), kRed);
    c.shape(ellipse(3, -19, 8.5, 12.5), kYellow, kFine);
    c.stroke("M-4-24H10M-5-19H11M-4-14H10", kOrange, 0.6);
    c.shape(ellipse(-2, -5, 5.5, 3.5) + ellipse(16, -3.5, 6, 3.8), kRed);
    c.shape(capsule({16, -28}, {10, -21}, 3), kRed);
    {
        // The head's wave runs 0.25 ahead of the one in the orange shape above, so the two do not
        // move in step. The shift lasts until the block closes.
        const auto sneeze = c.at(4, -38, 1, -7 * wave(m.t + 0.25));
        c.shape("M-5-20-4-31 2-22ZM6-21 12-31 13-18Z", m.trim);
        c.shape(ellipse(1, -10, 14, 12.5) + ellipse(-12, -5, 10, 7), kRed);
        c.fill(circle(-18, -8, 1) + circle(-13, -8.5, 1), kWine.dark(0.5));
        c.stroke("M-17-2Q-8 1-3-3", kInk, 0.8);
        c.flat(ellipse(-1, -13, 3.6, 4.2), kWhite, kFine);
        c.fill(circle(-2, -12.5, 2.1), kInk);
        c.fill(ellipse(5, -5, 3, 1.8), kPink);
    }
    {
        const auto breath = c.at(-20, -40, 1, 200);
        flame(c, {}, 14, m.t);
    }
    m.serve({-8, 17});
    c.shape("M-34-28H-16L-23.5-18V-12H-26.5V-18Z", m.trim);
    c.flat(ellipse(-25, -28, 9, 2.6), kWine, kFine);
}

void brick(const Workshop& m, Point3 base, int studsX, Color color) {
    m.s.block(base, {studsX * 9.0, 18, 9}, color, {.round = 1});
    for (int i = 0; i < 2 * studsX; ++i) {
        // The studs form two rows: i % studsX is the column and i / studsX, a whole-number
        // division, the row. With 4 studs, i = 5 is column 1 of row 1, at x -4.5 and y 4.5.
        // Dividing by 2.0 matters, since 3 / 2 would put the rows half a stud off centre.
        m.s.cylinder({base.x + (i % studsX - (studsX - 1) / 2.0) * 9, base.y + (i / studsX - 0.5) * 9, base.z + 9}, 2.5,
                     2, color, {.line = 0.4});
    }
}

void toyMould(const Workshop& m) {
    Canvas& c = m.c;
    brick(m, {0, -4}, 4, kBlue);
    // The narrow bricks cover x -18 to 0, which leaves the right half open for the press. Each
    // layer starts 9 higher and hides the studs under it.
    brick(m, {-9, -4, 9}, 2, kGreen);
    m.s.cylinder({9, -4, 11}, 6, 4, 0x8a5236);
    brick(m, {-9, -4, 18}, 2, kGold);
    // Plate and stem use the same wave, and the stem starts at 23, the plate's top, so they move
    // as one.
    m.s.cylinder({9, -4, 20 + 3 * wave(m.t)}, 6, 3, m.trim);
    m.s.cylinder({9, -4, 23 + 3 * wave(m.t)}, 2, 14, kSteel);
    brick(m, {-9, -4, 27}, 2, kWhite);
    brick(m, {0, -4, 36}, 4, kRed);
    {
        const auto duck = c.at(4, -55 - wave(m.t), 1, 6 * wave(m.t));
        c.shape("M-11-1C-11-9 2-8 7-6L13-10C17 10-11 11-11-1Z", kYellow);
        c.shape(ellipse(-13, -10.5, 4.4, 2.2), kOrange);
        c.shape(circle(-5, -13, 7), kYellow);
        c.fill(circle(-7.5, -14.5, 1.2), kInk);
        c.stroke("M-1-2Q3 4 8-2", kOrange, 0.8);
    }
    m.serve({4, 17});
}

void barrel(const Workshop& m) {
    Canvas& c = m.c;
    m.s.cylinder({}, 14, 4, kBrown);
    // Width grows as height shrinks: a wave of 1 gives 1.02 by 0.98.
    const auto heave = c.stretched(1 + 0.02 * wave(m.t), 1 - 0.02 * wave(m.t));
    c.shape("M-17-50H17C25-36 25-18 17-4Q0 5-17-4C-25-18-25-36-17-50Z", 0xc08048);
    c.stroke("M-9-48Q-15-24-9-1M9-48Q15-24 9-1M0-46V0", kBrown.alpha(0.6), 0.6);
    c.tube("M-20.5-42Q0-33 20.5-42M-20.5-12Q0-2 20.5-12", m.trim, 2.6);
    c.fill(circle(-9, -26, 4.6) + circle(3, -26, 4.6), kCream);
    happyFace(c, -3, -26, 14);
    c.stroke(circle(-9, -26, 4.6) + circle(3, -26, 4.6), kInk, 0.8);
    m.s.cylinder({0, 0, 48}, 11, 7, kCharcoal);
    m.s.block({0, 0, 56}, {29, 29, 1.6}, kCharcoal);
    const Point tassel{23 + 2 * wave(m.t), -44};
    c.tube(polyline({{0, -58}, {22, -55}, tassel}), kGold, 0.8);
    c.shape(capsule(tassel, tassel + Point{0, 4}, 1.3, 2.2), kGold, kFine);
    bubbles(c, {-27, -42}, m.t, 22);
    m.serve({6, 21});
}

void windmill(const Workshop& m) {
    Canvas& c = m.c;
    m.s.cylinder({2, -3}, 15, 5, 0xb9b4c4);
    m.s.cylinder({2, -3, 5}, 13.5, 42, kWhite, {.taper = 0.66});
    c.shape("M0 4V-7C0-14 10-14 10-7V4Z", kBlue);
    c.shape(circle(10, -29, 2.8), kSky, kFine);
    m.s.dome({2, -3, 47}, 10, 17, kSky.dark(0.15));
    {
        const auto hub = m.s.onLeft({2, 10, 52});
        for (int i = 0; i < 4; ++i) {
            // The sails stand 90 degrees apart, from 25 degrees on: i = 1 at t = 0.5 gives 160.
            const auto sail = c.at(0, 0, 1, (i + m.t) * 90 + 25);
            c.flat(rect(7, 0, 21, 8.5, 1), m.level >= 3 && i % 2 ? kPink : kCream);
            c.stroke("M14 0V8.5M21 0V8.5M7 4.2H28", kWood, 0.5);
            c.tube("M0 0H29", kWood, 1.3);
        }
        c.ball(0, 0, 3.2, m.trim);
    }
    m.serve({-1, 19});
}

// One row for each machine; drawSauce finds it by comparing the machine's name.
struct Bottle {
    const char* machine;
    const char* outline;
    Color color;
    const char* emblem;
    double neck;  ///< Half its width.
};
constexpr Bottle kBottles[] = {
    {"well", "M-4-14H4V-8Q10-5 10 1V15Q10 19 6 19H-6Q-10 19-10 15V1Q-10-5-4-8Z", 0x58b4f0, "💧", 4},
    {"dragon", "M-9-13H9V-9Q13-8 13-3V14Q13 19 8 19H-8Q-13 19-13 14V-3Q-13-8-9-9Z", kRed, "🌶️", 9},
    {"toyMould", "M-5-14H5L10-8Q8 4 10 15 10 19 6 19H-6Q-10 19-10 15-8 4-10-8Z", 0x96583a, "🍫", 5},
    {"barrel", "M-7-13H7V-9C19-4 17 14 8 19H-8C-17 14-19-4-7-9Z", kPurple, "🎓", 7},
    {"windmill", "M-7-13H7V-9A14.5 14.5 0 0 1 7 18.5H-7A14.5 14.5 0 0 1-7-9Z", 0xb5e6ee, "☁️", 7}};

}  // namespace

const std::map<std::string, Machine>& sauceMachines() {
    static const std::map<std::string, Machine> machines = {
        {"well", well}, {"dragon", dragon}, {"toyMould", toyMould}, {"barrel", barrel}, {"windmill", windmill}};
    return machines;
}

// Expects a level from 1 to 5, as it indexes kLids with level - 1. A name that is in no row draws
// nothing.
void drawSauce(Canvas& c, const std::string& machine, int level) {
    constexpr Color kLids[] = {kWood, kGreen, kSteel, kGold, kGold};
    for (const Bottle& bottle : kBottles) {
        if (bottle.machine != machine) continue;
        const Color lid = kLids[level - 1];
        c.shape(bottle.outline, bottle.color);
        c.stroke("M-7.5-3V2", kWhite.alpha(0.6), 1.6);
        c.flat(level >= 3 ? star(0, 7, 9, 7.6, 12, 0.5) : circle(0, 7, 7.5), bottle.color.light(level >= 4 ? 0.6 : 0.8),
               {.line = 0.8, .ink = lid.dark(0.2)});
        c.emoji(bottle.emblem, 0, 7, 10.5, 0.4);
        // Level 5 swaps the lid for a crown of fixed width. Otherwise the lid reaches 1 past the
        // neck on both sides: a neck of 4 gives a lid 10 wide.
        c.shape(level == 5 ? Path("M-6-12-8-20-3.5-16.5 0-21 3.5-16.5 8-20 6-12Z")
                           : rect(-bottle.neck - 1, -18, 2 * bottle.neck + 2, 6, 2),
                lid);
        if (level >= 4) c.flat(Path("M0-9 7-12V-5Z").paired(), kPink, {.line = 0.7});
        if (level == 5) c.sparkle(13, -10, 5, kYellow);
    }
}

}  // namespace art
