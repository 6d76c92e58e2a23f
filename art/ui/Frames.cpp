// Stretchable frames: panels, cards, buttons, bars, tabs and speech boxes. Those in the game's table of cap insets keep
// their ornament outside the listed centre; the others are drawn at the size they are shown at, or stretch in thirds.
#include "art/parts/Interface.h"

namespace art {
namespace {

constexpr Size kSmallFrame{48, 48};
constexpr Size kCardFrame{96, 96};
constexpr double kRim = 7;

void drawPanelBody(Canvas& c) {
    c.flat(inset(c, 2.4, 7.6), kWood, {.line = 2.4, .ink = kInk});
    // Stops 5.1 above the lower edge while the wood reaches down to 2.4, which leaves a strip 2.7
    // high as the panel's thickness.
    c.fill(rect(2.4, 2.4, c.width() - 4.8, c.height() - 7.5, 7.6), kCream);
    const double foot = c.height() - kRim - 2;
    c.fill(rect(kRim - 1, kRim - 1, c.width() - 2 * kRim + 2, foot - kRim + 2, 4), kPanel.line());
    // The shading is tied to the foot and not to the whole height: in a panel 190 high it runs
    // from 121 to 181.
    c.fill(rect(kRim, kRim, c.width() - 2 * kRim, foot - kRim, 3),
           vertical(foot - 60, foot, kPanel, kPanel.dark(0.14)));
}

void drawTitledPanel(Canvas& c, bool closePressed) {
    constexpr double kBand = 66;
    constexpr Color kAwning{0xe2513f};
    drawPanelBody(c);
    const double w = c.width() - 2 * kRim;
    // Drawn before the band and its trim, which later cover y = 62 to 69, so that the shadow seems
    // to fall from under them.
    c.fill(rect(kRim, kBand, w, 16), vertical(kBand, kBand + 16, kShadow.alpha(0.5), kShadow.alpha(0)));
    c.fill(rect(kRim, kRim, w, kBand - kRim, 3), vertical(kRim, kBand, kAwning.mix(kOrange, 0.4), kAwning.dark(0.1)));
    c.fill(rect(kRim, kRim + 2, w, 3), kWhite.alpha(0.28));
    c.fill(rect(kRim, kBand - 4, w, 7), kAwning.line());
    c.fill(rect(kRim, kBand - 3, w, 4.5), vertical(kBand - 3, kBand + 2, kYellow, kGold));

    // A long title ends 72 points from the edge.
    key(c, {c.width() - 56, 13, 44, 44}, 12, kCream, kWood, closePressed);
    // The key spans 44 from width - 56, which puts its middle at width - 34. The cross is a
    // separate fill, so it has to be moved by `kTravel` here when the key is pressed.
    c.fill(crossShape().scaled(0.57).moved(c.width() - 34, 32 + (closePressed ? kTravel : 0)), kAwning.dark(0.1));
}

/// A plate between two leafy sprigs.
void drawTitleOrnament(Canvas& c) {
    const double middle = c.width() / 2;
    for (const double side : {-1.0, 1.0}) {
        const auto mirrored = c.stretched(side, 1);
        // The mirror turns about x = 0, so the middle changes sign with it. At a width of 240 the
        // left pass has its middle at -120 and starts its line at -94, which lands on 94, as far
        // from the middle as 146 on the right.
        const double x = side * middle;
        c.fill(rect(x + 26, 19, 84, 2.4, 1.2), kCream);
        c.fill(rect(x + 113, 17.2, 6, 6, 3), kYellow);
        for (const double along : {36, 58, 80}) {
            const double size = 1.25 - along / 200;
            c.fill(Path("M0 0Q2 -12 17 -12Q15 0 0 0ZM0 0Q2 12 17 12Q15 0 0 0Z").scaled(size).moved(x + along, 20.2),
                   kCream);
        }
    }
    // A square with a radius of half its side is a disc. The three discs share one centre, 20
    // below the top.
    c.fill(rect(middle - 18, 2, 36, 36, 18), kCream);
    c.fill(rect(middle - 13, 7, 26, 26, 13), kGold);
    c.fill(rect(middle - 11, 9, 22, 22, 11), kYellow);
    c.fill(Path("M-7 7Q-8 -7 7 -7Q8 7 -7 7Z").moved(middle, 20), kGreen.dark(0.15));
}

void drawCard(Canvas& c) {
    c.flat(inset(c, 1.5, 13), kCard.mix(kPink, 0.3), {.line = 1.5, .ink = kWell.dark(0.5)});
    c.fill(inset(c, 3.2, 11.3), kCard);
}

void drawSpeechBox(Canvas& c, double edge, double radius) {
    c.flat(inset(c, edge, radius), kSand, {.line = edge, .ink = kInk});
    // Leaves 1.2 edges of sand at the foot. With an edge of 3 in a frame 48 high the light part
    // ends at 41.4 and the sand at 45.
    c.fill(rect(edge, edge, c.width() - 2 * edge, c.height() - 3.2 * edge, radius), 0xfffaec);
}

/// Squeezed to half its height when shown, hence the tall corners.
void drawBarFill(Canvas& c, Color color) {
    // Doubles the height of what follows: 38 units fill the frame of 76, and corners of radius 10
    // come out 20 tall, to be round again once squeezed.
    const auto unsqueezed = c.stretched(1, 2);
    c.fill(rect(0, 0, c.width(), 38, 10), color.dark(0.3));
    c.fill(rect(0, 0, c.width(), 34.5, 10), vertical(0, 34, color.light(0.12), color.dark(0.08)));
    c.fill(rect(7, 2.5, c.width() - 14, 4, 2), kWhite.alpha(0.35));
}

void enterButton(const std::string& name, Color face, Color side) {
    // Both states are drawn for the whole 48 by 48 frame and left untrimmed, so one can take the
    // other's place without shifting.
    for (const bool pressed : {false, true}) {
        mainSheet().frame(
            pressed ? name + "_pressed" : name, kSmallFrame,
            [=](Canvas& c) {
                key(c, {0, 0, 48, 48}, 9.5, face, side, pressed);
            },
            Trim::No);
    }
}

void enterFlat(const std::string& name, Size size, Color color) {
    mainSheet().frame(
        name, size, [=](Canvas& c) { c.fill(inset(c, 0, 0), color); }, Trim::No);
}

/// Open on the side where it joins its page.
void drawTab(Canvas& c, Box box, Color color) {
    c.flat(rect(box.x, box.y, box.w, box.h, 12), color.mix(kPink, 0.3), {.line = 1.5, .ink = kWell.dark(0.5)});
    c.fill(rect(box.x + 1.7, box.y + 1.7, box.w - 3.4, box.h - 3.4, 10.3), color);
}

}  // namespace

ART(panels) {
    const Sheet sheet = mainSheet();
    sheet.frame("mainframe_0", {110, 190}, [](Canvas& c) { drawTitledPanel(c, false); });
    sheet.frame("mainframe_0_pressed", {110, 190}, [](Canvas& c) { drawTitledPanel(c, true); });
    sheet.frame("title_ornament", {240, 40}, drawTitleOrnament);
    sheet.frame("mainframe_4", {192, 200}, drawPanelBody);
    sheet.frame("mainframe_1", kCardFrame, drawCard);
    sheet.frame("mainframe_2", kSmallFrame, [](Canvas& c) { hollow(c, 11, kWell); });
    for (const bool pressed : {false, true}) {
        // The pressed state is the one called `lockup`, and its padlock is the smaller, 46 against
        // 52.
        sheet.frame(pressed ? "lockup" : "lockdown", kCardFrame, [=](Canvas& c) {
            hollow(c, 14, kWell);
            padlock(c, 48, 47, pressed ? 46 : 52, kSlate.mix(kPink, 0.3));
        });
    }
    sheet.frame("descriptionFrame", {30, 30}, [](Canvas& c) {
        c.flat(inset(c, 1.5, 8), kCream, {.line = 1.5, .ink = kInk});
        c.fill(inset(c, 4, 5.5), kWell);
    });
    sheet.frame("descriptionIcon", {30, 30}, [](Canvas& c) { c.fill(inset(c, 0, 8), kPanel); });
}

ART(fills) {
    const Sheet sheet = mainSheet();
    enterFlat("empty", {2, 2}, kNone);
    // Aliases, so the three names share one clear picture of 2 by 2.
    sheet.alias("alpha", "empty");
    sheet.alias("online_status_button", "empty");
    constexpr Color kDusk{0x1c0d1c};
    // The same square goes on the sheet and, below, into a file of its own; the one constant keeps
    // their colours equal.
    enterFlat("indicatorBG", {12, 12}, kDusk);
    picture("indicatorBG.png", {12, 12}, [=](Canvas& c) { c.fill(inset(c, 0, 0), kDusk); });
    enterFlat("whiteBG", {12, 12}, kWhite);
    enterFlat("foodMask", {4, 4}, kDusk.alpha(0.6));
    // Scaled to a machine's height, and wide enough to cover it.
    enterFlat("greenStatus", {16, 8}, 0x1cef16);
    enterFlat("blueStatus", {16, 8}, 0x23d2f8);
    enterFlat("line0", {2, 2}, kWell);
    enterFlat("line1", {2, 2}, kPanel.mix(kPink, 0.3));
    enterFlat("partingline", {1, 2}, kCard.mix(kPink, 0.25));
    // The game tints it grey.
    picture("input.png", {36, 36}, [](Canvas& c) { hollow(c, 10, kCard); });
}

ART(buttons) {
    const Sheet sheet = mainSheet();
    constexpr Color kButter{0xffee94};
    enterButton("button_yellow", kButter, 0xefa230);
    enterButton("button_green", 0xb4e866, 0x55a544);
    enterButton("button_blue", 0x9adcf8, kBlue);
    enterButton("button_red", 0xe84a3c, 0xa52c3c);
    enterButton("button_purple", 0x9260d6, 0x5f3c9e);
    sheet.frame("button_Unavailable", kSmallFrame, [](Canvas& c) {
        c.flat(inset(c, 2.2, 9.5), 0x4d4054, {.line = 2.2, .ink = kWell.dark(0.5)});
        // Ends at 39.8 where the darker coat ends at 45.8, leaving a foot 6 high.
        c.fill(rect(2.2, 2.2, 43.6, 37.6, 9.5), 0x6b5d72);
    });
    // The key is drawn as pressed in all five frames, and the colours alone change. The offset
    // equals the swing, so with a wave between -1 and 1 neither amount falls below zero.
    sheet.frames("button_yellow_accelerator%02d", 5, kSmallFrame, [=](Canvas& c, int, double t) {
        key(c, {0, 0, 48, 48}, 9.5, kButter.light(0.4 + 0.4 * wave(t)), kOrange.mix(kRed, 0.3 + 0.3 * wave(t)), true);
    });
    sheet.frame(
        "button_yellow_clipped", kSmallFrame, [](Canvas& c) { c.fill(inset(c, 2, 11), kWhite); }, Trim::No);
    sheet.frame("greenspeed", {70, 84},
                [](Canvas& c) { c.fill(Path("M26 0H52L26 84H0Z") + Path("M60 0H70L44 84H34Z"), kWhite.alpha(0.7)); });
    sheet.frame("discountBG", {78, 30}, [](Canvas& c) { c.shape(inset(c, 2, 10), kRed, {.line = 2, .shade = 0.5}); });
}

ART(bars) {
    const Sheet sheet = mainSheet();
    sheet.frame("frame_process", kSmallFrame, [](Canvas& c) {
        c.flat(inset(c, 1.5, 12.5), kSand, {.line = 1.5, .ink = kWell.dark(0.6)});
        c.fill(inset(c, 3.5, 10.5), kWell.dark(0.45));
    });
    sheet.frame(
        "process_content", {524, 76}, [](Canvas& c) { drawBarFill(c, 0x12806f); }, Trim::No);
    sheet.frame(
        "process_content2", {524, 76}, [](Canvas& c) { drawBarFill(c, 0x2563b8); }, Trim::No);
}

ART(speechBoxes) {
    const Sheet sheet = mainSheet();
    sheet.frame("dialogue", kSmallFrame, [](Canvas& c) { drawSpeechBox(c, 1.8, 13); });
    // Hangs 7 points right of the bubble's middle, with its top 3 points inside the bubble.
    sheet.frame("dialogue_triangle", {30, 15}, [](Canvas& c) {
        // The fill comes first, and the stroke after it is an open line along the two slanting
        // sides, so the top edge stays without ink and runs into the box.
        c.fill("M1 0H19V2L8 12 1 2Z", kSand);
        c.stroke("M1 2.1 8 12 19 2.1", kInk, 1.8);
    });
    sheet.frame("frame_dialogue", kSmallFrame, [](Canvas& c) { drawSpeechBox(c, 3, 13); });
    // Its left 4 points cover the box's outline.
    sheet.frame("frame_dialogue_direction", {86, 40}, [](Canvas& c) {
        c.fill("M0 4H2.5Q22 14 48 8 32 32 2.5 35H0Z", 0xfffaec);
        // The stroke starts and ends at x = 2.5 and leaves the left side open, as the fill has to
        // merge with the box there.
        c.stroke("M2.5 4Q22 14 48 8 32 32 2.5 35", kInk, 3);
    });
    // One line of text squeezes it to about half its height.
    sheet.frame("mainframe_1_transparent", kCardFrame,
                [](Canvas& c) { c.fill(rect(0, 0, 96, 60, 12).scaled(1, 1.6), kWell.alpha(0.86)); });
    sheet.frame("s9GuideSquare", {65, 65}, [](Canvas& c) {
        const Path corner = "M-27.5-10V-17.5Q-27.5-27.5-17.5-27.5H-10";
        // The corner is drawn about the origin, turned by quarters and then moved to the middle of
        // the frame, 32.5 being half of 65. Turning after the move would swing it out of place.
        for (int i = 0; i < 4; ++i) c.tube(corner.rotated(90 * i).moved(32.5, 32.5), kYellow, 6);
    });
}

ART(tabs) {
    const Sheet sheet = mainSheet();
    sheet.frame("tabBG", kSmallFrame, [](Canvas& c) { hollow(c, 11, kWell.dark(0.2)); });
    sheet.frame("tabSelected", kSmallFrame, [](Canvas& c) {
        c.flat(inset(c, 2, 8), vertical(0, 48, 0x7d45a8, 0x5f3288), {.line = 2, .ink = kGold});
    });
    sheet.frame("tabNonSelected", kSmallFrame, [](Canvas& c) { c.fill(inset(c, 1, 9), kWell.light(0.04)); });

    sheet.frame("iapTabViewBg", kSmallFrame, [](Canvas& c) { hollow(c, 12, kWell); });
    // The box reaches down to 75 in a frame 46 high, so its foot is cut off and the tab is open
    // below.
    sheet.frame("iapTab", {216, 46}, [](Canvas& c) { drawTab(c, {4, 5, 208, 70}, kCard); });
    sheet.frame("iapTabSelected", {216, 46}, [](Canvas& c) { key(c, {2, 0, 212, 70}, 12, 0x3f9f58, kMoss); });

    sheet.frame("foodPanelFrame", kCardFrame, drawCard);
    // Open on the right instead: the box runs to 221.5 and the frame ends at 190.
    sheet.frame("foodTab", {190, 75}, [](Canvas& c) { drawTab(c, {1.5, 1.5, 220, 72}, kCard); });
    sheet.frame("foodTabSelected", {189, 75}, [](Canvas& c) { drawTab(c, {1.5, 1.5, 181, 72}, kWell); });
}

// The rest of the table of cap insets, which no screen of ours uses yet: each keeps its ornament outside the centre.
ART(spareFrames) {
    const Sheet sheet = mainSheet();
    sheet.frame("tfBg", {135, 36}, [](Canvas& c) { hollow(c, 9, kCard); });
    sheet.frame("layout_content", {505, 56}, [](Canvas& c) {
        c.flat(inset(c, 1, 5), kCard.mix(kPink, 0.3), {.line = 1, .ink = kWell.dark(0.5)});
        c.fill(inset(c, 2.5, 4), kCard);
    });
    // A radius of 1.5 on a height of 3 turns the ends into half circles.
    sheet.frame(
        "schedule", {50, 3}, [](Canvas& c) { c.fill(inset(c, 0, 1.5), kWell.dark(0.45)); }, Trim::No);
    sheet.frame(
        "schedule_content", {48, 3}, [](Canvas& c) { c.fill(inset(c, 0, 1.5), kEssence); }, Trim::No);
    sheet.frame(
        "panelBg", {12, 12}, [](Canvas& c) { c.flat(inset(c, 1, 4), kPanel, {.line = 1, .ink = kCream}); }, Trim::No);
    sheet.frame(
        "panelTitleBar", {12, 12},
        [](Canvas& c) { c.fill(inset(c, 0, 4), vertical(0, 12, Color{0xe2513f}.mix(kOrange, 0.4), Color{0xe2513f})); },
        Trim::No);
    sheet.frame(
        "CI_evolving", {12, 12}, [](Canvas& c) { c.flat(inset(c, 1, 4), kEssence, {.line = 1, .ink = kMoss}); },
        Trim::No);
}

ART(sidePanel) {
    // Draws a box larger than the picture and lets the picture's edges cut it, so that just the
    // wanted side or corner appears.
    const auto piece = [](const char* file, Size size, Box whole) {
        picture(file, size, [=](Canvas& c) {
            c.flat(rect(whole.x, whole.y, whole.w, whole.h, 14), kPanel, {.line = 3, .ink = kCream});
        });
    };
    // The outline keeps 3 from the outer edges in the five pieces, so that they join: the top lies
    // at y = 3, the right side at -83 + 100 = 17 of 20 or -40 + 357 = 317 of 320, and the lower
    // edge at 17 of 20.
    piece("res/frameTop.png", {20, 20}, {-40, 3, 100, 100});
    piece("res/frameTopRight.png", {20, 20}, {-83, 3, 100, 100});
    piece("res/frameMiddle.png", {320, 4}, {-40, -40, 357, 100});
    piece("res/frameBottom.png", {20, 20}, {-40, -83, 100, 100});
    piece("res/frameBottomRight.png", {20, 20}, {-83, -83, 100, 100});
}

}  // namespace art
