// The kitchen, the office and the sauce yard.
#include "art/parts/People.h"
#include "art/rooms/Decoration.h"

namespace art {
namespace {

// Height of the surface things stand on: the cabinet body takes 28 and the top 4. Items placed at
// this height follow when it changes.
constexpr double kWorktop = 32;

void drawCabinet(Canvas& c, Iso& s, Color color, Color top) {
    s.shadow(-34, -10, 66, 20);
    s.block({}, {68, 21, kWorktop - 4}, color, {.round = 1.5});
    {
        // The braces matter: the face must be given up before the top is drawn in room
        // coordinates.
        const auto front = s.onLeft({0, 10.5, 0});
        c.stroke(rect(-30, -23, 28, 19, 2).paired(), color.dark(0.3), 1);
        c.fill(circle(-6, -16, 1.5).paired(), kGold);
    }
    s.block({0, 0, kWorktop - 4}, {71, 23, 4}, top, {.round = 2});
}

void stove(Canvas& c, Iso& s, const Variant& variant) {
    drawCabinet(c, s, variant.color, kCharcoal.light(0.15));
    {
        const auto front = s.onLeft({0, 10.5, 0});
        // The glowing panes lie inside the doors that drawCabinet has just outlined, so these
        // numbers depend on the door rectangle there.
        c.flat(rect(-26, -19, 17, 11, 2).paired(), vertical(-19, -8, kOrange, kYellow), {.line = 0.7});
    }
    s.cylinder({-17, 0, kWorktop}, 8.5, 14, kSteel, {.top = kOrange});
    c.fill(cloud(-16, -66, 6, 5, 5) + cloud(-11, -76, 4, 3.5, 5), kWhite.alpha(0.8));
    // One picture for each of the three colours that the stove is entered with; add a colour and
    // this list needs another entry.
    drawItem(c, variant.pick({"🍳", "🥘", "🫕"}), {17, 2, kWorktop - 3}, 23);
}

void sink(Canvas& c, Iso& s, const Variant& variant) {
    drawCabinet(c, s, variant.color, kCream);
    {
        const auto top = s.onTop({0, 0, kWorktop});
        c.flat(rect(-29, -6, 30, 14, 4), kSky, {.line = 1, .ink = kSlate});
    }
    c.tube("M-6-43V-55Q-9-61-15-54", kSteel, 2.2);
    c.flat(cloud(-14, -39, 8, 4, 6), kWhite, {.line = 0.3});
    for (int plate = 0; plate < 5; ++plate)
        s.cylinder({20.0 + plate % 2, 0, kWorktop + plate * 3}, 7.5, 2, kWhite, {.line = 0.6});
}

void fridge(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-20, -10, 40, 20);
    s.block({}, {40, 22, 72}, variant.color, {.round = 6});
    drawItem(c, "🧺", {0, 0, 72}, 20);
    // Held to the end of the function, so anything in room coordinates, like the basket on top,
    // has to be drawn before it.
    const auto front = s.onLeft({0, 11, 0});
    c.stroke("M-18-48H17", variant.color.dark(0.4), 1.2);
    c.tube("M11-62V-54M11-42V-28", kSteel, 2);
    c.flat(rect(-11, -40, 11, 13).rotated(-6, {-5, -34}), kWhite, {.line = 0.4});
    c.fill(circle(-6, -40, 2) + heart(-6, -59, 4), kRed);
}

void desk(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-33, -9, 64, 18);
    for (const double x : {-23, 23}) s.block({x, 0, 0}, {19, 18, 22}, variant.color);
    // The pedestals are 22 high and this top adds 4, which is why the items stand at 26.
    s.block({0, 0, 22}, {70, 22, 4}, variant.color, {.round = 2, .top = variant.color.light(0.3)});
    drawItem(c, "📚", {-23, 0, 26}, 18);
    drawItem(c, variant.pick({"🧮", "💻"}), {0, 1, 26}, 18);
    drawItem(c, "☎️", {23, 1, 26}, 16);
}

void labBench(Canvas& c, Iso& s, const Variant&) {
    drawCabinet(c, s, kWhite, kTeal);
    drawItem(c, "⚗️", {-21, 0, kWorktop}, 26);
    drawItem(c, "🧪", {1, 1, kWorktop}, 17);
    drawItem(c, "🔬", {22, 1, kWorktop}, 24);
}

void crates(Canvas& c, Iso& s, const Variant& variant) {
    s.shadow(-22, -10, 42, 19);
    for (const int side : {0, 1}) {
        // The left crate is 24 high and the right one 14. Their centres are 23 apart and each is
        // 21 wide, which leaves a gap of 2.
        const double x = side * 23 - 11.5, height = side ? 14 : 24;
        s.block({x, 0, 0}, {21, 20, height}, kWood.light(0.15), {.top = kBrown});
        {
            const auto front = s.onLeft({x, 10, 0});
            // The gaps between planks start 7 up and repeat every 8: three lines on the tall
            // crate, at 7, 15 and 23, and one on the low crate.
            for (double y = -7; y > -height; y -= 8) c.stroke(segment({-10, y}, {10, y}), kBrown, 0.9);
        }
        // The rear pair comes first so that the front pair overlaps it.
        for (const Point at : {Point{-4, -4}, Point{5, -3}, Point{-4, 5}, Point{5, 5}}) {
            drawItem(c, side ? variant.pick({"🍅", "🍋", "🍆"}) : variant.pick({"🥬", "🍎", "🥕"}),
                     {x + at.x, at.y, height - 1}, 13);
        }
    }
}

void barrel(Canvas& c, Iso&, const Variant& variant) {
    c.shadow(2, 1, 20, 10);
    c.shape("M-13-29Q-19-14-13 1Q0 10 13 1Q19-14 13-29Z", variant.color);
    c.stroke("M-6-24Q-8-10-6 4M5-24Q7-10 5 4", variant.color.dark(0.25), 0.8);
    c.stroke("M-15-21Q0-12 15-21M-15-6Q0 3 15-6", kSlate, 2.4);
    c.flat(ellipse(0, -29, 13, 6), variant.color.light(0.25), {.line = 0.9});
    drawItem(c, variant.pick({"🧀", "🐟", "🍇"}), {0, 0, 28}, 16);
}

/// A waiter on a break; now and then the two of them get up and swap places.
void restingWaiter(Canvas& c, Iso& s, bool back) {
    c.shadow(1, 1, 17, 9, 0.3);
    // Legs, then seat, then waiter, so that the body covers the stool it sits on.
    drawLegs(s, {}, 11, 11, 8, kBrown, 3);
    s.cylinder({0, 0, 7}, 10.5, 4, kRed);
    const auto seated = c.at(0, -3);
    drawPerson(c, lookOf("waiter"), {.back = back, .bob = 4, .nod = 6, .mood = Mood::Blinking});
}

}  // namespace

ART(backOfHouse) {
    for (const bool back : {false, true}) {
        decoration(indoors(), back ? "automatic-service_back" : "automatic-service_face", {},
                   [=](Canvas& c, Iso& s, const Variant&) { restingWaiter(c, s, back); });
    }
    decoration(indoors(), "stove", {{kRed, kCream, kNavy}}, stove);
    decoration(indoors(), "sink", {{kMint, kWood}}, sink);
    decoration(indoors(), "fridge", {{kSky, kPink, kYellow}}, fridge);
    decoration(indoors(), "desk", {{kBrown.light(0.15), kCream}}, desk);
    decoration(indoors(), "lab_bench", {}, labBench);
    // crates does not read the colour; the three equal entries provide the three variants that its
    // fruit lists pick from.
    decoration(indoors(), "crates", {{kWood, kWood, kWood}}, crates);
    decoration(indoors(), "barrel", {{kWood, kBlue, kWine}}, barrel);
}

}  // namespace art
