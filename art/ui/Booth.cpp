// The recruit booth's cards, and the mark on a food that the restaurant cannot serve.
#include <cmath>

#include "art/parts/Interface.h"

namespace art {
namespace {

/// The rinsing tub is laid over a card at this size, with the card's corner at (12, 12).
constexpr Size kTub{350, 470};
constexpr double kTubScale = 0.4;
// Layers are drawn in the tub's full 350 by 470 and come out at 140 by 188.
constexpr Size kTubFrame{kTub.w * kTubScale, kTub.h* kTubScale};

void drawTub(Canvas& c) {
    c.lineWidth = 2;
    c.tube(rect(11, 18, 322, 442, 14), kTeal.light(0.25), 7);
    for (const double x : {11, 333}) {
        for (const double y : {90, 232}) c.shape(rect(x - 7, y - 7, 14, 14, 3), kGold);
    }
}

void drawRisingBubbles(Canvas& c, double x, double t) {
    for (int i = 0; i < 4; ++i) {
        // As `t` goes from 0 to 1, a bubble climbs to where the next one started, so the end of
        // the loop leads into its beginning. With i = 2 and t = 0.5 it has risen 0.625 of the way
        // and is at y = 128.75.
        const double risen = (i + t) / 4;
        soapBubble(c, x + 5 * wave(2 * risen), 235 - 170 * risen, 2 + 7 * wave(risen / 2));
    }
}

void drawSuds(Canvas& c, double t) {
    for (int i = 0; i < 7; ++i) {
        // Before the swell the middle bubble is the largest, 10 against 5.8 at the two ends.
        // `noise(i)` shifts the phase of each, so that they do not all swell together.
        const double radius = 10 - 1.4 * std::abs(i - 3) + 1.2 * wave(t + noise(i));
        c.flat(circle(136 + 12 * i, 250 + (i % 2) * 3, radius), vertical(240, 262, kWhite, kSky.light(0.5)),
               {.line = 0.8, .ink = kSky});
    }
}

void enterTubLayer(int layer, void (*draw)(Canvas&, double)) {
    // The doubled percent sign survives the filling in of the layer as `%d`, which is left for the
    // frame's number.
    crispSheet().frames(named("washing_frame_l%d_%%d", layer), 8, kTubFrame, [=](Canvas& c, int, double t) {
        c.origin(0, 0, kTubScale);
        draw(c, t);
    });
}

void drawVipBadge(Canvas& c, bool pressed) {
    c.origin(28, 28, pressed ? 0.9 : 1);
    c.lineWidth = 2;
    c.shape(crownShape(), kGold);
    for (const Point tip : {Point{-21, -14}, {0, -20}, {21, -14}}) c.flat(circle(tip.x, tip.y, 3), kRed, {.line = 1.4});
    c.text("VIP", 0, 8, 17, kWine);
}

}  // namespace

ART(rinsingTub) {
    const Sheet sheet = crispSheet();
    sheet.frame("washing_frame", kTubFrame, [](Canvas& c) {
        c.origin(0, 0, kTubScale);
        drawTub(c);
    });
    enterTubLayer(0, [](Canvas& c, double t) { drawRisingBubbles(c, 30, t); });
    enterTubLayer(1, [](Canvas& c, double t) { drawRisingBubbles(c, 314, t); });
    enterTubLayer(2, drawSuds);
    // This canvas keeps its own scale, so the path is scaled instead: it covers 124.8 by 88.8 from
    // (6.4, 6.4).
    mainSheet().frame(
        "washing_frame_mash", kTubFrame,
        [](Canvas& c) { c.fill(rect(16, 16, 312, 222, 12).scaled(kTubScale), kWhite); }, Trim::No);
    mainSheet().frame("washing_frame_bg", {230, 230}, [](Canvas& c) {
        sunburst(c, {115, 115}, 115, 12, radial({115, 115}, 115, kSky.alpha(0), kSky.alpha(0.22)));
    });
    for (const bool pressed : {false, true}) {
        sheet.frame(pressed ? "solt_lock_pressed" : "solt_lock", {32, 32}, [=](Canvas& c) {
            c.origin(16, 16, 1.0 / 3);
            padlock(c, 0, 0, pressed ? 78 : 88, kGold);
        });
    }
}

ART(boothCards) {
    const Sheet sheet = mainSheet();
    // One thought for each wanted food, placed as on the card.
    sheet.frame("needs", {312, 200}, [](Canvas& c) {
        // Shifts by (-6, -6), so that positions on the card can be used as they are: the card's
        // point (162, 106) falls on the middle of the frame.
        c.origin(156 - 162, 100 - 106);
        for (const Point p : {Point{49, 164}, {64, 77}, {162, 43}, {263, 76}, {273, 164}}) {
            const Point towardsHead = Point{160, 140} - p;
            // The dot lies 42 from the thought's middle on the line to (160, 140), which leaves a
            // gap of 42 - 32 - 4.5 = 5.5. For (64, 77) the direction is (96, 63), about 114.8
            // long, and the dot lands near (99, 100). A thought must not lie on (160, 140) itself,
            // where the length is zero.
            const Point dot = p + towardsHead * (42 / std::hypot(towardsHead.x, towardsHead.y));
            c.flat(circle(p.x, p.y, 32) + circle(dot.x, dot.y, 4.5), kPanel,
                   {.line = 1.5, .ink = kPanel.mix(kPink, 0.35)});
        }
    });
    sheet.frame("waiting", {320, 446}, [](Canvas& c) {
        constexpr Color kLilac{0xe3cbe6};
        c.flat(inset(c, 1.5, 13), vertical(0, 446, kLilac.light(0.4), kLilac), {.line = 1.5, .ink = kWell});
        c.fill(circle(160, 116, 62), kWhite.alpha(0.6));
        c.emoji("☎️", 160, 116, 80, 2);
        for (int i = -1; i <= 1; ++i) c.fill(circle(160 + 26 * i, 280, 7), kPurple.alpha(0.55));
    });
    sheet.frame("green_frame", {60, 30}, [](Canvas& c) { c.flat(inset(c, 1.5, 8), kMint, {.line = 1.5}); });
    sheet.frame("vip_00", {56, 56}, [](Canvas& c) { drawVipBadge(c, false); });
    sheet.frame("vip_pressed", {56, 56}, [](Canvas& c) { drawVipBadge(c, true); });
}

ART(missingFood) {
    // Shown at about 2.4 times its size, with the food's slot in its lower left corner.
    crispSheet().frames("no_food_cover_%d", 16, {29, 29}, [](Canvas& c, int, double t) {
        // Brings a wave between -1 and 1 into the range 0 to 1, so the colour and the badge's
        // radius only ever grow from their base values.
        const double pulse = 0.5 + 0.5 * wave(t);
        c.stroke(rect(1, 4, 24, 24, 4.5), kRed.mix(kYellow, 0.35 * pulse), 1.3);
        c.flat(circle(23.4, 5.6, 4.2 + 0.5 * pulse), kRed, {.line = 0.7, .ink = kWhite});
        c.fill(capsule({23.4, 3.3}, {23.4, 5.7}, 0.9, 0.65) + circle(23.4, 8, 0.8), kWhite);
    });
}

}  // namespace art
