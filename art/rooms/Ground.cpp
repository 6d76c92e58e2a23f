// The tile set of everything underfoot outdoors, and of what is painted on floors and roads.
#include <map>

#include "art/rooms/Tiles.h"

namespace art {
namespace {

constexpr Color kLawn{0x9ccf62};
constexpr Color kSoil{0xa8744c};
constexpr Color kWater{0x5fc6e0};
constexpr Color kRoadPaint{0xfdf3d8};

// The flat fill has to come first, since both planted layers are painted over it. The broad tufts
// go down before the small blades and stars, so the fine detail ends up on top.
void grass(const Patch& g) {
    g.fill(kLawn);
    g.plant(32, 24, [&](const Piece& p) {
        g.c.fill(cloud(0, 0, 12 + 8 * p.chance(), 6 + 3 * p.chance(), 6),
                 p.chance(1) < 0.5 ? kLawn.light(0.08) : kLawn.mix(kGreen, 0.16));
    });
    g.plant(16, 13, [&](const Piece& p) {
        if (p.chance() < 0.5) g.c.stroke("M-2 0L-3.2-3M0 0V-4M2 0L3.2-3", kLawn.mix(kMoss, 0.38), 0.9);
        if (p.chance() > 0.93) g.c.fill(star(0, 0, 2.2, 1.3, 5, 0.5), kCream);
    });
}

void meadow(const Patch& g) {
    grass(g);
    g.plant(19.2, 15, [&](const Piece& p) {
        // Draws below 0.4 leave their spot bare, so the flowers stand in loose groups instead of
        // on each planted point.
        if (p.chance(3) < 0.4) return;
        // White is listed twice, so it is picked for two of the four remainders: a seed of 7 gives
        // index 3 and another white flower.
        constexpr Color petals[] = {kWhite, kYellow, kPink, kWhite};
        g.c.fill(cloud(0, -2, 2.6, 2.2, 5), petals[p.seed % 4]);
        g.c.fill(circle(0, -2, 0.9), kOrange);
    });
}

// Builds a painter and returns it without drawing. The settings are captured by value because the
// painter outlives this call, for instance as an entry in the surface table.
Surface speckled(Color color, double step, double size, double contrast) {
    return [=](const Patch& g) {
        g.fill(color);
        g.plant(step, step, [&](const Piece& p) {
            // The ellipse is a little over half as high as it is wide. With size 1.3 and a draw of
            // 0.5, the radii are 1.3 and 0.715.
            const double radius = size * (0.5 + p.chance());
            g.c.fill(ellipse(0, 0, radius, radius * 0.55),
                     p.chance(1) < 0.5 ? color.dark(contrast) : color.light(contrast * 2.5));
        });
    };
}

void sand(const Patch& g) {
    constexpr Color kBeach{0xf8e2ac};
    // The speckled painter is built and run at once. It fills the whole patch, so the ripples must
    // follow it or they would be painted over.
    speckled(kBeach, 12, 1, 0.1)(g);
    g.plant(32, 20, [&](const Piece&) { g.c.stroke("M-9 0Q-4-3 0 0T9 0", kBeach.dark(0.07), 1.1); });
}

void water(const Patch& g) {
    g.fill(kWater);
    g.plant(48, 30, [&](const Piece&) { g.c.fill(cloud(0, 0, 22, 8, 6), kWater.mix(kBlue, 0.16)); });
    g.plant(24, 18, [&](const Piece& p) {
        if (p.chance() < 0.6) g.c.stroke("M-7 0Q-3.5 3 0 0Q3.5 3 7 0", kWater.light(0.3 + 0.5 * p.chance()), 1.2);
    });
}

void furrows(const Patch& g) {
    g.fill(kSoil);
    // Each strip starts 1 before its place and is 98 long against a step of 96, so it overlaps its
    // neighbours by a little and leaves no seam.
    g.lay(96, 12, 0, [&](const Piece& p) { g.c.fill(rect(p.x - 1, p.y, 98, 3), kSoil.dark(0.15)); });
}

void cabbages(const Patch& g) {
    furrows(g);
    g.plant(kTile, 0, [&](const Piece& p) {
        if (p.row % 2 == 0) {
            g.c.shape(cloud(0, 0, 11, 6.5, 7), kGreen, {.line = 0.7});
            g.c.shape(ellipse(0, -2, 5.5, 5), kLime.light(0.3), {.line = 0.6});
        } else {
            g.c.shape(ellipse(0, -1, 9, 6.5), kOrange, {.line = 0.7});
            g.c.stroke(ellipse(0, -1, 4, 6), kOrange.dark(0.25), 0.7);
            g.c.stroke("M0-6L1.5-8.5", kMoss, 2);
        }
    });
}

void tulips(const Patch& g) {
    g.fill(kMoss.mix(kGreen, 0.6));
    g.plant(12, 3, [&](const Piece& p) {
        constexpr Color petals[] = {kRed, kYellow, kPink, kCream};
        const auto flower = g.c.at(0, 3, 1.6);
        g.c.stroke("M-3 0L0 3V-2M3 0L0 3", kLime, 0.8);
        // Two neighbouring rows share a colour: rows 0 and 1 are red, rows 6 and 7 cream. With
        // four colours the row must stay between 0 and 7.
        g.c.flat("M-2.6-6L-1.2-4.6 0-6.4 1.2-4.6 2.6-6Q3-1 0-1T-2.6-6Z", petals[p.row / 2], {.line = 0.35});
    });
}

// The table is built on the first call and kept for later ones. Its keys view string literals,
// which last as long as the program. A name without an entry makes at() throw std::out_of_range,
// so each listed ground needs one here.
Surface groundSurface(std::string_view name) {
    static const std::map<std::string_view, Surface> surfaces{
        {"grass", grass},
        {"meadow", meadow},
        {"sand", sand},
        {"road", speckled(0x9d98a8, 12, 1.3, 0.05)},
        {"pavement", slabs(0xe6dacb, 24, 24, 0, 1.5, 0.16)},
        {"cobbles", slabs(0xd9c6ab, 16, 12, 8, 5, 0.3)},
        {"bricks", slabs(0xeab48e, 24, 12, 12, 1.5, 0.26)},
        {"gravel", speckled(0xe3d2b0, 6, 1.6, 0.1)},
        {"decking", planks(0xcf9c68, 12)},
        {"cabbages", cabbages},
        {"tulips", tulips},
        {"water", water},
        {"clinic", slabs(0xcfe8de, 24, 24, 0, 3, 0.25)},
    };
    return surfaces.at(name);
}

void drawTrim(Canvas& c, std::string_view name, const Edges& edges) {
    // Paints a dark band and then a lighter, narrower one inside it, which leaves a dark line on
    // both sides. For the kerb the dark band runs from 0 to 6 and the light one from 1.2 to 5.
    const auto edging = [&](Color color, double width) {
        c.fill(edges.band(0, width + 1.5), color.dark(0.33));
        c.fill(edges.band(1.2, width + 0.5), color);
    };
    if (name == "kerb") edging(0xf6eedd, 4.5);
    if (name == "boards") edging(kWood.dark(0.12), 3.5);
    if (name == "shore") {
        c.fill(edges.band(0, 12), kWater.light(0.25));
        c.fill(edges.band(0, 6), kWater.light(0.8));
        c.fill(edges.band(-1, 2.5), kSand);
    }
    if (name == "shade") {
        // Six overlapping bands, from 3 to 18 wide, make a soft falloff. Next to the edge all six
        // add up to an opacity of about 0.22, while the outermost strip has just 0.04.
        for (double reach = 3; reach < 20; reach += 3) c.fill(edges.band(0, reach), kShadow.alpha(0.04));
    }
    if (name == "dash_x") c.fill(rect(1, 0, 22, 3.5, 1), kRoadPaint);
    if (name == "dash_y") c.fill(rect(0, 1, 3.5, 22, 1), kRoadPaint);
    if (name == "zebra_x") c.fill(rect(-2, 6, 28, 12), kRoadPaint);
    if (name == "zebra_y") c.fill(rect(6, -2, 12, 28), kRoadPaint);
    if (name == "bay") {
        c.fill(edges.inset(2, 8), kWhite);
        c.fill(edges.inset(6, 5), 0xa5d6cb);
    }
    if (name == "rug_green") drawCarpet(c, edges, 0x9dc08a, kCream);
    if (name == "rug_blue") drawCarpet(c, edges, 0x86b4da, kCream);
    if (name == "rug_sand") drawCarpet(c, edges, 0xf7e7bd, kRed.light());
}

}  // namespace

ART(ground) {
    tileSet("NewMap/ground.png", tileSetSize(maps::kGrounds.size() + maps::kTrims.size(), maps::kTileHeight),
            [](Canvas& c) {
                // One counter runs through both loops, so the trims start right below the last
                // ground. Adding or moving a ground therefore shifts the row of each trim after
                // it.
                int row = 0;
                for (const maps::Ground& ground : maps::kGrounds) drawSurfaceRow(c, row++, groundSurface(ground.name));
                for (const std::string_view trim : maps::kTrims) {
                    drawTrimRow(c, row++, maps::kTileHeight, trim == "shade" ? 0 : 1.5,
                                [&](const Edges& edges) { drawTrim(c, trim, edges); });
                }
            });
}

}  // namespace art
