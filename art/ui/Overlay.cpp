// What floats over people in the restaurant, and the pictures that particles are made of.
#include <cmath>

#include "art/parts/Interface.h"

namespace art {
namespace {

/// Points at the middle of the picture's lower edge.
void drawBalloon(Canvas& c, Color color) {
    const double w = c.width(), h = c.height();
    // The body reaches from y = 2 to h - 9 and the tail starts at h - 12, so they overlap by 3 and
    // join without a gap. The body's middle is at (h - 7) / 2, which is where callers centre their
    // signs: 15.5 for a height of 38, 17.5 for 42.
    c.shape(rect(2, 2, w - 4, h - 11, (h - 11) * 0.42) +
                polygon({{w / 2 - 6, h - 12}, {w / 2 + 6, h - 12}, {w / 2, h - 2}}),
            color, {.line = 1.5, .shade = 0.4, .ink = kInk});
}

void enterSickness(const std::string& name, const std::string& sign) {
    // The name becomes part of the format string, so it must not contain a percent sign.
    closeUpSheet().frames(name + "_bubble_%d", 10, {66, 52}, [=](Canvas& c, int, double t) {
        drawBalloon(c, 0xe4f6c8);
        c.flat(crossShape().rotated(45).scaled(0.36).moved(52, 22), kRed, {.line = 0.8});
        // Set after the balloon and the red plus, so that only the sign rocks.
        const auto queasy = c.at(24, 22, 1, 9 * wave(t));
        c.emoji(sign, 0, 0, 29, 0.8);
    });
}

void drawFlies(Canvas& c, double t) {
    for (int i = 0; i < 3; ++i) {
        // Spaces the three flies a third of a round apart on the same path.
        const double turn = t + i / 3.0;
        // The vertical swing runs at twice the pace of the horizontal one, which bends the path
        // into a loop that crosses itself. The `4 * i` keeps the flies at different heights.
        const auto fly = c.at(32 + 22 * wave(turn), 16 + 4 * i + 7 * wave(2 * turn + 0.2 * i));
        // The wings have just two positions and change eight times back and forth while t goes
        // from 0 to 1: t = 0 gives 30 degrees, t = 1/16 gives 65.
        const double flap = std::fmod(t * 8, 1) < 0.5 ? 30 : 65;
        c.flat(ellipse(0, -3, 1.5, 2.6).rotated(flap).paired(), kSky.light(0.6), {.line = 0.4});
        c.fill(circle(0, 0, 2.1), kInk);
    }
}

void drawLevelUp(Canvas& c, double t) {
    // Puts the origin 14 above the lower edge, at the foot of the light, so heights below are
    // negative.
    c.origin(c.width() / 2, c.height() - 14);
    // Fully opaque until t = 2/3, then fading evenly to nothing at 1; t = 0.8 gives 0.6.
    c.faded(std::min(1.0, 3 * (1 - t)), [&] {
        c.fill(rect(-22, -80, 44, 80), vertical(-80, 0, kYellow.alpha(0), kYellow.alpha(0.55)));
        c.stroke(ellipse(0, -50 * t, 24 + 6 * t, 9), kYellow.light(0.4), 3);
        // The noise depends on the sparkle's index and not on t, so each one keeps its own speed
        // and size from frame to frame.
        for (int i = 0; i < 6; ++i) c.sparkle(-30 + 12 * i, -10 - 70 * t * (0.5 + noise(i) / 2), 4 + 3 * noise(i, 1));
        // The square root makes the arrow rise fast at first and then slow down: at t = 0.25 it
        // has already covered 13 of its 26 units.
        c.shape(arrowShape().scaled(0.6).moved(0, -66 - 26 * std::sqrt(t)), kLime);
    });
}

void drawCracks(Canvas& c, int stage) {
    c.origin(c.width() / 2, c.height() / 2);
    Path cracks;
    const int count = 5 + stage;
    // A point on a ray, at a slightly irregular angle. The index is wrapped in both places, so
    // that ray `count` is exactly ray 0 and the last piece of a ring meets the first ray.
    const auto spot = [&](int ray, double reach) {
        return polar(reach, (ray % count + 0.6 * noise(ray % count)) * 360 / count);
    };
    for (int i = 0; i < count; ++i) {
        const double reach = (32 + 13 * stage) * (0.7 + 0.3 * noise(i, 1));
        // Runs from the middle through the half-way point to an end pulled 6 lower, which puts a
        // bend in the crack.
        cracks += polyline({{}, spot(i, reach / 2), spot(i, reach) + Point{0, 6}});
        // Stage 0 has no rings, stage 3 has three. Each piece ends a little farther out than it
        // began, 10 against 11 for the first ring, so the rings look broken and not drawn with
        // compasses.
        for (int ring = 1; ring <= stage; ++ring) cracks += segment(spot(i, 10 * ring), spot(i + 1, 11 * ring));
    }
    c.glow(0, 0, 30 + 12 * stage, kSky.alpha(0.6));
    // The wide dark stroke has to come before the white one, to which it gives a border.
    c.stroke(cracks, kNavy.alpha(0.6), 4);
    c.stroke(cracks, kWhite, 2.2);
    c.sparkle(0, 0, 14);
}

}  // namespace

ART(headMarks) {
    const Sheet sheet = closeUpSheet();
    sheet.frames("CD_%02d", 16, {24, 26}, [](Canvas& c, int, double t) { stopwatch(c, 12, 13, 22, t); });
    sheet.frame("unsatisfied", {34, 38}, [](Canvas& c) {
        drawBalloon(c, kCream);
        c.emoji("😡", 17, 15.5, 21, 0.6);
    });
    sheet.frame("npc_exclamation", {34, 42}, [](Canvas& c) {
        drawBalloon(c, kYellow);
        c.text("!", 17, 17.5, 28, kRed);
    });
    // A VIP's crown; the picture's middle lies well above the head.
    sheet.frame("light", {52, 100}, [](Canvas& c) {
        c.glow(26, 74, 25, kYellow.alpha(0.8));
        c.shape(crownShape().scaled(0.42).moved(26, 74), kGold);
        c.sparkle(10, 64, 5);
        c.sparkle(43, 76, 4);
    });
    const std::pair<const char*, const char*> moods[] = {
        {"awful", "😡"}, {"caution", "😕"}, {"general", "🙂"}, {"brilliant", "😍"}};
    for (const auto& [mood, face] : moods) {
        // `face` is a structured binding, which a lambda cannot portably capture by name before
        // C++20, hence the copy made in the capture list.
        sheet.frame(named("expression_%s", mood), {32, 32}, [face = face](Canvas& c) { c.emoji(face, 16, 16, 28); });
    }
    mainSheet().frames("levelup_%02d", 9, {84, 124}, [](Canvas& c, int, double t) { drawLevelUp(c, t); });
}

ART(sickness) {
    enterSickness("hallucination", "🍄");
    enterSickness("pigeon", "🐦");
    enterSickness("digestion", "🤢");
    enterSickness("dlusion", "👑");
    closeUpSheet().frames("customerSickFlies_%d", 16, {64, 82}, [](Canvas& c, int, double t) { drawFlies(c, t); });
}

ART(offerBubbles) {
    mainSheet().frames("hacker_bubble_%d", 4, {64, 68}, [](Canvas& c, int, double t) {
        drawBalloon(c, kCream);
        // Only the gift moves with t; the balloon is the same in all four frames.
        giftBox(c, 32, 31 + 1.5 * wave(t), 42, kRed, kYellow);
    });
    mainSheet().frame("adBubbleContent0", {100, 100}, [](Canvas& c) { giftBox(c, 50, 52, 92, kRed, kYellow); });
}

ART(knocksAndShakes) {
    const Sheet sheet = mainSheet();
    // Passes the frame number as the stage, so the cracks grow from 5 rays to 8.
    sheet.frames("glassfragment_%02d", 4, {156, 156}, [](Canvas& c, int i, double) { drawCracks(c, i); });
    sheet.frames("stomach_%02d", 5, {200, 200}, [](Canvas& c, int, double t) { stomach(c, 100, 100, 188, t); });
}

ART(particles) {
    const Sheet sheet = mainSheet();
    sheet.frame("particle_puff", {48, 48},
                [](Canvas& c) { c.fill(cloud(24, 24, 19, 18, 7), vertical(4, 44, kWhite, kSteel)); });
    sheet.frame("particle_shard", {24, 24},
                [](Canvas& c) { c.flat("M3 20 13 2 21 15Z", kSky.light(0.4), {.line = 1, .ink = kWhite}); });
    sheet.frame("particle_bubble", {40, 40}, [](Canvas& c) { soapBubble(c, 20, 20, 17); });
}

}  // namespace art
