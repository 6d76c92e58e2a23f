// The bars, gauges and keys round the edge of the screen, and the keys of the cover's and the settings' menus.
#include "art/parts/Interface.h"

namespace art {
namespace {

using Emblem = void (*)(Canvas&, Color edge);

// Draws the key first and then moves the origin onto its face, so an emblem can be drawn round (0,
// 0) without knowing where the key lies or whether it is down.
void drawMenuKey(Canvas& c, Color color, bool pressed, Strokes emblem) {
    key(c, {3, 3, 74, 74}, 19, color, color.dark(0.35), pressed);
    // The key's box has its middle at (40, 40), since 3 + 74 / 2 = 40; emblems sit 3.5 higher, and
    // `kTravel` lower again when pressed, so that they go down with the key. The placement must
    // stay in a named variable until `emblem()` has run.
    const auto face = c.at(40, 36.5 + (pressed ? kTravel : 0));
    emblem();
}

// The outer lambda copies its captures and so does not depend on the caller's arguments. The inner
// one may refer to those copies, because `drawMenuKey` calls it before it returns. The emblem's
// edge is the line colour derived from the key's own colour.
void enterKey(const std::string& name, Color color, Emblem emblem, bool pressed = false) {
    closeUpSheet().frame(name, {80, 80},
                         [=](Canvas& c) { drawMenuKey(c, color, pressed, [&] { emblem(c, color.line()); }); });
}

// Both pictures share colour and emblem and differ only in the pressed flag. The second name is
// passed in whole because the endings follow no single rule: "shop_pressed", "share_down",
// "helpBtnPressed", "cloud_upload_pressed_cl".
void enterKeys(const std::string& name, const std::string& pressedName, Color color, Emblem emblem) {
    enterKey(name, color, emblem);
    enterKey(pressedName, color, emblem, true);
}

// Uses its own colours and ignores the edge; the unnamed parameter is there so that the function
// fits `Emblem`.
void stall(Canvas& c, Color) {
    c.lineWidth = 2.2;
    c.shape(rect(-18, -6, 36, 27, 3), kCream);
    c.fill(rect(-13, 5, 13, 10, 2), kBlue);
    c.fill(rect(4, 5, 10, 16, 2), kBrown);
    // The lower edge is four scallops, each 12 wide, running from 24 back to -24. It is drawn
    // after the wall, whose top at y = -6 it covers.
    const Path awning = "M-18-20H18L24-5A6 6 0 0 1 12-5 6 6 0 0 1 0-5 6 6 0 0 1-12-5 6 6 0 0 1-24-5Z";
    c.flat(awning, kRed);
    // The white stripes below end in straight edges at y = 2, past the scallops; the clip cuts
    // them to the awning's outline, so `cloth` has to outlive that fill. They cover every other
    // scallop, -12 to 0 and 12 to 24.
    const auto cloth = c.clip(awning);
    c.fill("M-9-20H0V2H-12V-5ZM9-20H18L24-5V2H12V-5Z", kWhite);
}

void gear(Canvas& c, Color edge) {
    Path wheel = circle(0, 0, 15.5);
    // Eight teeth at 45 degree steps. A tooth reaches from 21 down to 11 from the middle, inside
    // the disc's radius of 15.5, so no gap opens between tooth and wheel.
    for (int i = 0; i < 8; ++i) wheel += rect(-4.5, -21, 9, 10, 2.2).rotated(45 * i);
    symbol(c, wheel, edge);
    c.fill(circle(0, 0, 7), edge);
}

void camera(Canvas& c, Color edge) {
    symbol(c, rect(-22, -12, 44, 30, 6) + rect(-9, -18, 18, 10, 3), edge);
    c.flat(circle(0, 3, 8), kSky, {.line = 2.6, .ink = edge});
    c.fill(circle(-2.5, 0.5, 2.4), kWhite);
    c.fill(circle(15.5, -6, 2.2), kRed);
}

void globe(Canvas& c, Color edge) {
    symbol(c, circle(0, 0, 20), edge);
    // At 7 above or below the middle, a circle of radius 20 is about 18.7 wide to either side, so
    // lines out to 19 just meet the rim. The upright ellipse touches it at top and bottom.
    c.stroke(ellipse(0, 0, 9, 20) + Path("M-19-7H19M-19 7H19"), edge, 2.2);
}

void cloudWithArrow(Canvas& c, Color edge, double degrees) {
    // The cloud is lifted by 3 and the arrow lowered by 10, so the arrow hangs over the cloud's
    // lower part. It is turned before it is moved and so spins about its own middle, not about the
    // key's.
    symbol(c, cloudShape().scaled(1.1).moved(0, -3), edge);
    c.flat(arrowShape().rotated(degrees).scaled(0.58).moved(0, 10), kGold, {.line = 2, .ink = edge});
}

/// A door, and an arrow that goes in through it or comes out of it.
void doorway(Canvas& c, Color edge, bool entering) {
    symbol(c, rect(-3, -21, 24, 42, 4), edge);
    c.fill(rect(2, -16, 14, 32, 2), edge.mix(kCream, 0.55));
    c.fill(circle(12, 1, 2), edge);
    // Scaling comes after the quarter turn, so 0.62 acts along the arrow's length and 0.55 across
    // it. The arrow is drawn last, over the door's left edge.
    c.flat(arrowShape().rotated(entering ? 90 : -90).scaled(0.62, 0.55).moved(entering ? -7 : -11, 1), kGold,
           {.line = 2, .ink = edge});
}

void notes(Canvas& c, Color edge) {
    symbol(c,
           ellipse(-12, 13, 7.5, 6) + ellipse(10, 9, 7.5, 6) + rect(-9, -14, 4.5, 27) + rect(13, -18, 4.5, 27) +
               polygon({{-9, -16}, {17.5, -21}, {17.5, -12}, {-9, -7}}),
           edge);
}

void speaker(Canvas& c, Color edge) {
    symbol(c, polygon({{-21, -8}, {-12, -8}, {2, -19}, {2, 19}, {-12, 8}, {-21, 8}}, 2.5), edge);
    const Path waves = arc(2, 0, 9, -45, 45) + arc(2, 0, 18, -45, 45);
    // The same arcs are stroked twice, wide and then narrow, which leaves an edge of (7.5 - 3.4) /
    // 2, about 2 units, on both sides of the white.
    c.stroke(waves, edge, 7.5);
    c.stroke(waves, kWhite, 3.4);
}

// The emblem is a template argument because `Emblem` is a plain function pointer: a lambda that
// captured the emblem could not be passed as one, while `struckOut<notes>` can.
template <Emblem kEmblem>
void struckOut(Canvas& c, Color edge) {
    kEmblem(c, edge);
    c.flat(capsule({-19, -19}, {19, 19}, 2.6), kRed, {.line = 2});
}

/// A counter's ground; `box` may reach beyond the picture, on the side of the screen's edge.
void drawPlaque(Canvas& c, Box box) {
    // Shrinks the box by `by` on all sides and the corner radius by as much, so the radius stays
    // half the height and the ends stay round. A box 50 high gives height 46 and radius 23 for 2,
    // height 40 and radius 20 for 5.
    const auto shape = [&](double by) {
        return rect(box.x + by, box.y + by, box.w - 2 * by, box.h - 2 * by, box.h / 2 - by);
    };
    c.flat(shape(2), vertical(box.y, box.y + box.h, kCream, kSand), {.line = 2, .ink = kInk});
    c.fill(shape(5), kWell);
    // Inset by 8 at the top but 5 at the bottom, which leaves 3 units of the dark well showing
    // along the upper edge. The radius is again half the height: (h - 13) / 2 = h / 2 - 6.5.
    c.fill(rect(box.x + 6, box.y + 8, box.w - 12, box.h - 13, box.h / 2 - 6.5), kCard.mix(kPanel, 0.5));
}

void drawConnection(Canvas& c, Color color, const Path& mark) {
    // The drawing is laid out for a picture 52 wide and scaled to the real one: 46 gives about
    // 0.88 and 56 about 1.08, so one routine serves both sizes.
    c.origin(c.width() / 2, c.height() / 2, c.width() / 52);
    symbol(c, cloudShape(), kInk);
    c.fill(mark.scaled(0.48).moved(0, 3), color);
}

void enterBoostKeys(const std::string& name, Color color, int bolts) {
    for (const bool pressed : {false, true}) {
        mainSheet().frame(pressed ? name + "_down" : name, {92, 56}, [=](Canvas& c) {
            // The key spans x = 2 to 122 in a picture 92 wide, so its right end is cut off and
            // only the left corners show.
            key(c, {2, 1, 120, 54}, 16, color, color.dark(0.35), pressed);
            for (int i = 0; i < bolts; ++i) {
                // Each further bolt moves the row 7 to the left and the bolts stand 16 apart: one
                // bolt sits at x = 30, two at 23 and 39.
                const Point p{30 - 7.0 * (bolts - 1) + 16 * i, 25 + (pressed ? kTravel : 0)};
                c.shape(boltShape().scaled(0.82).moved(p.x, p.y), kYellow, {.line = 2});
            }
        });
    }
}

}  // namespace

ART(menuKeys) {
    constexpr Color kOff{0x9a8ea6};
    enterKeys("shop", "shop_pressed", kGold, stall);
    enterKeys("option", "option_pressed", kTeal, gear);
    enterKeys("share", "share_down", kBlue, camera);
    enterKeys("giftButton", "giftButton_pressed", kPurple,
              [](Canvas& c, Color) { giftBox(c, 0, 1, 45, kPink, kYellow); });
    enterKeys("helpBtn", "helpBtnPressed", kGreen,
              [](Canvas& c, Color edge) { c.text("?", 0, 0, 52, kWhite, edge, 2.4); });
    enterKeys("language", "language_pressed", kOrange, globe);
    enterKeys("cloud_download_cl", "cloud_download_pressed_cl", kBlue,
              [](Canvas& c, Color edge) { cloudWithArrow(c, edge, 180); });
    enterKeys("cloud_upload_cl", "cloud_upload_pressed_cl", kBlue,
              [](Canvas& c, Color edge) { cloudWithArrow(c, edge, 0); });
    enterKeys("login", "login_pressed", kGreen, [](Canvas& c, Color edge) { doorway(c, edge, true); });
    enterKeys("logout", "logout_pressed", kWine, [](Canvas& c, Color edge) { doorway(c, edge, false); });
    // Music and sound get an on and an off picture instead of an idle and a pressed one, hence the
    // single `enterKey` calls.
    enterKey("music", kOrange, notes);
    enterKey("music_off", kOff, struckOut<notes>);
    enterKey("sound", kGreen, speaker);
    enterKey("sound_off", kOff, struckOut<speaker>);
}

ART(taskKey) {
    const Sheet sheet = mainSheet();
    // Its top is tucked under the cash counter.
    constexpr Size kFrame{88, 88};
    const auto draw = [](Canvas& c, bool pressed, double tilt) {
        // Moves the key to y = 8 to 82 of the 88. The shift stays in force after this lambda
        // returns, and the badge drawn later relies on it.
        c.origin(0, 5);
        drawMenuKey(c, kOrange, pressed, [&] {
            // Nested inside the key's own placement, so the clipboard tilts about the middle of
            // the face while the key stays upright.
            const auto swung = c.at(0, 0, 1, tilt);
            clipboard(c, 0, 0, 48);
        });
    };
    sheet.frame("notaskup", kFrame, [=](Canvas& c) { draw(c, false, 0); });
    sheet.frame("notaskdown", kFrame, [=](Canvas& c) { draw(c, true, 0); });
    sheet.frames("task_up_%d", 4, kFrame, [=](Canvas& c, int, double t) {
        draw(c, false, 9 * wave(t));
        // Drawn after the key so that it lies on top. With the shift of 5 left by `draw`, its
        // middle is at y = 19 of the picture.
        c.flat(circle(72, 14, 12 + wave(t)), kRed, {.line = 2});
        c.text("!", 72, 14, 20, kWhite);
    });
}

ART(counters) {
    const Sheet sheet = mainSheet();
    sheet.frame(
        "frame_currency&oil", {274, 56},
        [](Canvas& c) {
            // Starts 40 left of the picture and ends at its right edge, -40 + 314 = 274. The
            // rounded left end falls outside, so the counter seems to run on past the edge of the
            // screen.
            drawPlaque(c, {-40, 2, 314, 53});
        },
        Trim::No);
    sheet.frame(
        "frame_population", {216, 46},
        [](Canvas& c) {
            // As above, the width is the picture's plus the 40 that are hidden: 216 + 40 = 256.
            drawPlaque(c, {-40, 1, 256, 50});
        },
        Trim::No);
    for (const bool pressed : {false, true}) {
        // Centred 4 points above the counter that it sits on.
        sheet.frame(pressed ? "oilpurchase_pressed" : "oilpurchase_idle", {60, 64}, [=](Canvas& c) {
            // The scale covers everything drawn after it, so the disc and the plus shrink together
            // when pressed, the radius from 19 to 17.1.
            c.origin(32, 36.5, pressed ? 0.9 : 1);
            c.shape(circle(0, 0, 19), kGreen.mix(kLime, 0.4), {.line = 2, .gloss = 0.4});
            symbol(c, crossShape().rotated(45).scaled(0.5).moved(0, -1), kGreen.line());
        });
        sheet.frame(pressed ? "black_button_pressed" : "black_button", {150, 50}, [=](Canvas& c) {
            drawPlaque(c, {0, 1, 150, 49});
            // Only the stopwatch shrinks when pressed; the plaque is the same in both pictures.
            stopwatch(c, 27, 25, pressed ? 30 : 34, 0.7);
        });
    }
    sheet.frame("frame_accountent", {170, 56}, [](Canvas& c) { drawPlaque(c, {0, 2, 170, 53}); });
    sheet.frames("accountant_icon%d", 3, {42, 44}, [](Canvas& c, int i, double) {
        c.lineWidth = 1.8;
        c.shape(rect(3, 6, 34, 32, 5), kWood);
        c.fill(rect(7, 10, 26, 24, 2), kCream);
        for (int row = 0; row < 3; ++row) {
            // The right bead of a row stands at 17, 21.5 or 26 and moves one step on with each
            // frame. In frame 0 the three rows use 0, 4.5 and 9; in frame 2 they use 9, 0 and 4.5.
            // After three frames the pattern is back at its start.
            const double y = 14.5 + 7.5 * row, slid = (row + i) % 3 * 4.5;
            c.stroke(segment({7, y}, {33, y}), kBrown, 1.2);
            c.flat(circle(11, y, 2.8) + circle(17 + slid, y, 2.8), row == 1 ? kTeal : kRed, {.line = 0.6});
        }
    });
    enterBoostKeys("line_speed_up_normal_btn", kBlue, 1);
    enterBoostKeys("line_speed_up_super_btn", kRed, 2);
}

ART(connection) {
    const Sheet sheet = mainSheet();
    constexpr Size kInBar{46, 42}, kOnCover{56, 50};
    const auto online = [](Canvas& c) { drawConnection(c, kGreen, tickShape()); };
    const auto offline = [](Canvas& c) { drawConnection(c, kRed, crossShape().scaled(0.85)); };
    sheet.frame("online_status_connected", kInBar, online);
    sheet.frame("offline_status", kInBar, offline);
    sheet.frame("online_status_connected_outside", kOnCover, online);
    sheet.frame("offline_status_outside", kOnCover, offline);
    // `drawConnection` shrinks this offset along with the arrow, so the arrow climbs 3.5 × 0.48 =
    // 1.68 units a frame.
    sheet.frames("online_status_%d", 4, kInBar,
                 [](Canvas& c, int i, double) { drawConnection(c, kBlue, arrowShape().moved(0, 2 - 3.5 * i)); });
}

ART(happinessGauge) {
    const Sheet sheet = mainSheet();
    // The fill runs from 109 points left of the middle to 157 right of it.
    constexpr Size kFrame{344, 50};
    constexpr Box kGround{24, 2, 318, 46};
    sheet.frame("frame_happinessrate", kFrame, [=](Canvas& c) { drawPlaque(c, kGround); });
    sheet.frame("frame_happinessrate_highlight", kFrame, [=](Canvas& c) {
        // Covers x = 60 to 339, a little more than the fill's span of 63 to 329. The height is 40,
        // so a radius of 20 makes both ends round.
        const Path lit = rect(kGround.x + 36, kGround.y + 3, kGround.w - 39, kGround.h - 6, 20);
        c.flat(lit, vertical(4, 46, kRed.mix(kPink, 0.3), kWine), {.line = 3, .ink = kYellow});
    });
    // Two of these slide along end to end, so the stripes repeat within its width.
    sheet.frame(
        "content_happynessrate", {266, 26},
        [](Canvas& c) {
            c.fill(inset(c, 0, 0), vertical(0, 26, 0xff9d3c, 0xf0622f));
            // The width must stay a multiple of the step: 266 = 7 × 38. A stripe is 33 wide and so
            // ends before the next step, which means none is cut where two copies meet.
            for (int x = -38; x < 266; x += 38) c.fill(Path("M14 0H33L19 26H0Z").moved(x, 0), kGold.alpha(0.55));
            c.fill(rect(0, 2, 266, 5), kWhite.alpha(0.3));
        },
        Trim::No);
    sheet.frames("frame_happiness_content%02d", 2, {56, 56},
                 [](Canvas& c, int i, double) { smiley(c, 28, 27, 50, i == 0); });
}

}  // namespace art
