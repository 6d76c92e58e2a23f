// The die, turned in space, and the little stage on which it is thrown.
#include <algorithm>
#include <array>
#include <cmath>

#include "art/board/Board.h"

namespace art {
namespace {

// Draws the pictures for throwing a die and enters them on the panel sheet. A pose becomes six
// turned sides, from which the rounded body is painted first and then the sides that face the
// viewer; a throw adds a shadow and a lift. The background, bulbs and chick are separate pictures
// with one frame size, so they line up when laid over each other.
constexpr Size kDieFrame{80, 76};
constexpr double kDieSize = 44;
constexpr Size kStageFrame{150, 150};
constexpr double kStageRadius = 56;
constexpr Point kStageCentre{0, -6};

/// x runs right, y down, z towards the viewer.
Point3 turned(Point3 p, const DiePose& pose) {
    // Turns the pair (a, b) by an angle, a positive one carrying a towards b. Roll comes last, so
    // it spins the finished view in the picture plane.
    const auto turn = [](double& a, double& b, double degrees) {
        const Point rotated = polar(a, degrees) + polar(b, degrees + 90);
        a = rotated.x;
        b = rotated.y;
    };
    turn(p.z, p.x, pose.yaw);
    turn(p.z, p.y, pose.pitch);
    turn(p.x, p.y, pose.roll);
    return p;
}

// The dots lie in a square that runs from -1 to 1 each way. Odd values get a centre dot and the
// rest come in mirrored pairs: 5 is the centre and both diagonals, 6 is both diagonals and the
// middle row.
Path pips(int value) {
    constexpr double kOut = 0.47, kRadius = 0.19;
    Path dots;
    const auto pair = [&](double x, double y) { dots += circle(x, y, kRadius) + circle(-x, -y, kRadius); };
    if (value % 2) dots += circle(0, 0, value == 1 ? 0.34 : kRadius);
    if (value >= 2) pair(kOut, -kOut);
    if (value >= 4) pair(kOut, kOut);
    if (value == 6) pair(kOut, 0);
    return dots;
}

struct Side {
    int value;
    Point3 normal, u, v;
};

/// Opposite sides add up to seven.
std::array<Side, 6> sidesOf(const DiePose& pose) {
    const int pairOfFace = std::min(pose.face, 7 - pose.face);
    // The side that faces the viewer before turning shows pose.face, which must be 1 to 6. For
    // face 5 the pair is 2, so the values are 5, 3 and 1, with 2, 4 and 6 opposite.
    const int values[] = {pose.face, pairOfFace % 3 + 1, (pairOfFace + 1) % 3 + 1};
    const Point3 axes[] = {turned({0, 0, 1}, pose), turned({1, 0, 0}, pose), turned({0, 1, 0}, pose)};
    std::array<Side, 6> sides;
    for (int i = 0; i < 3; ++i) {
        const Point3 n = axes[i];
        sides[i] = {values[i], n, axes[(i + 1) % 3], axes[(i + 2) % 3]};
        sides[i + 3] = {7 - values[i], {-n.x, -n.y, -n.z}, sides[i].u, sides[i].v};
    }
    return sides;
}

void drawThrow(Canvas& c, double lift, const DiePose& pose) {
    // The shadow is drawn before the origin moves, so it stays on the ground while the die rises,
    // and it narrows with the lift.
    c.shadow(1, 28, 27 - lift, 7, 0.35);
    c.origin(0, 2 - lift);
    drawDie(c, kDieSize, pose);
}

void drawStage(Canvas& c) {
    c.origin(kStageCentre.x, kStageCentre.y);
    c.flat(circle(0, 3, kStageRadius + 7), kWine.dark(0.2), {.line = 1.2});
    c.flat(circle(0, 0, kStageRadius + 7), vertical(-60, 60, kRed.light(0.2), kRed.dark(0.1)), {.line = 0.8});
    c.flat(circle(0, 0, kStageRadius - 6), radial({}, 50, kTeal.light(0.35), kTeal.dark(0.3)),
           {.line = 2, .ink = kGold});
    sunburst(c, {}, kStageRadius - 6, 12, kWhite.alpha(0.12));
}

void drawBulbs(Canvas& c, int frame, double) {
    c.origin(kStageCentre.x, kStageCentre.y);
    for (int i = 0; i < 18; ++i) {
        // The chick sits where the lowest would be.
        if (i < 2 || i > 16) continue;
        const Point p = polar(kStageRadius + 1.5, 90 + 20 * i);
        // Neighbours differ and the pattern swaps after four frames: odd bulbs are lit in frames 0
        // to 3, even ones in 4 to 7.
        const bool lit = (i + frame / 4) % 2;
        if (lit) c.glow(p.x, p.y, 7, kYellow.alpha(0.9));
        c.flat(circle(p.x, p.y, 2.8), lit ? kWhite : kGold, {.line = 0.5, .ink = kWine});
    }
}

/// `mood` is 1 for glad, -1 for sad.
void drawChick(Canvas& c, int mood, int beat) {
    c.origin(0, 54 - (mood > 0 ? 3 * beat : 0));
    c.lineWidth = 0.9;
    // Mood 0 leaves the wings level. A glad chick lifts them by 22 degrees, or 36 on beat 1, and a
    // sad one lets them droop by as much.
    c.shape(ellipse(-17, 0, 7, 4).rotated(mood * (22 + 14 * beat), {-8, 2}).paired(), kGold);
    c.shape("M-3-13Q-6-21-1-18 1-23 3-17 7-19 4-13Z", kGold);
    c.shape(ellipse(0, 0, 17, 15), kYellow);
    c.fill(ellipse(-11, 3, 3, 2).paired(), kRed.alpha(0.45));
    if (mood > 0) {
        c.stroke(Path("M-9.5-2Q-6.5-7-3.5-2").paired(), kInk, 1.5);
        c.flat("M-4 1H4Q4 8 0 8T-4 1Z", kWine, {.line = 0.6});
    } else {
        c.fill(ellipse(-6.5, -2.5, 1.9, 2.4).paired(), kInk);
        c.fill(circle(-7.1, -3.4, 0.7) + circle(5.9, -3.4, 0.7), kWhite);
    }
    c.flat("M0-1 4 1.5 0 4-4 1.5Z", kOrange, {.line = 0.6});
    if (mood < 0) {
        c.stroke(Path("M-10-6-4-8.5").paired(), kInk, 1.1);
        c.flat(Path("M-8 1Q-12 7-8 7T-8 1Z").moved(0, 3 * beat), kSky, {.line = 0.5});
    }
}

}  // namespace

void drawDie(Canvas& c, double size, const DiePose& pose, Color body) {
    constexpr double kFlat = 0.78;
    // The core is smaller by what the pen adds back. For size 44, half is 22, the core reaches
    // 17.16 and the pen adds 4.84.
    const double half = size / 2, rounding = half * (1 - kFlat);
    const std::array<Side, 6> sides = sidesOf(pose);
    const auto flatten = [](Point3 p, double scale) { return Point{p.x, p.y} * scale; };

    // A smaller cube stroked with a round pen is a cube with rounded edges.
    std::vector<Path> core;
    for (const Side& side : sides) {
        const Point n = flatten(side.normal, half * kFlat), u = flatten(side.u, half * kFlat),
                    v = flatten(side.v, half * kFlat);
        core.push_back(polygon({n + u + v, n + u - v, n - u - v, n - u + v}));
    }
    const Color shade = body.dark(0.3);
    // The outlines need a pass of their own. In a single loop the outline of a later side would
    // cross the body of an earlier one.
    for (const Path& side : core) c.stroke(side, body.mix(kPurple, 0.3).line(), 2 * (rounding + c.lineWidth));
    for (const Path& side : core) {
        const Paint paint = linear({-half, -half}, {half, half * 1.4}, {{0, body.dark(0.08)}, {1, shade}});
        c.stroke(side, paint, 2 * rounding);
        c.fill(side, paint);
    }
    for (const Side& side : sides) {
        if (side.normal.z < 0.06) continue;
        // The light comes from the front, above and to the left. A side that faces straight out
        // gets 0.75, and adding 0.35 makes 1.1, which is clamped to full brightness.
        const double light = 0.75 * side.normal.z - 0.35 * side.normal.x - 0.5 * side.normal.y;
        const Point u = flatten(side.u, half), v = flatten(side.v, half);
        const auto plane = c.skewed(u.x, u.y, v.x, v.y, flatten(side.normal, half));
        c.fill(rect(-0.86, -0.86, 1.72, 1.72, 0.3), shade.mix(body.light(0.3), std::clamp(0.35 + light, 0.0, 1.0)));
        c.fill(pips(side.value), side.value == 1 || side.value == 4 ? kRed : kDeepViolet);
    }
}

ART(dice) {
    const Sheet sheet = panelSheet();
    constexpr int kTumble = 13;
    enterCentred(sheet, "dice_%d", 2 * kTumble, kDieFrame, [](Canvas& c, int i, double) {
        // Thirteen steps make one full turn, and t stops short of 1 because that would repeat the
        // starting pose. The 26 frames therefore hold the turn twice.
        const double t = static_cast<double>(i % kTumble) / kTumble;
        drawThrow(c, 4 * std::abs(wave(t)), {.pitch = 18 + 360 * t, .yaw = -20 + 360 * t, .roll = 20 * wave(t)});
    });
    sheet.keepApart("dice_0");
    for (int face = 1; face <= 6; ++face) {
        enterCentred(sheet, named("dice_%d_%%d", face), 11, kDieFrame, [face](Canvas& c, int i, double) {
            constexpr double kSettling[] = {-34, 16, 16, -7};
            // Four frames rock the die and the other seven show it at rest. In frame 0 the offset
            // of -34 gives pitch -19, yaw -32 and a lift of 4.25.
            const double off = i < 4 ? kSettling[i] : 0;
            drawThrow(c, std::abs(off) / 8, {.face = face, .pitch = 15 + off, .yaw = -15 + off / 2, .roll = off / 2});
        });
    }

    enterCentred(sheet, "dice_background", kStageFrame, drawStage);
    enterCentred(sheet, "dice_panel_dec_%d", 8, kStageFrame, drawBulbs);
    enterCentred(sheet, "dice_face", kStageFrame, [](Canvas& c) { drawChick(c, 0, 0); });
    enterCentred(sheet, "dice_face_happy_%d", 2, kStageFrame, [](Canvas& c, int i, double) { drawChick(c, 1, i); });
    enterCentred(sheet, "dice_face_sad_%d", 2, kStageFrame, [](Canvas& c, int i, double) { drawChick(c, -1, i); });
}

}  // namespace art
