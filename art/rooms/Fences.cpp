// The low walls on a restaurant's open sides, which people pass behind.
#include "art/rooms/Tiles.h"

namespace art {
namespace {

// A run reaches into its neighbours as far as the side of a post.
constexpr double kFrom = -8, kTo = kTile + 8;

// The line colour shows one unit above and below but not at the ends, so runs that overlap join
// without a seam.
void rail(Canvas& c, double top, double height, Color color) {
    c.fill(rect(kFrom, top - 1, kTo - kFrom, height + 2), color.line());
    c.fill(rect(kFrom, top, kTo - kFrom, height), color);
    c.fill(rect(kFrom, top, kTo - kFrom, 1.2), color.light(0.45));
}

void drawRun(Canvas& c, std::string_view fence) {
    if (fence == "picket") {
        rail(c, -20, 3, kSand);
        rail(c, -9, 3, kSand);
        // Posts at -6, 6, 18 and 30 repeat every half tile, so those in the overlap fall exactly
        // on the neighbour's.
        for (double x = -6; x < kTo; x += 12) {
            c.flat(polygon({{x - 3.5, 0}, {x - 3.5, -23}, {x, -29}, {x + 3.5, -23}, {x + 3.5, 0}}, 1), kCream,
                   {.line = 0.9});
        }
    } else if (fence == "diner") {
        rail(c, -24, 24, kRed);
        // Ten squares of 4 fill -8 to 32. A tile is six squares, an even number, so the pattern
        // carries on unbroken into the next run.
        for (int i = -2; i < 8; ++i) {
            for (const int row : {0, 1}) c.fill(rect(i * 4, -16 + row * 4, 4, 4), (i + row) % 2 ? kCharcoal : kWhite);
        }
        rail(c, -28, 4, kSteel);
    } else if (fence == "rope") {
        rail(c, -24, 5, kWhite);
        rail(c, -12, 5, kBlue.light(0.2));
        c.flat(rect(10, -27, 4, 27, 1), kWhite, {.line = 0.9});
    } else if (fence == "lattice") {
        // The slats come first because the rails at top and bottom cover their ends.
        for (double x = -6; x < kTo; x += 12) c.flat(rect(x - 1.2, -24, 2.4, 22), kRed.dark(0.1), {.line = 0.7});
        rail(c, -16, 2, kRed.dark(0.1));
        rail(c, -5, 4, kRed);
        rail(c, -27, 4, kRed);
    } else {
        for (double x = -6; x < kTo; x += 12) {
            c.flat(Path("M-1.5-24H1.5Q1-18 3.5-12Q4-7 1.5-4H-1.5Q-4-7-3.5-12Q-1-18-1.5-24Z").moved(x, 0), kCream,
                   {.line = 0.8});
        }
        rail(c, -5, 5, kSand);
        rail(c, -29, 5, kCream);
    }
}

// `fence` indexes both lists, which must keep the order of maps::kFences.
void drawPost(Canvas& c, int fence) {
    constexpr Color posts[] = {kCream, kSteel, kWood, kRed, kCream};
    constexpr Color finials[] = {kCream, kRed, kWhite, kGold, kGold};
    Iso s(c);
    s.block({12, 12, 0}, {9, 9, 32}, posts[fence], {.round = 1.5});
    s.block({12, 12, 32}, {12, 12, 3}, posts[fence], {.round = 1.5});
    // The post's top centre is at y = 12 - 35 = -23, so a ball of 4.5 centred at -27 sinks half a
    // unit into it.
    c.ball(0, -27, 4.5, finials[fence]);
}

}  // namespace

void drawFences(Canvas& c) {
    for (int fence = 0; fence < static_cast<int>(maps::kFences.size()); ++fence) {
        // Each fence owns kFencePieces consecutive cells of the fence row.
        const int first = maps::kFenceRow * maps::kSetColumns + fence * maps::kFencePieces;
        const auto run = [&] {
            // Stands the run along the middle of the tile, in line with the post's centre at 12.
            const auto plane = Iso(c).onLeft({0, 12, 0});
            drawRun(c, maps::kFences[fence]);
        };
        inCell(c, first + maps::kAlongX, maps::kTallCellHeight, run);
        inCell(c, first + maps::kAlongY, maps::kTallCellHeight, [&] {
            // The other direction reuses the same run mirrored, with a light shade to set the two
            // sides apart.
            const auto mirror = c.stretched(-1, 1);
            c.tinted(kShadow.alpha(0.12), run);
        });
        inCell(c, first + maps::kPost, maps::kTallCellHeight, [&] { drawPost(c, fence); });
    }
}

}  // namespace art
