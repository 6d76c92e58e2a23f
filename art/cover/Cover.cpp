/*
 * Lettering comes back as a Path for the caller to paint, while figures, trees and clouds are
 * painted straight onto the canvas at the place and scale given.
 */
#include "art/cover/Cover.h"

namespace art {

Path bouncyLettering(const std::vector<std::string>& letters, double x, double y, double size) {
    Path word;
    double pen = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const TextRun run = textRun(letters[i], size);
        // Even letters lean by -3 degrees and sit higher, odd ones lean by 3 and sit lower; at
        // size 100 the shift is 2.2 each way.
        const double side = i % 2 ? 1 : -1;
        word += run.outline.rotated(3 * side, {run.advance / 2, -size / 3}).moved(pen, 0.022 * size * side);
        pen += run.advance + 0.02 * size;
    }
    // Centring goes by the ink, not the pen, so the gap added after the last letter doesn't push
    // the word aside.
    const Box ink = word.bounds();
    return word.moved(x - ink.x - ink.w / 2, y - ink.y - ink.h / 2);
}

void stand(Canvas& c, const std::string& look, double x, double y, double scale, const Pose& pose, bool facingRight) {
    const auto place = c.skewed(facingRight ? -scale : scale, 0, 0, scale, {x, y});
    // Dividing by the scale keeps outlines 2 wide at every size; `scale` must not be zero.
    c.lineWidth = 2 / scale;
    c.shadow(0, -0.5, 17, 5, 0.3);
    drawPerson(c, lookOf(look), pose);
}

void tree(Canvas& c, double x, double foot, double scale, Color leaves) {
    const auto place = c.at(x, foot, scale);
    c.shape("M-9 0Q-4-30-6-60H6Q4-30 9 0Z", kBrown);
    c.shape(cloud(0, -88, 44, 44, 9), leaves, {.shade = 2});
    c.fill(cloud(-12, -104, 20, 15, 6), leaves.light(0.3));
    for (const Point p : {Point{-26, -78}, {14, -108}, {26, -84}, {-4, -88}, {8, -64}}) {
        c.fill(star(p.x, p.y, 5.5, 3.5, 5, 1.6), kCream);
        c.fill(circle(p.x, p.y, 1.8), kGold);
    }
}

void puff(Canvas& c, double x, double y, double radius, double opacity) {
    c.fill(cloud(x, y, radius, radius * 0.3, 11) +
               cloud(x - radius * 0.1, y - radius * 0.2, radius * 0.6, radius * 0.36, 8),
           vertical(y - radius * 0.3, y + radius * 0.4, kWhite.alpha(opacity), kSky.light(0.62).alpha(opacity)));
}

}  // namespace art
