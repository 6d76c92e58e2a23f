// The four floor sets, and the samples of them that the decoration panel shows.
#include <map>

#include "art/rooms/Decoration.h"
#include "art/rooms/Tiles.h"

namespace art {
namespace {

Surface chequered(Color light, Color dark, double size) {
    return [=](const Patch& g) {
        // The darkened mean of both colours shows as the joint, 0.6 wide, between squares inset by
        // 0.3.
        g.fill(light.mix(dark, 0.5).dark(0.06));
        g.lay(size, size, 0, [&](const Piece& p) {
            const Color tone = (p.column + p.row) % 2 ? dark : light;
            g.c.fill(rect(p.x + 0.3, p.y + 0.3, size - 0.6, size - 0.6, 1), tone.light(0.12 * p.chance()));
        });
    };
}

/// A motif on every point of a grid, over another surface.
Surface inlaid(Surface base, double step, Path motif, Color color) {
    return [=](const Patch& g) {
        // The base must be laid first, as it fills the whole patch. Motifs are placed from the
        // corner of each grid square: one centred on (0, 0) marks the joints' crossings, while one
        // centred on (12, 12) falls in the middle of a 24-unit tile.
        base(g);
        g.lay(step, step, 0, [&](const Piece& p) { g.c.fill(motif.moved(p.x, p.y), color); });
    };
}

/// Squares of strips that turn from one square to the next.
Surface basketWeave(Color color, Color joint, double size, int strips) {
    return [=](const Patch& g) {
        g.fill(joint);
        g.lay(size, size, 0, [&](const Piece& p) {
            // Turns every other square by 90 degrees about its own centre, and the turn ends with
            // the lambda.
            const auto square = g.c.at(p.x + size / 2, p.y + size / 2, 1, (p.column + p.row) % 2 * 90);
            // With a size of 24 and 3 strips, each has 8 units and is drawn 7 wide and 23 long, so
            // the joint shows round it.
            const double width = size / strips;
            for (int i = 0; i < strips; ++i) {
                g.c.fill(rect(0.5 - size / 2, 0.5 - size / 2 + i * width, size - 1, width - 1, 0.6),
                         color.light(0.22 * p.chance(i)));
                // A thin line along the middle of the strip suggests grain.
                g.c.fill(rect(2 - size / 2, (i + 0.5) * width - size / 2, size - 4, 0.6), color.dark(0.05));
            }
        });
    };
}

Surface houseFloor(std::string_view name) {
    // Built once, on the first call. The keys must cover the names in maps::kFloors, since at()
    // throws for a missing one.
    static const std::map<std::string_view, Surface> surfaces{
        {"oak", planks(0xeabf84, 12)},
        {"terracotta", inlaid(slabs(0xf3dcbb, 24, 24, 0, 2, 0.25), 24, star(0, 0, 6, 2.6, 4), 0xe6ad88)},
        {"chequers", chequered(0xfff6e6, 0xaedfd6, 24)},
        {"mint", chequered(0xfdf1e6, 0xf8d5cf, 12)},
        {"driftwood", planks(0xeadcc3, 16)},
        {"azure", inlaid(slabs(0xe3f0f1, 24, 24, 0, 2, 0.3), 24, star(0, 0, 7, 3, 4), 0xb0d4ea)},
        {"tatami", basketWeave(0xe2d79b, 0xa9ac72, 48, 2)},
        {"slate", slabs(0xd3dfcd, 32, 24, 16, 4, 0.3)},
        {"marble", inlaid(chequered(0xfdf5e8, 0xf2e1cf, 48), 48, star(0, 0, 9, 4.5, 4), 0xe8bd68)},
        {"lilac", chequered(0xf5ecf5, 0xdccbec, 24)},
    };
    return surfaces.at(name);
}

struct FloorSet {
    Surface hall, kitchen;  ///< Empty in the first set, where every restaurant has floors of its own.
    // Colours of the two carpets; drawSample also uses them for the sides of its slabs.
    Color queue, runner;
};

// `index` must lie in 0 to kFloorSets - 1. The rows follow the set numbers used in the picture
// names, so reordering them changes which set a number shows.
FloorSet floorSet(int index) {
    const FloorSet sets[maps::kFloorSets] = {
        {{}, {}, 0xf0b060, 0xd65a52},
        {basketWeave(0xdda266, 0xb57c4a, 24, 3), chequered(0xfcf0d6, 0xcfe0b0, 24), 0x7fb88a, 0x4f9468},
        {inlaid(chequered(0xfff1ee, 0xfac6d0, 24), 48, heart(12, 12, 6), 0xf593ab),
         inlaid(slabs(0xfff3cf, 24, 24, 0, 5, 0.3), 24, circle(0, 0, 3), 0x9fdcd0), 0x8fd4cd, 0xe97a9c},
        {inlaid(chequered(0x8391cf, 0x7482c2, 24), 48, star(12, 12, 7, 3), kYellow),
         inlaid(slabs(0xc5cdee, 24, 24, 0, 2, 0.2), 24, star(0, 0, 5, 2, 4), kCream), 0xb48ad8, 0x8a56b4},
    };
    return sets[index];
}

Surface floorSurface(const FloorSet& set, int floor) {
    // An empty hall marks the set whose floors are looked up by name. The other sets give even
    // floor numbers the hall and odd ones the kitchen, so they depend on that alternation in
    // maps::kFloors.
    if (!set.hall) return houseFloor(maps::kFloors[floor]);
    return floor % 2 == 0 ? set.hall : set.kitchen;
}

void drawFloorSet(Canvas& c, const FloorSet& set) {
    for (const std::string_view carpet : maps::kCarpets) {
        drawTrimRow(c, maps::indexOf(maps::kCarpets, carpet), maps::kTallCellHeight, 1.5, [&](const Edges& edges) {
            // Any carpet other than "queue" takes the runner's colour.
            drawCarpet(c, edges, carpet == "queue" ? set.queue : set.runner, kCream);
        });
    }
    drawFences(c);
    for (size_t i = 0; i < maps::kFloors.size(); ++i) drawSurfaceRow(c, maps::kFirstFloorRow + i, floorSurface(set, i));
}

void drawSample(Canvas& c, const FloorSet& set) {
    constexpr double kSide = 3 * kTile;
    // Floor 1 lies 34 units lower and is drawn first, so the upper slab overlaps it.
    for (const int floor : {1, 0}) {
        // Scaled by 0.66, the 144-unit-wide diamond takes up about 95 of the picture's 100 units.
        const auto slab = c.at(c.width() / 2, 4 + 34 * floor, 0.66);
        // Starts at -8 so that the upper face is at height 0, where the floor is painted.
        Iso(c).box({0, 0, -8}, {kSide, kSide, 8}, floor == 0 ? set.runner : set.queue, {.line = 1.8});
        // Holds the pieces of the floor to the slab's diamond.
        const auto top = c.clip(polygon({iso(0, 0), iso(kSide, 0), iso(kSide, kSide), iso(0, kSide)}));
        floorSurface(set, floor)(Patch(c, {0, 0, kSide, kSide}));
    }
}

}  // namespace

ART(floors) {
    for (int i = 0; i < maps::kFloorSets; ++i) {
        tileSet(named("iso-floor%d.png", i), tileSetSize(maps::kFloorSetRows, maps::kTileHeight),
                [=](Canvas& c) { drawFloorSet(c, floorSet(i)); });
        // Follows the naming of decoration frames but is entered directly, as a sample has no
        // footprint.
        indoors().frame(named("floorSet_m%02d_f00", i), {100, 94}, [=](Canvas& c) { drawSample(c, floorSet(i)); });
    }
}

}  // namespace art
