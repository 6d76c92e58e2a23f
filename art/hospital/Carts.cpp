/*
 * Draws the hospital's carts and enters them for every level, once as a whole idle picture and
 * once as separate layers for work. A table gives each cart its paint and its drawing functions.
 * Layer flags choose which of them a picture needs, and one routine calls them in a fixed order:
 * wagon, still parts, moving parts behind, moving parts above, finery. The cart's own parts are
 * drawn with the origin raised to the deck, the wagon and the finery with it on the ground. A
 * cart's position in the table also picks its sheets.
 */
#include "art/hospital/Hospital.h"
#include "art/parts/Machines.h"

namespace art {
namespace {

constexpr Size kCartFrame{220, 208};
/// The table's offsetX and offsetY.
constexpr Point kCartFoot{150, -5};
constexpr int kLevels = 5;
constexpr double kDeck = 22;
constexpr Style kFine{.line = 0.6};

/// Its drawings have the middle of the deck as their origin; the patient stands at (8, 10).
struct Cart {
    // This goes into the frames' names, so changing it renames the pictures.
    const char* name;
    Color paint;
    // This one gets no time because it is entered as a single frame; whatever moves belongs in the
    // two below.
    void (*still)(Canvas&, Iso&);
    // This must be set, as it is called without a check.
    void (*behind)(Canvas&, Iso&, double t);
    // This may be null; the cart then gets no work_above frames.
    void (*above)(Canvas&, Iso&, double t);
};

void drawWagon(Canvas& c, Iso& s, Color paint) {
    s.shadow(-34, -46, 70, 92);
    s.rod({-8, 46, 14}, {0, 66, 3}, kBrown, 3);
    s.rod({8, 46, 14}, {0, 66, 3}, kBrown, 3);
    s.block({0, 0, 8}, {70, 94, kDeck - 10}, paint, {.round = 6});
    // The cream board reaches from 19 to 22, so it sinks 1 into the body, which ends at 20, and
    // its top is the deck.
    s.block({0, 0, kDeck - 3}, {73, 97, 3}, kCream, {.round = 7, .top = 0xf5dfb4});
    {
        const auto deck = s.onTop({0, 0, kDeck});
        c.stroke("M-21-46V46M-7-46V46M7-46V46M21-46V46", kWood.alpha(0.4), 0.7);
    }
    const auto side = s.onRight({37, 0, 11});
    clinicBadge(c, 0, -3, 7);
}

void teaShrine(Canvas& c, Iso& s) {
    s.block({-4, -26}, {52, 34, 4}, kWine, {.round = 2});
    // The posts are listed from back to front so that the near ones cover the far ones. They end
    // at 60, inside the slab that starts at 58.
    for (const Point post : {Point{-26, -39}, Point{18, -39}, Point{-26, -13}, Point{18, -13}})
        s.cylinder({post.x, post.y, 4}, 2.4, 56, kRed);
    s.block({-4, -26, 58}, {64, 46, 3}, kGold, {.round = 3});
    s.block({-4, -26, 61}, {62, 44, 16}, kMoss, {.round = 3, .taper = 0.42});
    s.block({-4, -26, 77}, {30, 22, 12}, kMoss.light(0.1), {.round = 2, .taper = 0.12});
    c.ball(iso(-4, -26).x, iso(-4, -26, 92).y, 3.5, kGold);
    s.block({8, 10}, {26, 26, 4}, kPurple, {.round = 8});
    s.cylinder({-20, 32}, 8, 9, kBrown, {.top = kWood});
    // The pot is drawn about its middle: 17 is the stool's height of 9 plus half the pot's height
    // of 8.
    const auto pot = c.at(iso(-20, 32, 17));
    c.tube("M7-4C16-6 15 5 7 4M-7 2-14-5", kWhite, 2);
    c.shape(ellipse(0, 0, 9.5, 8), kWhite);
    c.stroke("M-9 1Q0 5 9 1", kBlue, 2);
    c.ball(0, -9, 2, kBlue);
}

void gongAndSteam(Canvas& c, Iso& s, double t) {
    {
        const auto beam = s.onLeft({-4, -13, 46});
        // The turn is about the point on the beam, so cords and gong swing as one. The block ends
        // it before the steam is drawn.
        const auto swing = c.at(0, 0, 1, 7 * wave(t));
        c.stroke("M-5-2V6M5-2V6", kInk, 0.9);
        c.shape(circle(0, 17, 13), kGold);
        c.stroke(circle(0, 17, 8) + circle(0, 17, 2.5), kOrange, 1.2);
    }
    // The steam starts at the spout's tip, 14 left of the pot's middle and 5 above it. Move it
    // along with the pot in teaShrine.
    steam(c, iso(-20, 32, 22) - Point{14, 0}, t, 26);
}

void birdBath(Canvas& c, Iso& s) {
    s.cylinder({8, 10}, 12, 4, 0xb9b4c4);
    s.cylinder({8, 10, 3}, 16, 7, 0xcfcad8, {.taper = 1.3});
    c.flat(ellipse(-2, -1, 25, 11.5), vertical(-12, 10, kBlue, kSky), kFine);
    c.stroke(ellipse(-2, 0, 15, 6), kWhite.alpha(0.6), 1);
    s.block({-22, 34}, {16, 18, 12}, kYellow.dark(0.1), {.round = 3});
    // The scarecrow turns about a point 34 up this pole and repeats its position, so the two must
    // move together.
    s.rod({-6, -34, 0}, {-6, -34, 40}, kBrown, 3.4);
}

void scarecrow(Canvas& c, Iso&, double t) {
    const auto sway = c.at(iso(-6, -34, 34), 1, 6 * wave(t));
    c.shape(star(-31, -27, 7, 3.5, 7) + star(31, -27, 7, 3.5, 7), kYellow, kFine);
    c.shape("M-28-32H28V-22H12L15 4H-15L-12-22H-28Z", kWhite);
    c.stroke("M0-22V4", kSteel, 1);
    c.stroke("M-7-31Q-8-14 0-18T7-31", kSlate, 1.2);
    clinicBadge(c, 7.5, -8, 3.6);
    c.shape(circle(0, -43, 13), kSand);
    happyFace(c, -1, -43, 12);
    c.shape("M-21-50-9-54 0-70 9-54 21-50Q0-45-21-50Z", kBrown);
}

void pigeons(Canvas& c, Iso&, double t) {
    for (int i = 0; i < 2; ++i) {
        // The second bird is half a cycle behind the first, and its wings use the same offset, so
        // flapping and bobbing stay in step.
        const auto bird = c.at(-32 - 18 * i, -58 + 14 * i + 3 * wave(t + i * 0.5));
        c.flat("M-10-4-15-2.5-10-1Z", kOrange, kFine);
        c.shape("M-11-3C-11-10-3-10-2-3L12-4 9 2C2 9-11 6-11-3Z", 0xaab4d0);
        c.shape(capsule({0, 0}, polar(9, -45 + 35 * wave(t + i * 0.5)), 2.5, 3.6), kSteel, kFine);
        c.fill(circle(-7.5, -4.5, 1), kInk);
    }
}

void laundryVan(Canvas& c, Iso& s) {
    s.block({0, -30}, {64, 30, 54}, kPink.light(0.15), {.round = 7, .top = kCream});
    {
        const auto side = s.onRight({32, -30, 36});
        c.shape(rect(-9, -10, 18, 17, 4), kSky, {.gloss = 0.6});
    }
    {
        const auto front = s.onLeft({-16, -15, 26});
        c.flat(circle(0, 0, 12), kSteel);
        c.shape(circle(0, 0, 9), kSky, {.line = 0.5, .gloss = 0.7});
        gauge(c, 0, -20, 4.5, kGold, 0);
    }
    s.block({-8, -30, 54}, {14, 10, 15}, kOrange, {.round = 1});
    s.cylinder({8, 10}, 10, 3, kSteel);
    s.block({-3, 10, 3}, {6, 26, 30}, kClinic, {.round = 3});
    s.block({9, 10, 3}, {24, 26, 6}, kClinic, {.round = 6});
    s.block({-20, 34}, {15, 18, 10}, kWood, {.round = 4, .taper = 1.2, .top = kWhite});
    c.tube("M24-66Q22-92 0-78", kSteel, 4);
}

void suds(Canvas& c, Iso&, double t) {
    bubbles(c, {52, -64}, t, 44);
}

void hoodDryer(Canvas& c, Iso&, double t) {
    const auto hood = c.at(-2, -50, 1, 3 * wave(t));
    c.shape("M-22 0C-26-38 26-38 22 0Q0 7-22 0Z", kPink, {.gloss = 0.5});
    c.tube("M-22 0Q0 7 22 0", kSteel, 3.4);
    // One lamp is lit at a time: t = 0.3 gives 1, the middle lamp, and from 0.75 on the count
    // wraps round to the first.
    for (int i = 0; i < 3; ++i)
        c.flat(circle(-8 + 8 * i, -7, 2.2), static_cast<int>(t * 4) % 3 == i ? kYellow : kWine, kFine);
    bubbles(c, {-28, 0}, t, 32);
}

void bed(Canvas& c, Iso& s) {
    s.block({-28, 2}, {6, 8, 58}, kWood, {.round = 2});
    c.ball(iso(-28, 2).x, iso(-28, 2, 61).y, 4, kGold);
    s.block({0, -42}, {44, 5, 30}, kBrown, {.round = 2});
    s.block({0, 0}, {42, 80, 7}, kBrown, {.round = 3});
    s.block({0, 0, 7}, {40, 78, 6}, kWhite, {.round = 6});
    s.block({0, -28, 13}, {30, 16, 4}, kSky, {.round = 7});
    s.block({0, 24, 8}, {42, 30, 6}, kClinic, {.round = 5});
    const auto sack = c.at(iso(-27, 38));
    c.shape("M-5-22H5L4-17C14-10 13 3 0 3S-14-10-4-17Z", kCream);
    c.emoji("🌾", 0, -7, 11, 0);
}

void flourDust(Canvas& c, Iso&, double t) {
    // The dust rises from the mouth of the sack in `bed`, 22 above the sack's place at (-27, 38).
    steam(c, iso(-27, 38, 22), t, 20, kCream);
}

void rollingPin(Canvas& c, Iso& s, double t) {
    // Only the pin moves, to and fro about y = 10, where the patient is. The arms keep their upper
    // ends at y = 2 and so swing with it.
    const double y = 10 + 7 * wave(t);
    s.rod({-26, 2, 52}, {-26, y, 33}, kSteel, 2.4);
    s.rod({-30, y, 33}, {-18, y, 33}, kRed, 6);
    s.rod({-13, y, 33}, {15, y, 33}, 0xf0c98c, 17);
    s.rod({20, y, 33}, {30, y, 33}, kRed, 6);
    s.rod({32, 2, 52}, {30, y, 33}, kSteel, 2.4);
    // The near post is drawn here and not in `bed`, so that it covers the end of the pin. It
    // matches the far post there.
    s.block({32, 2}, {6, 8, 58}, kWood, {.round = 2});
    c.ball(iso(32, 2).x, iso(32, 2, 61).y, 4, kGold);
}

void caravan(Canvas& c, Iso& s) {
    s.block({0, -32}, {66, 26, 52}, kCream, {.round = 5});
    s.block({0, -32, 52}, {72, 33, 12}, kPurple, {.round = 8, .taper = 0.7});
    {
        const auto shelves = s.onLeft({10, -19, 28});
        c.flat(rect(-16, -18, 32, 32, 2), kBrown.dark(0.3));
        // i % 6 is the place on the shelf and i / 6 the shelf. Subtracting the height stands the
        // books on a common line: book 8 is the third on the lower shelf, with its foot at 13.
        for (int i = 0; i < 12; ++i) {
            constexpr Color kSpines[] = {kRed, kTeal, kGold, kBlue, kPink};
            const double height = 9 + 4 * noise(i);
            c.fill(rect(-14.5 + i % 6 * 4.9, -2 + i / 6 * 15 - height, 4.3, height, 0.6), kSpines[i % 5]);
        }
        c.stroke("M-16-1.5H16", kWood, 1.6);
    }
    {
        const auto side = s.onRight({33, -32, 32});
        c.shape(circle(0, 0, 7), kSky, {.line = 1.6, .gloss = 0.6});
    }
    s.cylinder({-22, 14}, 6, 2, kBrown);
    s.rod({-22, 14, 2}, {-22, 14, 28}, kBrown, 3);
    s.block({10, -8}, {26, 7, 20}, kWine, {.round = 3});
    s.block({10, 16}, {26, 46, 9}, kWine.light(0.15), {.round = 6});
    const auto seat = s.onTop({10, 16, 9});
    for (const double y : {-12, 0, 12}) c.fill(circle(-5, y, 1.2) + circle(5, y, 1.2), kGold);
}

void owl(Canvas& c, Iso&, double t) {
    // This is the top of the pole that `caravan` puts at (-22, 14); change both together.
    const auto perch = c.at(iso(-22, 14, 28));
    c.tube("M-13 0H13", kBrown, 2.6);
    c.shape(ellipse(0, -13, 12.5, 13), 0xb07a50);
    c.fill(ellipse(1, -10, 7.5, 8.5), kSand);
    c.stroke("M-3-12Q-1-10 1-12 3-10 5-12M-2-7Q1-4 4-7", kBrown, 0.7);
    const auto head = c.at(0, -22, 1, 11 * wave(t));
    c.shape("M-14-20-6-16H6L14-20C18-4 10 3 0 3S-18-4-14-20Z", 0xb07a50);
    c.flat(circle(5.8, -7, 5.2).paired(), kWhite, {.line = 1, .ink = kGold});
    c.fill(circle(-4.5, -6.5, 2.3) + circle(7, -6.5, 2.3), kInk);
    c.flat("M-2-3H2L0 1.5Z", kOrange, kFine);
}

// The order matters, since a cart's index chooses its sheets.
constexpr Cart kCarts[] = {{"teaTent", kRed, teaShrine, gongAndSteam, nullptr},
                           {"birdBath", kGreen, birdBath, scarecrow, pigeons},
                           {"headLaundry", kClinic, laundryVan, suds, hoodDryer},
                           {"bellyRoller", kOrange, bed, flourDust, rollingPin},
                           {"couch", kPurple, caravan, owl, nullptr}};

/// A board with the level's stars on the wagon's front, finer wheels, and from level 4 on lanterns at its corners.
void drawFinery(Canvas& c, Iso& s, int level) {
    constexpr Color kBoards[kLevels] = {kWood, 0x5fb39a, 0x5590d0, 0x8d62c4, 0xd63c4c};
    constexpr Color kMetals[kLevels] = {0xb4a79c, 0xe59a66, 0xe3ebf2, kGold, 0xffd24d};
    // Both tables start with level 1, so `level` must lie between 1 and kLevels.
    const Color metal = kMetals[level - 1];
    {
        const auto front = s.onLeft({0, 49, 13});
        c.flat(rect(-29, -7, 58, 14, 4), kBoards[level - 1], {.line = 1.6, .ink = metal});
        // The stars are centred for any level: level 2 puts them at -5.3 and 5.3, level 5 from
        // -21.2 to 21.2, still within the board. The 2.0 keeps the halves for even levels.
        for (int i = 0; i < level; ++i) c.flat(star((i - (level - 1) / 2.0) * 10.6, 0.4, 5, 2.5), kYellow, kFine);
    }
    {
        const auto side = s.onRight({37, 0, 11});
        for (const double x : {-27, 27}) wheel(c, x, 0, 11.5, metal);
    }
    if (level < 4) return;
    for (const double x : {-34, 34}) {
        // Level 4 gets the lantern at 34 alone, and level 5 gets both.
        if (x < 0 && level < kLevels) continue;
        s.rod({x, 46, kDeck}, {x, 46, kDeck + 12}, metal, 2.2);
        const Point bulb = iso(x, 46, kDeck + 16);
        c.ball(bulb.x, bulb.y, 5, kYellow.light(0.4));
    }
}

// Each value is a bit of its own, so layers can be combined with | and tested with &.
enum Layer { kStill = 1, kBehind = 2, kAbove = 4, kFinery = 8 };

Motion layersOf(const Cart& cart, int level, int layers) {
    // The cart is captured by reference, so it must outlive the Motion. The entries of kCarts do;
    // a temporary Cart would not.
    return [&cart, level, layers](Canvas& c, int, double t) {
        standOnPlace(c, kCartFoot);
        Iso s(c);
        if (layers & kStill) drawWagon(c, s, cart.paint);
        c.origin(0, -kDeck);
        if (layers & kStill) cart.still(c, s);
        if (layers & kBehind) cart.behind(c, s, t);
        if (layers & kAbove && cart.above) cart.above(c, s, t);
        // The finery counts its heights from the ground, as the wagon does, so the shift up to the
        // deck has to be undone first.
        c.origin(0, kDeck);
        if (layers & kFinery) drawFinery(c, s, level);
    };
}

void enterCart(const Sheet& sheet, const Cart& cart, int level) {
    // What moves at work and what tells the level are small layers of their own, so that all five levels share the
    // large picture.
    constexpr int kWorkFrames = 5;
    const auto enter = [&](const char* part, const char* layer, int frames, int layers) {
        // The doubled %% leaves a %d in the finished name for the frame's number, as in
        // "teaTent_work_below_cart2_1_%d".
        sheet.frames(named("%s_%s_cart%d%s_%%d", cart.name, part, level, layer), frames, kCartFrame,
                     layersOf(cart, level, layers));
    };
    enter("idle", "", 1, kStill | kBehind | kAbove | kFinery);
    enter("work_below", "_0", 1, kStill);
    enter("work_below", "_1", kWorkFrames, kBehind);
    enter("work_below", "_2", 1, kFinery);
    if (cart.above) enter("work_above", "", kWorkFrames, kAbove);
}

}  // namespace

ART(carts) {
    int index = 0;
    for (const Cart& cart : kCarts) {
        // The index goes up once per cart, not once per sheet, because the range is evaluated a
        // single time before the loop.
        for (const Sheet& sheet : hospitalSheets(index++)) {
            for (int level = 1; level <= kLevels; ++level) enterCart(sheet, cart, level);
        }
    }
}

}  // namespace art
