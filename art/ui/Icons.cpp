// Currencies, small icons, arrows and the marks that draw the player's eye.
#include <cmath>

#include "art/parts/Interface.h"

namespace art {
namespace {

constexpr Size kTokenFrame{56, 56};

// `press` runs from 0, hand raised and ring invisible, to 1, hand down and ring fully opaque with
// a radius of 12.
void drawHand(Canvas& c, double press) {
    // The fingertip comes down on (9, 28), which the game places on the target.
    c.stroke(circle(14, 30, 3 + 9 * press), kYellow.alpha(press), 3);
    // The hand travels from (26, 44) to (15, 32) and shrinks from 1.05 to 0.97 as it goes down.
    // The ring is drawn before this placement, so it neither moves nor tilts with the glove.
    const auto place = c.at(26 - 11 * press, 44 - 12 * press, 1.05 - 0.08 * press, -28);
    c.lineWidth = 2.4;
    // Fingers, thumb and palm form one path, so the shadow can reuse exactly the same outline,
    // moved by (2, 6) and drawn first.
    const Path glove = capsule({0, 6}, {0, 40}, 7) + capsule({12, 27}, {12, 42}, 6.5) + capsule({23, 30}, {23, 44}, 6) +
                       capsule({32, 35}, {31, 46}, 5.5) + capsule({-16, 36}, {-2, 52}, 6.5) + rect(-7, 34, 43, 28, 13);
    c.fill(glove.moved(2, 6), kShadow.alpha(0.25));
    c.flat(glove, vertical(20, 62, kWhite, 0xf0e2ea), {.ink = kInk});
    c.stroke("M6.5 26V36M18 28V37M28 33V39", kInk, 1.8);
    // Drawn last to hide the palm's lower edge, which ends at 62 while the cuff starts at 58.
    c.shape(rect(-4, 58, 37, 12, 5), kRed);
}

// The white rim stays 2 units wide at any radius, so `radius` must be well above 2.
void drawAlertMark(Canvas& c, double radius) {
    c.flat(circle(0, 0, radius), kWhite, {.line = 1.6, .ink = kInk});
    c.fill(circle(0, 0, radius - 2), vertical(-radius, radius, kRed.light(0.2), kRed.dark(0.1)));
    // The exclamation mark is laid out for a radius of 15 and scaled to fit: 13 gives about 0.87,
    // 19 about 1.27.
    c.fill((capsule({0, -7}, {0, 1}, 2.8, 2) + circle(0, 7.5, 2.5)).scaled(radius / 15), kWhite);
}

// An angle of 0 points up and 90 to the right. `length` is half the width of the base, not the
// distance from base to tip, which stays 19 before the corners are rounded.
void enterArrow(const std::string& name, double degrees, double length) {
    mainSheet().frame(name, {48, 48}, [=](Canvas& c) {
        // With the largest length in use, 21, the base corners lie about 22.8 from the middle, so
        // the arrow fits the half width of 24 whichever way it is turned.
        const Path tip = polygon({{0, -10}, {length, 9}, {-length, 9}}, 3.5);
        c.shape(tip.rotated(degrees).moved(24, 24), kGold, {.line = 2.2});
    });
}

void drawEye(Canvas& c) {
    c.flat("M-17 0Q0-19 17 0 0 19-17 0Z", kCream);
    c.ball(0, 0, 6, kBlue);
}

}  // namespace

ART(currencies) {
    const Sheet sheet = closeUpSheet();
    sheet.frame("icon_cash", kTokenFrame, [](Canvas& c) { coin(c, 28, 29, 43); });
    sheet.frame("icon_oil", {56, 50}, [](Canvas& c) { essenceDrop(c, 28, 25.5, 43); });
    sheet.frame("mpg_ticket", kTokenFrame, [](Canvas& c) { ticket(c, 28, 28, 50); });
    sheet.frame("icon_population", {40, 40}, [](Canvas& c) { guests(c, 20, 20, 40); });
}

ART(smallIcons) {
    const Sheet sheet = mainSheet();
    sheet.frame("icon_process", {50, 46}, [](Canvas& c) { stopwatch(c, 26, 23, 43, 0.35); });
    sheet.frame("icon_stomach", {50, 46}, [](Canvas& c) { stomach(c, 25, 23, 44); });
    sheet.frame("portrait_tv", {48, 40}, [](Canvas& c) {
        c.lineWidth = 2;
        c.stroke("M17 3 24 10 31 3", kInk, 2.4);
        c.shape(rect(4, 10, 40, 27, 7), kRed);
        c.fill(rect(8, 14, 26, 19, 5), kSky.light(0.5));
        c.fill(polygon({{17, 17.5}, {28, 23.5}, {17, 29.5}}, 1), kNavy);
        c.fill(circle(39, 19, 2) + circle(39, 26, 2), kCream);
    });
    sheet.frame("plus", {52, 52}, [](Canvas& c) {
        // The cross is diagonal as it comes; an eighth of a turn makes it a plus. It is moved into
        // the picture before filling, so the gradient is given in the picture's coordinates.
        c.flat(crossShape().rotated(45).moved(26, 26), vertical(4, 48, kLime, kGreen), {.line = 2});
    });
    sheet.frame("shopping_cart", {60, 60}, [](Canvas& c) {
        c.origin(30, 30);
        const Path basket = polygon({{-15, -13}, {24, -13}, {19, 7}, {-11, 7}}, 3);
        symbol(c,
               basket + capsule({-25, -20}, {-17, -19}, 2.6) + capsule({-17, -19}, {-10, 13}, 2.6) +
                   capsule({-10, 13}, {18, 13}, 2.2) + circle(-6, 21, 4) + circle(14, 21, 4),
               kPurple.line());
    });
    for (const bool dimmed : {false, true}) {
        sheet.frame(dimmed ? "icon_tasks_small_pressed" : "icon_tasks_small", {44, 44}, [=](Canvas& c) {
            c.origin(22, 22);
            c.faded(dimmed ? 0.5 : 1, [&] { drawAlertMark(c, 19); });
        });
    }
    sheet.frame("missioncompleted", {76, 76}, [](Canvas& c) {
        // Turns all that follows by -12 degrees, the tick included, for as long as `stamp` lives.
        const auto stamp = c.at(38, 38, 1, -12);
        c.shape(cloud(0, 0, 31, 31, 14), kGreen, {.line = 2.2});
        c.stroke(circle(0, 0, 24), kCream.alpha(0.8), 1.6);
        symbol(c, tickShape().scaled(0.9), kGreen.line());
    });
}

ART(passwordEyes) {
    // Takes a plain function pointer, which `drawEye` and the lambdas below fit as long as they
    // capture nothing. The origin is set to the middle of the picture first, so they draw round
    // (0, 0).
    const auto enter = [](const char* name, void (*draw)(Canvas&)) {
        mainSheet().frame(name, {50, 40}, [=](Canvas& c) {
            c.origin(25, 20);
            draw(c);
        });
    };
    enter("pwprv1", drawEye);
    enter("pwprv2", [](Canvas& c) { c.stroke("M-16-3Q0 11 16-3M-10 2-13 8M0 4V11M10 2 13 8", kCream, 2.8); });
    enter("pwprv3", [](Canvas& c) { c.emoji("🙈", 0, 0, 32); });
}

ART(arrows) {
    enterArrow("arrow_vertical_up", 0, 19);
    enterArrow("arrow_vertical_down", 180, 19);
    enterArrow("arrow_horazontal_left", -90, 21);
    enterArrow("arrow_horazontal_right", 90, 21);
    enterArrow("arrow_thin_left", -90, 17);
    enterArrow("arrow_thin_right", 90, 17);
    mainSheet().frame("arrow_big", {64, 72}, [](Canvas& c) {
        c.shape(arrowShape().rotated(90).scaled(1.35, 1.6).moved(31, 36), kLime, {.line = 2.4});
    });
}

ART(hints) {
    const Sheet sheet = mainSheet();
    // Frames 0 to 5 all show the hand at rest, since frame 5 gives 0 / 3; then come 1/3, 2/3 and
    // 1. The long rest makes the tap stand out when the frames are looped.
    sheet.frames("hand_%02d", 9, {110, 120}, [](Canvas& c, int i, double) { drawHand(c, i < 5 ? 0 : (i - 5) / 3.0); });
    sheet.frame("iconBubble", {36, 36}, [](Canvas& c) {
        c.origin(18, 18);
        drawAlertMark(c, 15);
    });
    closeUpSheet().frames("exclamation_%02d", 12, {47, 47}, [](Canvas& c, int, double t) {
        c.origin(23.5, 23.5);
        c.glow(0, 0, 23, kYellow.alpha(0.7 + 0.3 * wave(t)));
        // Placed after the glow, which therefore only changes in strength while the mark swells by
        // up to 7 percent and rocks at twice that pace.
        const auto pulse = c.at(0, 0, 1 + 0.07 * wave(t), 9 * wave(2 * t));
        drawAlertMark(c, 13);
    });
    closeUpSheet().frame("exclamation_arrow", {20, 14}, [](Canvas& c) {
        c.shape(polygon({{3, 3}, {17, 3}, {10, 12}}, 1.5), kGold, {.line = 1.4});
    });
    sheet.frames("CD_%02d_noArrow", 16, {88, 88}, [](Canvas& c, int frame, double) {
        constexpr int kDots = 8;
        for (int i = 0; i < kDots; ++i) {
            // 1 for the newest dot, falling by 1/8 for each dot behind it. In frame 3, dot 3 has
            // 1, dot 2 has 0.875 and dot 4, the oldest, 0.125. Adding `kDots` keeps the dividend
            // above zero, as `fmod` would return a negative remainder otherwise; and because it
            // returns a double, the division keeps its fraction. Sixteen frames make two full
            // rounds.
            const double fresh = 1 - std::fmod(frame + kDots - i, kDots) / kDots;
            const Point p = Point{44, 44} + polar(35, i * 360.0 / kDots);
            // Age sets size, colour and opacity at once: the newest dot has a radius of 7, the
            // oldest 3.5.
            c.fill(circle(p.x, p.y, 3 + 4 * fresh), kYellow.mix(kOrange, 1 - fresh).alpha(0.3 + 0.7 * fresh));
        }
        c.emoji("🍔", 44, 44, 40);
    });
}

}  // namespace art
