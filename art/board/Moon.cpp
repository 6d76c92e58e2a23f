// The third board, Cheese Moon.
#include "art/board/Board.h"

namespace art {
namespace {

// Draws the props, large pieces and twinkling stars of the moon board and enters them. Shared
// helpers serve more than one picture: crater makes both the small crater and the fondue lake, and
// heavenlyBody puts a glow behind a glyph for the planets. Moving things get a frame number or a
// swing, and the ring of stars is placed by arithmetic instead of a list.
constexpr Stage kMoon{2, {5, 5}};
constexpr Color kCheese{0xffcb45};
constexpr int kTwinkles = 24;

void drawFlag(Canvas& c, int, double swing) {
    c.shadow(2, 0, 14, 5);
    c.shape(Path()
                .moveTo({0, -46})
                .quadTo({13, -50 + 4 * swing}, {27, -46 - swing})
                .lineTo({27, -29 - swing})
                .quadTo({13, -33 + 4 * swing}, {0, -29})
                .close(),
            kRed);
    c.fill(star(14, -39 + 1.5 * swing, 5.5, 2.5), kCream);
    // The handle follows the cloth and covers its fixed edge.
    c.shape(capsule({0, -1}, {0, -50}, 2.8, 1.8), kSteel);
    c.shape("M-7-66H-4V-57H-1.5V-66H1.5V-57H4V-66H7V-55Q7-48 0-48T-7-55Z", kSteel);
}

void drawSaucer(Canvas& c, int i, double swing) {
    c.shadow(0, 0, 20, 8, 0.22);
    c.fill("M-9-26H9L20 0Q0 12-20 0Z", vertical(-26, 8, kMint.alpha(0.9), kMint.alpha(0.15)));
    // The shadow and the beam are already drawn, so they stay on the ground while the saucer bobs.
    c.origin(0, -32 + 1.5 * swing);
    c.shape(ellipse(0, 0, 28, 9), kWhite);
    for (int n = 0; n < 5; ++n)
        c.fill(circle(-20 + 10 * n, 5.5 - (n - 2) * (n - 2) * 0.9, 1.9), (n + i) % 2 ? kRed : kTeal);
    c.shape(circle(0, -24, 8), kLime);
    c.tube("M-4-31-7-37M4-31 7-37", kLime, 1.2);
    c.fill(circle(-3.2, -25, 1.4).paired(), kInk);
    c.tube("M13-16C24-18 22-5 10-6", kPink, 2.4);
    // The cup comes after the pilot and hides the lower part of its body.
    c.shape("M-15-19Q0-15 15-19C15-4 8 0 0 0S-15-4-15-19Z", kPink, {.gloss = 0.3});
}

void drawMouseDome(Canvas& c) {
    constexpr Color kFur{0xc9c2d6};
    Iso s(c);
    c.shadow(3, 1, 36, 14);
    s.cylinder({}, 21, 6, kSteel, {.top = kTeal});
    c.shape(ellipse(0, -12, 9, 8), kFur);
    c.shape(circle(-10, -33, 6.5).paired(), kFur);
    c.fill(circle(-10, -33, 3.8).paired(), kPink);
    c.shape(ellipse(0, -24, 10.5, 8.5), kFur);
    c.fill(circle(-4, -25, 1.3).paired(), kInk);
    c.fill(circle(0, -21.5, 1.6), kWine);
    c.stroke(Path("M-5-21-13-22M-5-20-12-18").paired(), kInk, 0.5);
    const Path glass = "M-27-7C-29-58 29-58 27-7 20 10-20 10-27-7Z";
    // The glass is painted over the mouse, so that its tint falls on everything inside.
    c.fill(glass, kSky.alpha(0.3));
    c.stroke(glass, kBlue.dark(0.2), 1.2);
    c.stroke("M-21-20Q-19-34-8-39", kWhite.alpha(0.9), 2.6);
    c.ball(0, -48, 3.6, kSteel);
}

void drawRocket(Canvas& c) {
    c.shadow(3, 1, 26, 10);
    Iso(c).cylinder({}, 16, 4, kSlate.light(0.2));
    c.shape(Path("M-9-32C-21-24-22-12-21-2L-8-12Z").paired(), kTeal);
    c.shape("M-12-10V-48C-12-58-6-62-5-72H5C6-62 12-58 12-48V-10Q0-3-12-10Z", kRed, {.shade = 1.2});
    c.shape("M-12-48Q0-43 12-48V-24Q0-18-12-24Z", kCream, {.line = 0.6});
    c.flat(circle(0, -33.5, 5.5), kSky, {.line = 1.8, .ink = kSlate});
    c.shape("M-6-71-2-86H2L6-71Q0-68-6-71Z", kWhite);
    c.shape(capsule({0, -14}, {0, 0}, 2), kTeal);
}

void drawRock(Canvas& c) {
    Iso s(c);
    c.shadow(3, 2, 26, 10);
    s.prism(polygon({{-16, -14}, {16, -8}, {16, 12}, {-16, 12}}, 2), 0, 15, kCheese.mix(kOrange, 0.35),
            {.top = kYellow});
    for (const Box hole : {Box{-19, -7, 3, 3}, {-7, 2, 3.6, 3.6}, {12, 0, 2.6, 3}, {0, -18, 5, 2.4}}) {
        c.fill(ellipse(hole.x, hole.y, hole.w, hole.h), kOrange.dark(0.2));
    }
}

void crater(Canvas& c, double radius, Color filling) {
    c.shadow(2, 3, radius * 1.7, radius * 0.8, 0.2);
    // The wall grows slowly with the radius: 6.2 high for the crater of 16 and 14.6 for the lake
    // of 58.
    const double height = 3 + radius * 0.2;
    Iso(c).cylinder({}, radius, height, kCheese, {.taper = 0.8, .top = kYellow.light(0.3)});
    const Path mouth = ellipse(0, -height, radius * 0.92, radius * 0.44);
    c.fill(mouth, kOrange.dark(0.35));
    const auto inside = c.clip(mouth);
    // The filling is moved down and clipped to the mouth, so a dark strip of the far wall stays in
    // view above it.
    c.fill(mouth.moved(1, radius * 0.16), filling);
}

void drawCrystals(Canvas& c) {
    c.shadow(1, 1, 17, 6);
    // These boxes hold a position, a scale and an angle in degrees. The middle crystal, the one
    // with x = 0, comes last to stand in front and is purple.
    for (const Box b : {Box{-8, 0, 0.7, -24}, {8, 1, 0.62, 26}, {0, 2, 1, 0}}) {
        const auto place = c.at(b.x, b.y, b.w, b.h);
        // Undoes the effect of the scale on the outline, so that small crystals have lines as
        // thick as the large one.
        c.lineWidth /= b.w;
        c.flat("M-4 0-6-18 0-26 6-18 4 0Q0 2-4 0Z", b.x ? kSky : kPurple.light(0.25));
        c.fill("M-4 0-6-18 0-26V1Z", kWhite.alpha(0.45));
    }
}

void drawFondueLake(Canvas& c) {
    crater(c, 58, 0xffa83a);
    for (const Point p : {Point{-24, -10}, {6, -4}, {26, -14}, {-2, -20}}) {
        c.stroke(ellipse(p.x, p.y + 2, 8, 3.4), kYellow.alpha(0.7), 1.1);
        c.ball(p.x, p.y, 3.8, kGold);
    }
}

void heavenlyBody(Canvas& c, const char* glyph, Color halo, double size) {
    c.glow(0, 0, size, halo.alpha(0.55));
    c.emoji(glyph, 0, 0, size);
}

void drawComet(Canvas& c) {
    c.fill("M-4-7 56-26 5 7Z", linear({0, 0}, {56, -26}, {{0, kSky}, {1, kSky.alpha(0)}}));
    c.shape(star(0, 0, 12, 6, 5, 1.5), kYellow);
}

void drawTwinkle(Canvas& c, int i, double) {
    // Grows to 6.5 and shrinks to 1 over eight frames; i must be 0 to 7.
    constexpr double kRadii[] = {1.5, 3, 5, 6.5, 5, 3, 1.5, 1};
    c.glow(0, 0, kRadii[i] * 1.5, kWhite.alpha(0.6));
    c.sparkle(0, 0, kRadii[i]);
}

}  // namespace

ART(moon) {
    enterProp("forkFlag", 4, drawFlag);
    enterProp("saucer", 4, drawSaucer);
    enterProp("mouseDome", drawMouseDome);
    enterProp("bottleRocket", drawRocket);
    enterProp("cheeseRock", drawRock);
    enterProp("crater", [](Canvas& c) { crater(c, 16, kOrange); });
    enterProp("sugarCrystal", drawCrystals);
    enterProp("doughnutPlanet", [](Canvas& c) { heavenlyBody(c, "🍩", kPink, 26); });

    kMoon.piece(0, {5.1, 5.1}, drawFondueLake);
    kMoon.piece(1, {-3, 4}, [](Canvas& c) { heavenlyBody(c, "🪐", kGold, 36); });
    kMoon.piece(2, {12.5, 6}, [](Canvas& c) { heavenlyBody(c, "🌍", kSky, 36); });
    kMoon.piece(3, {5, 12.5}, drawComet);
    // A ring of stars just outside the moon.
    for (int n = 0; n < kTwinkles; ++n) {
        // The whole-number division gives four stars in a row the same place along a side, from -1
        // to 11 in six steps.
        const double along = -1 + 2.4 * (n / 4);
        const double out = n % 2 ? 12.2 + noise(n) : -2.7 - noise(n);
        // Each group of four puts one star on each side of the board. For n = 5, along is 1.4 and
        // out is 12.2 plus noise, and as 5 % 4 is 1 the star goes to x = 1.4.
        kMoon.flourish(n, n % 4 < 2 ? Point{along, out} : Point{out, along}, 8, drawTwinkle);
    }
}

}  // namespace art
