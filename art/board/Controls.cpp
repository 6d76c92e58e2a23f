// The board game's buttons and bars.
#include "art/board/Board.h"

namespace art {
namespace {

constexpr double kPress = 1.5;

/// Draws a raised key round the origin, and leaves the origin on the middle of its face.
void raisedKey(Canvas& c, Size size, double radius, Color face, bool pressed) {
    constexpr double kDepth = 3.5;
    // For a 42 by 34 key the face is 39 by 27.5 and starts at y -15.5, or at -14 when pressed. The
    // side below loses the same 1.5, so its foot stays at 15.5 in both pictures.
    const double sunk = pressed ? kPress : 0, w = size.w - 3, h = size.h - 3 - kDepth, top = 1.5 - size.h / 2 + sunk;
    if (pressed) face = face.dark(0.12);
    c.flat(rect(-w / 2, top, w, h + kDepth - sunk, radius), face.dark(0.35));
    c.fill(rect(-w / 2, top, w, h, radius), vertical(top, top + h, face.light(0.6), face.light(0.1)));
    c.fill(rect(1 - w / 2, top + 1.4, w - 2, h - 2.2, radius - 1), vertical(top, top + h, face.light(0.2), face));
    c.stroke(arc(radius - w / 2, top + radius, radius - 3, 205, 250), kWhite.alpha(0.8), 1.4);
    // The sign is drawn from here and so sinks with the face: y is -1.75 when raised and -0.25
    // when pressed.
    c.origin(0, top + h / 2);
}

void enterKey(const std::string& name, const char* pressedSuffix, Size size, double radius, Color face,
              const Drawing& sign = {}) {
    for (const bool pressed : {false, true}) {
        enterCentred(panelSheet(), pressed ? name + pressedSuffix : name, size, [=](Canvas& c) {
            raisedKey(c, size, radius, face, pressed);
            // The plain coloured keys pass no sign, which leaves an empty Drawing that must not be
            // called.
            if (sign) sign(c);
        });
    }
}

Drawing creamSign(const Path& path, Color key) {
    return [=](Canvas& c) { c.flat(path, kCream, {.line = 0.9, .ink = key.line()}); };
}

void drawRucksack(Canvas& c) {
    c.tube("M-7-19C-7-28 7-28 7-19", kBrown, 2.6);
    c.shape(rect(-24, 1, 48, 17, 5), kWood.dark(0.15));
    c.shape(rect(-19, -20, 38, 43, 11), kWood);
    c.shape(rect(-11, 7, 22, 12, 4), kWood.light(0.25), {.line = 0.9});
    c.shape("M-19-9Q-19-20-8-20H8Q19-20 19-9C19 6-19 6-19-9Z", kRed);
    c.shape(rect(-3.5, -3, 7, 9, 2), kGold, {.line = 0.9});
}

void drawHome(Canvas& c) {
    // creamSign only builds a Drawing. The trailing (c) runs it at once, before the door is
    // painted on top.
    creamSign(polygon({{0, -12}, {14, 0}, {9, 0}, {9, 10}, {-9, 10}, {-9, 0}, {-14, 0}}, 1.2), kRed)(c);
    c.fill(rect(-3, 2, 6, 8, 1.5), kRed.dark(0.3));
}

constexpr Size kGoldDiceFrame{46, 46};
constexpr double kGoldDiceRadius = 19;

void drawGoldDice(Canvas& c, int i, double) {
    c.flat(circle(0, 0, kGoldDiceRadius), kCream, {.ink = kDeepViolet});
    c.fill(circle(0, 0, kGoldDiceRadius - 2), radial({}, 18, kPink, kViolet));
    c.lineWidth = 0.9;
    // One tilt for each picture, so the list must be as long as the count of 11 given in
    // ART(buttons). The die rocks in pictures 1 to 5 and rests from 6 to 10.
    constexpr double kWobble[] = {0, 8, 0, -8, 0, 8, 0, 0, 0, 0, 0};
    drawDie(c, 19, {.face = 6, .pitch = 22, .yaw = -25, .roll = kWobble[i]}, kGold);
    // The sparkle changes sides with the sign of the tilt, at x 11.2 or -11.2, and is left out
    // when the die is level.
    if (kWobble[i] != 0) c.sparkle(kWobble[i] * 1.4, -12, 6);
    c.shape(rect(5, 9, 15, 11, 3.5), kGreen);
    c.fill(polygon({{10.5, 11.5}, {15.8, 14.5}, {10.5, 17.5}}, 0.5), kWhite);
}

/// The game stretches it along x from (37, 15) in the bar, and takes its height from the frame.
void enterHealthLevel(int level, Color color, const char* mouth) {
    panelSheet().frame(
        named("MPGProgressBar%d", level), {37, 22},
        [=](Canvas& c) {
            // The bar takes 10.5 of the frame's 22 units. Trim::No keeps the empty rest, since the
            // game reads the height from the frame.
            c.fill(rect(0, 0, 37, 10.5, 5), vertical(0, 10, color.light(0.2), color.dark(0.15)));
            c.stroke("M5 2.4H32", kWhite.alpha(0.45), 1.4);
        },
        Trim::No);
    panelSheet().frame(named("MPGProgressBarIconL%d", level), {40, 40}, [=](Canvas& c) {
        c.origin(19, 21);
        // Each level mixes in 0.22 more slate, so the heart goes from pure red to 0.44 slate at
        // level 2.
        c.shape(heart(0, 0, 16), kRed.mix(kSlate, 0.22 * level), {.gloss = 0.35});
        c.fill(ellipse(-5, -2, 1.5, 2).paired(), kInk);
        c.stroke(mouth, kInk, 1.3);
        if (level > 0) c.flat("M13-12Q8-4 13-4T13-12Z", kSky, {.line = 0.7});
    });
}

void drawTrough(Canvas& c, Box box) {
    c.flat(rect(box.x, box.y, box.w, box.h, box.h / 2), kCream, {.line = 1.1, .ink = kDeepViolet});
    // The inset of 2 is taken off the radius too, which keeps the rim even round the ends: 9 and 7
    // for a height of 18.
    c.fill(rect(box.x + 2, box.y + 2, box.w - 4, box.h - 4, box.h / 2 - 2), kDeepViolet);
}

}  // namespace

ART(buttons) {
    constexpr Size kKey{42, 34};
    enterKey("MPGGreenBtn", "Down", kKey, 9, kGreen);
    enterKey("MPGOrangeBtn", "Down", kKey, 9, kOrange);
    enterKey("MPGPurpalBtn", "Down", kKey, 9, 0xc562d6);
    enterKey("MPGCloseBtn", "Down", {27, 29}, 11, kRed, creamSign(crossShape().scaled(0.32), kRed));
    enterKey("MPGExitBtn", "Down", {42, 44}, 11, kRed, drawHome);

    // The bar is centred on (0, -6), and turning a copy about that same point gives the upright of
    // the plus.
    const Path minus = rect(-6, -7.8, 12, 3.6, 1.4);
    enterKey("MPG_plus_btn", "_down", {36, 34}, 8, kGreen, creamSign(minus + minus.rotated(90, {0, -6}), kGreen));
    enterKey("MPG_mines_btn", "_down", {36, 34}, 8, kOrange, creamSign(minus, kOrange));

    enterKey("pack_icon", "_down", {76, 80}, 36, kTeal, drawRucksack);
    enterKey("dice_icon", "_down", {90, 94}, 43, kOrange, [](Canvas& c) {
        sunburst(c, {}, 40, 10, radial({}, 40, kYellow, kYellow.alpha(0)));
        drawDie(c, 42, {.pitch = 25, .yaw = -28, .roll = 8});
    });

    enterCentred(panelSheet(), "gold_dice_%d", 11, kGoldDiceFrame, drawGoldDice);
    // One unit wider than the coin and its green badge: the radius is 20 against 19, and the box
    // runs from x 4 to 21 where the badge runs from 5 to 20.
    enterCentred(panelSheet(), "gold_dice_mask", kGoldDiceFrame,
                 [](Canvas& c) { c.fill(circle(0, 0, kGoldDiceRadius + 1) + rect(4, 8, 17, 13, 4), kWhite); });
}

ART(bars) {
    // The trough's hollow runs from y 13.2 to 27.2, so a level laid at y 15 with a height of 10.5
    // keeps about 1.75 clear above and below.
    panelSheet().frame("MPGProgressBarBG", {116, 40}, [](Canvas& c) { drawTrough(c, {20, 11.2, 92, 18}); });
    enterHealthLevel(0, kGreen, "M-3 3Q0 7 3 3");
    enterHealthLevel(1, kOrange, "M-2.5 4.5H2.5");
    enterHealthLevel(2, kRed, "M-3 6Q0 2.5 3 6");
    panelSheet().frame(
        "cash_bg", {102, 23},
        [](Canvas& c) {
            drawTrough(c, {14, 1.2, 86, 18});
            coin(c, 20, 11, 22);
        },
        Trim::No);
}

}  // namespace art
