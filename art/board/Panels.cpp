// The board game's pop-ups. Their wells lie under the labels that the game places; y runs down here and up there.
#include "art/board/Board.h"
#include "art/parts/People.h"

namespace art {
namespace {

void drawBody(Canvas& c, Box box) {
    // The inset comes off every side and off the corner radius alike, so the bands keep an even
    // width round the corners: ring(4.5) has a radius of 10.5. Keep `in` below 15.
    const auto ring = [&](double in) { return rect(box.x + in, box.y + in, box.w - 2 * in, box.h - 2 * in, 15 - in); };
    c.flat(ring(0).moved(0, 2.5) + ring(0), kOrange.dark(0.15), {.line = 1.2, .ink = kDeepViolet.dark(0.4)});
    c.fill(ring(0), vertical(box.y, box.y + box.h, kCream, kGold.light(0.25)));
    c.flat(ring(4.5), vertical(box.y, box.y + box.h, kViolet.light(0.12), kViolet.dark(0.18)), {.line = 0.8});
    const auto inside = c.clip(ring(4.5));
    // Odd rows start 14 further right, half the step of 28, which staggers the stars. The clip
    // cuts those that overhang the violet field.
    for (int row = 0; row * 14 < box.h; ++row) {
        for (double x = box.x + 14 * (row % 2); x < box.x + box.w; x += 28) {
            c.fill(star(x, box.y + row * 14, 3.4, 1.7, 5, 0.5), kWhite.alpha(0.07));
        }
    }
}

void drawRibbon(Canvas& c, double y, double half = 70) {
    constexpr Color kRibbon{0xf5628c};
    const auto place = c.at(0, y);
    // The tails go down first because the band covers their inner ends: with `half` at 70 this one
    // spans -84 to -62, and the band starts at -70.
    c.shape(
        polygon({{-half - 14, -6}, {-half + 8, -6}, {-half + 8, 15}, {-half - 14, 15}, {-half - 8, 4.5}}, 1).paired(),
        kRibbon.dark(0.25));
    c.shape(rect(-half, -12.5, 2 * half, 25, 7), kRibbon, {.shade = 0.6, .gloss = 0.3});
}

// Three rectangles make the hollow. The light one shows as a lip 1 below, the dark one as a shadow
// along the top and sides, and the floor ends flush with the dark one at the bottom.
void drawWell(Canvas& c, Box box, double radius = 8) {
    c.fill(rect(box.x, box.y + 1, box.w, box.h, radius), kViolet.light(0.3));
    c.fill(rect(box.x, box.y, box.w, box.h, radius), kDeepViolet.dark(0.35));
    c.fill(rect(box.x + 0.6, box.y + 1.6, box.w - 1.2, box.h - 1.6, radius), kDeepViolet);
}

void drawBlockDialog(Canvas& c) {
    drawBody(c, {-118, -92, 236, 197});
    drawWell(c, {-106, 21, 212, 31});
    drawRibbon(c, -90);
}

void drawRays(Canvas& c, int i, double) {
    constexpr int kRays = 10;
    // Ten rays repeat every 36 degrees and each frame turns them by 12, so a fourth frame would
    // equal the first and three make a smooth loop.
    const auto turned = c.at(0, -10, 1, i * 360.0 / kRays / 3);
    sunburst(c, {}, 50, kRays, radial({}, 50, {{0, kYellow}, {0.55, kYellow.alpha(0.55)}, {1, kYellow.alpha(0)}}));
    c.glow(0, 0, 38, kCream.alpha(0.8));
}

void drawExchange(Canvas& c) {
    drawBody(c, {-116, -98, 226, 210});
    const Box screen{-103, -78, 200, 92};
    drawWell(c, screen);
    {
        const auto inside = c.clip(rect(screen.x + 1, screen.y + 2, screen.w - 2, screen.h - 2, 8));
        for (int i = 1; i < 10; ++i) {
            c.stroke(segment({screen.x + 20 * i, -80}, {screen.x + 20 * i, 20}) +
                         segment({-110, -80.0 + 19 * i}, {110, -80.0 + 19 * i}),
                     kViolet.alpha(0.4), 0.6);
        }
        // The course starts and ends outside the screen, at -105 and 100, so the clip hides the
        // line's ends. The area under it closes at 16, just below the screen's edge at 14.
        const Path course = "M-105-8-84-28-68-14-48-44-30-22-12-34 6-6 28-40 46-30 68-62 82-48 100-66";
        c.fill(Path(course).lineTo({100, 16}).lineTo({-105, 16}).close(),
               vertical(-66, 16, kMint.alpha(0.5), kMint.alpha(0)));
        c.stroke(course, kMint, 2.2);
    }
    // A Box serves as a plain record here: w is the scale and h the angle. The clip has ended, so
    // the balloons may overlap the screen's edge.
    for (const Box b : {Box{-68, -52, 0.55, -12}, {62, -14, 0.6, 12}, {-3, -36, 1.05, 0}}) {
        const auto place = c.at(b.x, b.y, b.w, b.h);
        drawBalloon(c);
    }
    drawWell(c, {-103, 20, 200, 41});
    drawRibbon(c, -98, 72);
}

void drawPurchase(Canvas& c) {
    drawBody(c, {-98, -62, 186, 149});
    drawWell(c, {-86, -46, 162, 47});
    drawWell(c, {-44, 11, 78, 25});
    const auto place = c.at(-60, -23, 0.62, -8);
    drawBalloon(c);
}

void drawPack(Canvas& c) {
    drawBody(c, {-115, -66, 230, 113});
    // i % 5 is the column and i / 5 the row, so well 7 lies at (-19, -6).
    for (int i = 0; i < 10; ++i) drawWell(c, {-101.0 + 41 * (i % 5), -47.0 + 41 * (i / 5), 38, 38}, 6);
    drawRibbon(c, -66, 58);
}

// The panel's well and the mask are both cut from this box, so they move together.
constexpr Box kStripWindow{-100, -36, 190, 70};

void drawGoldDicePanel(Canvas& c) {
    drawBody(c, {-110, -48, 210, 129});
    drawWell(c, kStripWindow);
    c.glow(-5, -1, 36, kGold.alpha(0.75));
}

void drawGoldDiceHost(Canvas& c) {
    c.outlined(1.2, kWhite, [&] {
        const auto place = c.at(-84, 84, 0.78);
        const auto facingIn = c.stretched(-1, 1);
        drawPerson(c, lookOf("gateKeeper"), {.mood = Mood::Delighted, .leftHand = Point{-21, -36}});
    });
    c.origin(-5, -62);
    for (const Point p : {Point{-30, 4}, {30, 4}}) c.shape(star(p.x, p.y + 6, 9, 4.6, 5, 1), kYellow);
    drawDie(c, 25, {.face = 6, .pitch = 25, .yaw = -30, .roll = 8}, kGold);
}

}  // namespace

ART(panels) {
    const Sheet sheet = panelSheet();
    enterCentred(sheet, "item_background", {244, 220}, drawBlockDialog);
    enterCentred(sheet, "item_light_%d", 3, {104, 124}, drawRays);
    enterCentred(sheet, "stock_panel", {240, 236}, drawExchange);
    enterCentred(sheet, "stock_buy_panel", {204, 184}, drawPurchase);
    enterCentred(sheet, "pack_background", {238, 164}, drawPack);
    enterCentred(sheet, "mpg_selection_panel", {236, 168}, [](Canvas& c) {
        drawBody(c, {-114, -61, 228, 139});
        drawWell(c, {-102, -39, 204, 62});
        drawRibbon(c, -60);
    });

    // One size for all the gold dice pictures keeps their origins on the same spot, so they line
    // up when stacked.
    constexpr Size kGoldPanel{230, 176};
    enterCentred(sheet, "gold_dice_panel", kGoldPanel, drawGoldDicePanel);
    enterCentred(sheet, "gold_dice_panel_mask", kGoldPanel, [](Canvas& c) {
        c.fill(rect(kStripWindow.x + 1, kStripWindow.y, kStripWindow.w - 2, kStripWindow.h, 8), kWhite);
    });
    enterCentred(sheet, "gold_dice_light", kGoldPanel, [](Canvas& c) {
        // The tube's middle is (-5, -1), which is also the middle of kStripWindow and of the
        // panel's glow.
        c.tube(rect(-37, -35, 64, 68, 9), kGold, 2);
        for (const Point p : {Point{-35, -33}, {26, 26}}) c.sparkle(p.x, p.y, 7);
    });
    enterCentred(sheet, "gold_dice_profile_pic", kGoldPanel, drawGoldDiceHost);

    sheet.frame(
        "bobble", {56, 44}, [](Canvas& c) { c.flat(rect(2, 2, 52, 32, 12) + "M26 30 8 42 14 30Z", kWhite); }, Trim::No);
}

}  // namespace art
