// A customer bursting into confetti out of sheer contentment.
#include <algorithm>

#include "art/kit/Art.h"

namespace art {
namespace {

constexpr int kFrames = 12;
constexpr int kPieces = 30;

void drawPuffs(Canvas& c, double t) {
    // The puffs are gone from t 0.5 on: frame 5 still has size 1 - 10/11, about 0.09, and frame 6
    // draws none.
    const double size = 1 - t * 2;
    if (size <= 0) return;
    Path puffs;
    for (int i = 0; i < 7; ++i) {
        const Point p = polar(12 + 52 * t, i * 360.0 / 7 + 10);
        puffs += cloud(p.x, p.y * 0.8 - 34, 13 * size, 11 * size, 6);
    }
    c.shape(puffs, kCream);
    if (t < 0.2) c.shape(star(0, -34, 26 + 70 * t, 14 + 30 * t, 9, 1), kYellow);
}

void drawConfetti(Canvas& c, double t) {
    constexpr Color kColors[] = {kRed, kGold, kTeal, kPink, kBlue, kLime};
    for (int i = 0; i < kPieces; ++i) {
        // Pieces differ in pace but stop at 1. The spread starts fast and slows down, so half the
        // flight covers 0.75 of the way out.
        const double flight = std::min(1.0, t * (1 + 0.35 * noise(i, 1))), spread = 1 - (1 - flight) * (1 - flight);
        const Point landing = polar(12 + 32 * noise(i, 2), i * 137.5);
        // Starts at 34; both terms are zero at flight 1, so the piece comes to rest on its landing
        // point.
        const double height = 34 * (1 - flight) + (60 + 130 * noise(i, 3)) * flight * (1 - flight);
        const auto piece = c.at(landing.x * spread, landing.y * 0.3 * spread - height, 1, i * 50 + flight * 400);
        c.flat(i % 5 ? rect(-2.6, -1.5, 5.2, 3, 0.6) : star(0, 0, 4.6, 2.2), kColors[i % 6], {.line = 0.5});
    }
}

}  // namespace

ART(burst) {
    Sheet("roles5").frames("humanpaste_effect%02d", kFrames, {110, 110}, [](Canvas& c, int i, double) {
        const double t = i / (kFrames - 1.0);
        c.origin(55, 92);
        drawPuffs(c, t);
        // At t 0 all pieces would sit on one point, 34 above the origin.
        if (i > 0) drawConfetti(c, t);
    });
}

}  // namespace art
