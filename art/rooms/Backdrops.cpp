// The endless pictures that drift behind the restaurant, the cover and the board game.
#include "art/kit/Art.h"

namespace art {
namespace {

constexpr double kSide = 512;

/// Draws the strokes nine times, so that what leaves on one side comes in on the other.
void wrapping(Canvas& c, Strokes strokes) {
    // A cloud centred at x 480 is also drawn at -32, where the part cut off at the right edge
    // shows on the left. The strokes must give the same result on each run, or the edges would not
    // meet.
    for (const double y : {-kSide, 0.0, kSide}) {
        for (const double x : {-kSide, 0.0, kSide}) {
            const auto copy = c.at(x, y);
            strokes();
        }
    }
}

void drawSky(Canvas& c) {
    constexpr Color kDay{0x86cdf3};
    constexpr Box kClouds[] = {
        {90, 70, 70, 24}, {370, 150, 46, 17}, {210, 280, 84, 28}, {480, 380, 60, 21}, {130, 450, 38, 14}};
    c.fill(rect(0, 0, kSide, kSide), kDay);
    wrapping(c, [&] {
        for (const auto& [x, y, w, h] : kClouds) {
            c.fill(cloud(x + 150, y + 46, w * 0.6, h * 0.45, 8), kDay.light(0.22));
            c.fill(cloud(x, y, w, h * 0.7, 10) + cloud(x - w * 0.12, y - h * 0.5, w * 0.55, h * 0.85, 7),
                   vertical(y - h, y + h, kDay.light(0.85), kDay.light(0.45)));
        }
    });
}

void drawBoardCloth(Canvas& c) {
    constexpr Color kCloth{0xffdf9e};
    constexpr double kStep = 128;
    c.fill(rect(0, 0, kSide, kSide), kCloth);
    // Four squares fill the side. The extra ones at -1 and 4 supply shapes that straddle an edge,
    // such as the stars at 512 that complete those at 0.
    for (int row = -1; row <= 4; ++row) {
        for (int column = -1; column <= 4; ++column) {
            const auto square = c.at(column * kStep, row * kStep);
            c.fill(polygon({{64, 0}, {128, 64}, {64, 128}, {0, 64}}), kCloth.light(0.25));
            c.fill(star(0, 0, 15, 7, 5, 2), kCloth.light(0.5));
            // A negative odd sum leaves -1, which still counts as true. Four squares per side is
            // an even number, so the tilts also match where two tiles meet.
            const auto die = c.at(64, 64, 1, (row + column) % 2 ? 16 : -16);
            // The dots are cut out of the die, so the cloth shows through them.
            c.fill(rect(-17, -17, 34, 34, 8) - (circle(-8, -8, 3.4) + circle(0, 0, 3.4) + circle(8, 8, 3.4)),
                   kCloth.mix(kOrange, 0.2));
        }
    }
}

}  // namespace

ART(backdrops) {
    picture("bg_tile.png", {kSide, kSide}, drawSky);
    picture("bg_tile_1.png", {kSide, kSide}, drawBoardCloth);
}

}  // namespace art
