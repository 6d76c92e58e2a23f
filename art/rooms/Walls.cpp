// One tile set for each restaurant: its wall panels, and the cliffs of the island that it floats on.
#include "art/rooms/Decoration.h"
#include "art/rooms/Tiles.h"

namespace art {
namespace {

constexpr double kHeight = maps::kWallHeight;
constexpr double kPanel = maps::kPanelTiles * kTile;
constexpr double kThickness = 9;
constexpr double kDado = 34;

// The values index `maps::kStyles` and the window outlines, so the order here has to match both.
enum StyleIndex { kCottage, kDiner, kHarbour, kTeahouse, kPalace };

struct WallStyle {
    StyleIndex index;
    Color plaster, dado, trim, cloth;
    const char* picture;
    const char* wares[3];
};

constexpr WallStyle kWallStyles[] = {
    {kCottage, 0xfdeecb, 0x8fba83, 0xa86e42, kRed, "🌻", {"🍯", "🫖", "🧀"}},
    {kDiner, 0xfbd0cb, 0x63c6bb, 0xe6ebee, kRed, "🍔", {"🥤", "📻", "🍩"}},
    {kHarbour, 0xf5f7f0, 0x5f9fd3, 0xc79a66, kNavy, "⛵", {"🐚", "⚓", "🦀"}},
    {kTeahouse, 0xfcefd2, 0x9a6248, 0xcf4a3c, kMoss, "🗻", {"🏺", "🍵", "🎍"}},
    {kPalace, 0xcdb4e4, 0xfbf0dc, 0xf2c25a, kWine, "🦚", {"🏆", "👑", "🍾"}},
};

// Panels are drawn upright, with the origin in the middle of their foot.

void drawWallpaper(Canvas& c, const WallStyle& style) {
    const auto band = [&](double top, double height, const Paint& paint) {
        c.fill(rect(-60, top, 120, height), paint);
    };
    band(-kHeight, kHeight, vertical(-kHeight, -kDado, style.plaster.dark(0.05), style.plaster.light(0.2)));
    for (double x = -60; x <= 60; x += 12) {
        if (style.index == kDiner) c.fill(rect(x - 3, -kHeight, 6, kHeight), kWhite.alpha(0.3));
        for (int row = 0; row < 7; ++row) {
            const double y = -42 - row * 12;
            // Leaves a checkerboard. For x = -60 and row 0 the sum is -5 and its remainder -1, so
            // the test is for "not zero"; a test for 1 would miss such negative places.
            if ((static_cast<int>(x / 12) + row) % 2 != 0) continue;
            if (style.index == kCottage) c.fill(star(x, y, 2.2, 1.2), kOrange.alpha(0.3));
            if (style.index == kPalace) c.fill(star(x, y, 4.5, 1.6, 4), kWhite.alpha(0.4));
        }
    }
    if (style.index == kHarbour) {
        for (double y = -kHeight; y < -kDado; y += 11) band(y, 0.9, kBlue.alpha(0.25));
    }
    band(-kDado, kDado, style.dado);
    for (double x = -72; x < 60; x += 24) {
        c.fill(rect(x + 3, 6 - kDado, 18, kDado - 15, 1.5), style.dado.dark(0.16));
        // Ends at the same right and lower edges as the dark rectangle but starts 1.2 further in.
        // The dark rim left above and to the left makes the panel look sunken.
        c.fill(rect(x + 4.2, 7.2 - kDado, 16.8, kDado - 16.2, 1), style.dado.light(0.1));
    }
    // A `Point` serves here as a pair of top and height. The dark coat is 1 taller than the rail
    // and stays visible as a line below it.
    for (const Point rail : {Point{-kDado - 3, 4}, Point{-6, 6}, Point{-kHeight, 7}}) {
        band(rail.x, rail.y + 1, style.trim.dark(0.45));
        band(rail.x, rail.y, style.trim);
        band(rail.x, 1.2, style.trim.light(0.4));
    }
    if (style.index == kDiner || style.index == kHarbour) return;
    const Color pillar = style.index == kPalace ? kCream : style.trim;
    c.flat(rect(-52, 7 - kHeight, 8, kHeight - 13).paired(), pillar, {.line = 0.6});
}

void drawWindow(Canvas& c, const WallStyle& style) {
    const Path outlines[] = {rect(-23, -100, 46, 52, 2), rect(-36, -100, 72, 52, 12), circle(0, -76, 22),
                             circle(0, -76, 29), "M-21-42V-84A21 21 0 0 1 21-84V-42Z"};
    const Path& glass = outlines[style.index];
    const Color frame = style.index == kHarbour ? kGold : style.index == kCottage ? kWhite : style.trim;
    {
        // Clouds, hills and glazing bars reach past the window and are cut off by this clip. It
        // ends with the block, before the frame is drawn, or the outer half of the frame's tube
        // would be lost.
        const auto view = c.clip(glass);
        c.fill(glass, vertical(-105, -48, kSky, kSky.light(0.75)));
        c.fill(cloud(-8, -86, 11, 5, 6), kWhite);
        c.fill(ellipse(-16, -44, 30, 17) + ellipse(22, -44, 28, 22), style.index == kHarbour ? kBlue.light() : kLime);
        if (style.index == kTeahouse) c.fill(cloud(14, -88, 17, 12, 8), kPink.light());
        c.fill("M4-110H14L-14-40H-24Z", kWhite.alpha(0.25));
        if (style.index == kTeahouse) {
            c.stroke("M-14-110V-40M14-110V-40M-30-90H30M-30-62H30", frame, 1.6);
        } else if (style.index != kHarbour) {
            c.stroke(style.index == kDiner ? "M0-110V-40" : "M0-110V-40M-30-76H30", frame, 2.2);
        }
    }
    c.tube(glass, frame, style.index == kHarbour ? 5.5 : 3.2);
    // Curtains hang over the frame and so come after it. The rod is last, to cover their upper
    // edge at -105.
    if (style.index == kCottage || style.index == kPalace) {
        const Path curtain = "M-33-105H-11Q-13-82-27-70Q-22-58-23-44H-33Z";
        c.shape(curtain, style.cloth.light(0.12), {.line = 0.9});
        c.shape(curtain.scaled(-1, 1), style.cloth.light(0.12), {.line = 0.9});
        c.stroke(Path("M-33-70H-27").paired(), kGold, 2.6);
        c.tube("M-36-105H36", style.trim, 2.4);
    }
    if (style.index == kDiner) drawAwningEdge(c, -39, 39, -106, 12, 8, style.cloth);
    if (style.index == kHarbour) drawBunting(c, -46, 46, -111);
}

void drawPicture(Canvas& c, const WallStyle& style) {
    const Path frame = style.index == kTeahouse ? rect(-18, -106, 36, 60, 1) : rect(-25, -99, 50, 46, 3);
    c.fill(frame.moved(2, 3), kShadow.alpha(0.18));
    c.flat(frame, style.index == kDiner ? kNavy : kCream.mix(kSky, 0.3));
    c.tube(frame, style.index == kDiner ? kPink : style.index == kTeahouse ? kMoss : kGold, 3.5);
    c.emoji(style.picture, 0, -76, 30, 0.7);
}

void drawLamp(Canvas& c, const WallStyle& style) {
    if (style.index == kHarbour) {
        c.tube(circle(0, -76, 16), kWhite, 9);
        for (int i = 0; i < 4; ++i) c.stroke(arc(0, -76, 16, 38 + i * 90, 52 + i * 90), kRed, 9);
        return;
    }
    for (const double x : {-20, 20}) {
        const auto lamp = c.at(x, -82);
        c.glow(0, 0, 26, kYellow.alpha(0.75));
        if (style.index == kTeahouse) {
            c.stroke("M0-30V-10", kInk, 1);
            drawLantern(c, 0, 0, 10, kRed);
        } else {
            c.shape(ellipse(0, 16, 4, 6), kGold);
            c.tube("M0 15V4", kGold, 2);
            c.shape(style.index == kDiner ? circle(0, -2, 8) : polygon({{-5, -10}, {5, -10}, {10, 5}, {-10, 5}}, 2),
                    kYellow.light(0.55), {.line = 0.9});
        }
    }
}

void drawShelf(Canvas& c, const WallStyle& style) {
    c.fill(rect(-34, -74, 70, 7), kShadow.alpha(0.16));
    // Wares and brackets come before the board, which covers whatever of them falls between -78
    // and -73.5.
    for (int i = 0; i < 3; ++i) c.emoji(style.wares[i], -22 + 22 * i, -87, 19, 0.7);
    c.shape(Path("M-27-74H-20L-27-65Z").paired(), kBrown, {.line = 0.8});
    c.shape(rect(-35, -78, 70, 4.5, 1), kWood, {.line = 0.9});
}

void drawRestroom(Canvas& c, const WallStyle& style) {
    c.flat(rect(-18, -96, 56, 96, 3), style.trim);
    c.flat(rect(-13, -91, 46, 91, 2), kTeal.light(0.25), {.line = 0.8});
    c.stroke(rect(-6, -40, 32, 31, 2), kTeal.dark(0.1), 1.2);
    c.emoji("🚻", 10, -68, 24, 0.7);
    c.ball(28, -46, 2.6, kGold);
}

void drawWallTile(Canvas& c, const WallStyle& style, int panel, int part) {
    // Indexed by panel, so the order has to be that of `maps::kPanels`. A panel added there needs
    // a drawing here, as an entry left out would be a null pointer.
    constexpr decltype(&drawWindow) kDrawings[maps::kPanels.size()] = {drawWindow, drawPicture, drawLamp, drawShelf,
                                                                       drawRestroom};
    constexpr double kBack = kTile - kThickness, kLap = 1;
    Iso s(c);
    s.face({{kTile, kTile, 0}, {kTile, kBack, 0}, {kTile, kBack, kHeight}, {kTile, kTile, kHeight}},
           style.trim.dark(0.2), {.line = 0});
    {
        // The whole panel is drawn and one tile's width of it kept. For each further part the
        // origin moves one tile to the left and the clip one to the right, so the visible slice
        // always runs from -1 to kTile + 1 along the tile. The extra unit on either side overlaps
        // the neighbouring slice.
        const auto plane = s.onLeft({kPanel / 2 - part * kTile, kTile, 0});
        const auto slice = c.clip(rect(part * kTile - kPanel / 2 - kLap, -kHeight, kTile + 2 * kLap, kHeight));
        drawWallpaper(c, style);
        kDrawings[panel](c, style);
    }
    const auto cap = s.onTop({0, 0, kHeight});
    // The darker coat shows 1.5 at the back and 1 at the front of the lighter one, which gives the
    // cap its outlines.
    c.fill(rect(-kLap, kBack - 1.5, kTile + 2 * kLap, kThickness + 2), style.trim.line());
    c.fill(rect(-2 * kLap, kBack, kTile + 3 * kLap, kThickness - 0.5), style.trim.light(0.3));
}

void drawCliff(Canvas& c, int part) {
    constexpr double kDepth = maps::kCliffTiles * kTile, kRepeat = maps::kCliffCells * kTile;
    constexpr Color kEarth{0xb98558};
    const auto plane = Iso(c).onLeft({-part * kTile, kTile, kDepth});
    const auto slice = c.clip(rect(part * kTile - 1, -1, kTile + 2, kDepth + 1));
    // The drawing repeats after `kCliffCells` tiles. The copies before and after it fill the unit
    // by which the first and last slices reach past the middle one.
    for (const double x : {-kRepeat, 0.0, kRepeat}) {
        const auto repeat = c.at(x, 0);
        c.fill("M-1 0H73V56Q62 74 50 60Q38 72 26 62Q12 76-1 56Z", vertical(0, kDepth, kEarth, kEarth.dark(0.35)));
        c.fill("M-1 30Q18 24 36 31T73 30V37Q54 45 36 38T-1 37Z", kEarth.light(0.14));
        c.shape(ellipse(16, 50, 7, 4.5) + ellipse(52, 24, 5, 3.5), kSand.dark(0.15), {.line = 0.6});
        c.fill("M-1-1H73V9Q64 20 55 10Q46 24 36 11Q27 18 19 10Q9 21-1 9Z", kGreen);
    }
}

/// Draws the same on the plane that faces the lower right, where less light falls.
void turned(Canvas& c, Strokes strokes) {
    // Mirroring about the vertical through the origin turns the plane facing the lower left into
    // the one facing the lower right. `mirror` has to last until the strokes are done.
    const auto mirror = c.stretched(-1, 1);
    c.tinted(kShadow.alpha(0.08), strokes);
}

void drawWallSet(Canvas& c, const WallStyle& style) {
    // Draws once plain and once turned. Both cells may be the same one: the second pass then adds
    // to the first without clearing it, which is how the cliff's corner gets its two faces.
    const auto bothWays = [&](int leftCell, int rightCell, Strokes strokes) {
        inCell(c, leftCell, maps::kWallCellHeight, strokes);
        inCell(c, rightCell, maps::kWallCellHeight, [&] { turned(c, strokes); });
    };
    for (int panel = 0; panel < static_cast<int>(maps::kPanels.size()); ++panel) {
        for (int part = 0; part < maps::kPanelTiles; ++part) {
            // A panel takes its plain cells first and then as many turned ones. If panels were 2
            // tiles wide, part 1 of panel 3 would go to cells 13 and 15.
            const int cell = panel * 2 * maps::kPanelTiles + part;
            bothWays(cell, cell + maps::kPanelTiles, [&] { drawWallTile(c, style, panel, part); });
        }
    }
    // A post of the walls' thickness and height in the near corner of the tile, where walls along
    // the two near edges meet.
    inCell(c, maps::kCornerCell, maps::kWallCellHeight, [&] {
        Iso(c).box({kTile - kThickness, kTile - kThickness, 0}, {kThickness, kThickness, kHeight}, style.trim,
                   {.top = style.trim.light(0.3)});
    });
    for (int part = 0; part < maps::kCliffCells; ++part) {
        bothWays(maps::kSouthCliffCell + part, maps::kEastCliffCell + part, [&] { drawCliff(c, part); });
    }
    bothWays(maps::kCliffCornerCell, maps::kCliffCornerCell, [&] { drawCliff(c, 0); });
}

}  // namespace

ART(walls) {
    for (const WallStyle& style : kWallStyles) {
        tileSet("NewMap/walls_" + std::string(maps::kStyles[style.index]) + ".png",
                tileSetSize(maps::kWallSetRows, maps::kWallCellHeight), [=](Canvas& c) { drawWallSet(c, style); });
    }
}

}  // namespace art
