// The path finder against a plain flood fill, and its cache.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "engine/base/Random.h"
#include "engine/tilemap/TileLayer.h"
#include "world/BVTrackFinder.h"

namespace {

using stage::Vec2;

// Blocks each tile with the given chance. The draw lies between 0 and 99, so 0 leaves the grid
// open and 100 blocks it completely, whatever the seed. The layer lives just for this call, while
// the finder is used long after it.
void load(BVTrackFinder& finder, int width, int height, int blockedPercent) {
    std::vector<int> tiles(static_cast<std::size_t>(width) * height);
    for (int& tile : tiles) tile = stage::randomInt(0, 99) < blockedPercent;
    const stage::TileLayer layer({width, height, {48, 24}}, {}, tiles);
    finder.loadObstruct(&layer, {width, height});
}

// Counts steps along the two axes, which is the fewest a walk without diagonals can take.
int distance(Vec2 a, Vec2 b) {
    return static_cast<int>(std::abs(a.x - b.x) + std::abs(a.y - b.y));
}

// -1 when there is no way.
int fewestSteps(const BVTrackFinder& finder, Vec2 start, Vec2 target, int near) {
    // Holds the step count of the tiles reached and marks them as visited too: emplace() fails for
    // a known tile, and as the fill spreads evenly, the first count is the smallest.
    std::map<std::pair<int, int>, int> steps{{{start.x, start.y}, 0}};
    for (std::deque<Vec2> open{start}; !open.empty(); open.pop_front()) {
        const Vec2 tile = open.front();
        const int soFar = steps[{tile.x, tile.y}];
        if (distance(tile, target) <= near) return soFar;
        for (const Vec2 next : {tile + Vec2(1, 0), tile + Vec2(0, 1), tile - Vec2(1, 0), tile - Vec2(0, 1)}) {
            // The target may be entered even when it is blocked. Tiles outside the grid must count
            // as obstructed, or the fill would not end when there is no way.
            const bool free = next == target || !finder.isObstruct(next.x, next.y);
            if (free && steps.emplace(std::pair(next.x, next.y), soFar + 1).second) open.push_back(next);
        }
    }
    return -1;
}

TEST(PathFinder, FindsAShortestWalkWheneverThereIsOne) {
    // A fixed seed keeps the maps, and with them the counts checked at the end, the same in each
    // run.
    stage::seedRandom(1);
    BVTrackFinder finder;
    int found = 0, cutOff = 0;
    for (int round = 0; round < 400; ++round) {
        // A new map every 20 rounds, with 0, 2, 4 and finally 38 percent of its tiles blocked. The
        // accepted distance goes through 0, 2 and 4.
        if (round % 20 == 0) load(finder, 30, 20, round / 10);
        const Vec2 start(stage::randomInt(0, 29), stage::randomInt(0, 19));
        const Vec2 target(stage::randomInt(0, 29), stage::randomInt(0, 19));
        const int near = round % 3 * 2;
        const BVTrackFinder::Path path = finder.findNear(start.x, start.y, target.x, target.y, near);
        const int expected = fewestSteps(finder, start, target, near);
        // A start that is already near enough gives a path of the start alone; no way at all gives
        // an empty one. Otherwise the start is left out, so the path is as long as its number of
        // steps.
        if (expected <= 0) {
            cutOff += expected < 0;
            EXPECT_EQ(path, expected < 0 ? BVTrackFinder::Path() : BVTrackFinder::Path{start});
            continue;
        }
        ++found;
        ASSERT_EQ(std::ssize(path), expected);
        EXPECT_LE(distance(path.back(), target), near);
        Vec2 previous = start;
        for (const Vec2 tile : path) {
            EXPECT_EQ(distance(std::exchange(previous, tile), tile), 1);
            EXPECT_TRUE(tile == target || !finder.isObstruct(tile.x, tile.y));
        }
    }
    // Guards the test itself: without enough walks and enough blocked cases the checks above would
    // prove little.
    EXPECT_GT(found, 200);
    EXPECT_GT(cutOff, 10);
}

TEST(PathFinder, OfSeveralShortestWalksItAlwaysTakesTheSame) {
    BVTrackFinder finder;
    load(finder, 20, 20, 0);
    const auto compassOf = [&](Vec2 from, Vec2 to) {
        std::string steps;
        for (const Vec2 tile : finder.find(from.x, from.y, to.x, to.y)) {
            // Steps are taken between neighbouring tiles, so one axis is zero and the sign of the
            // other gives the letter; y grows to the south.
            const Vec2 step = tile - std::exchange(from, tile);
            steps += step.x > 0 ? 'E' : step.x < 0 ? 'W' : step.y > 0 ? 'S' : 'N';
        }
        return steps;
    };
    // Many walks of 8 + 7 = 15 steps exist on an open grid. The exact string pins down which one
    // is chosen, so a change in how ties are broken shows here.
    EXPECT_EQ(compassOf({1, 1}, {9, 8}), "EESESESSEEEESSS");
    EXPECT_EQ(compassOf({18, 2}, {5, 12}), "SSSWSWWWSWWWWSSSSSWWWWW");
    EXPECT_EQ(compassOf({15, 17}, {3, 4}), "NNNNWWNWWNWWWWNWWWNNWNNNN");
}

TEST(PathFinder, NeverLeavesTheGrid) {
    BVTrackFinder finder;
    // Nothing is loaded yet, and the finder answers with no path.
    EXPECT_TRUE(finder.find(0, 0, 1, 1).empty());
    load(finder, 10, 10, 0);
    EXPECT_TRUE(finder.find(0, 0, 10, 0).empty());
    EXPECT_TRUE(finder.find(-1, 0, 5, 0).empty());
    // Column 10 is outside, but (9, 0) is one step from it and so near enough.
    EXPECT_EQ(finder.findNear(0, 0, 10, 0, 1).back(), Vec2(9, 0));
}

TEST(PathFinder, TheCacheTellsRequestsApartStaysBoundedAndGoesWithTheMap) {
    BVTrackFinder finder;
    load(finder, 100, 100, 0);
    EXPECT_EQ(finder.find(88, 45, 0, 0).back(), Vec2(0, 0));
    EXPECT_EQ(finder.find(0, 0, 22, 67).back(), Vec2(22, 67));
    // Same ends as the request before, but 22 + 67 = 89 steps less the 9 allowed make 80. A cache
    // that ignored the distance would answer with 89.
    EXPECT_EQ(finder.findNear(0, 0, 22, 67, 9).size(), 80u);

    for (int i = 0; i < 3000; ++i) finder.find(0, 0, i % 100, i / 100);
    EXPECT_LE(finder.cachedPaths(), BVTrackFinder::kMaxCachedPaths);

    // Makes sure that a path to this target was found on the open map; after the reload a kept one
    // would be returned although the way is blocked.
    ASSERT_FALSE(finder.find(0, 0, 5, 5).empty());
    load(finder, 100, 100, 100);
    EXPECT_TRUE(finder.find(0, 0, 5, 5).empty());
}

}  // namespace
