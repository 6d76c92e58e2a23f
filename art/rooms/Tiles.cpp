/*
 * Paints the cells of tile sets so that drawings on isometric tiles join without seams. The row
 * functions walk the columns of one row, `inCell` clips to a cell and sets its origin, and
 * `drawTile` runs the strokes and trims them to the tile's diamond. A surface then receives a
 * `Patch`, the square of the repeating pattern that the cell shows, while a trim receives `Edges`,
 * the set of sides where it stops. Clips, moves and ground planes are held by local objects, which
 * have to stay alive until the strokes are done.
 */
#include "art/rooms/Tiles.h"

#include <cmath>

namespace art {
namespace {

constexpr double kPeriod = maps::kPatternTiles * kTile;
// Cells run into the gaps between them and tiles into their neighbours, so that filtering shows no seams.
constexpr double kBleed = maps::kSetSpacing / 2.0;
constexpr double kSurfaceOverlap = 1.2;

// Erases afterwards where a clip would let the lower coats of paint show along the edge.
void drawTile(Canvas& c, double overlap, Strokes strokes) {
    strokes();
    const double low = -overlap, high = kTile + overlap;
    // The disc minus the diamond is the surroundings of the tile, once the tile has grown by
    // `overlap` on its four sides.
    c.erase(circle(0, 0, 2 * maps::kTallCellHeight) -
            polygon({iso(low, low), iso(high, low), iso(high, high), iso(low, high)}));
}

// The remainder of a negative index is negative in C++, so the count is added and the remainder
// taken again: with 8 pieces to a period, -1 gives 7 and 9 gives 1.
int wrapped(int index, double step) {
    const int count = static_cast<int>(std::lround(kPeriod / step));
    return (index % count + count) % count;
}

}  // namespace

Size tileSetSize(int rows, int cellHeight) {
    return {1.0 * maps::kSetColumns * (maps::kTileWidth + maps::kSetSpacing),
            1.0 * rows * (cellHeight + maps::kSetSpacing)};
}

void inCell(Canvas& c, int cell, int cellHeight, Strokes strokes) {
    const auto corner = c.at(cell % maps::kSetColumns * (maps::kTileWidth + maps::kSetSpacing),
                             cell / maps::kSetColumns * (cellHeight + maps::kSetSpacing));
    // The clip comes before the origin moves, so its rectangle is measured from the cell's corner.
    // Reaching out by half the spacing, neighbouring cells meet in the middle of the gap.
    const auto inside = c.clip(rect(-kBleed, -kBleed, maps::kTileWidth + 2 * kBleed, cellHeight + 2 * kBleed));
    c.origin(kTile, cellHeight - kTile);
    strokes();
}

void Patch::fill(Color color) const {
    const auto ground = Iso(c).onTop({});
    c.fill(rect(area_.x - kTile, area_.y - kTile, area_.w + 2 * kTile, area_.h + 2 * kTile), color);
}

void Patch::visit(double w, double h, double stagger, const std::function<void(const Piece&)>& draw) const {
    constexpr double kReach = 20;
    for (int row = std::floor((area_.y - kReach) / h); row * h < area_.y + area_.h + kReach; ++row) {
        const double shift = (row & 1) * stagger;
        for (int column = std::floor((area_.x - shift - kReach) / w); column * w < area_.x + area_.w + kReach;
             ++column) {
            // Positions use the raw indices and the seed uses the wrapped ones, so a piece one
            // period further on looks the same. A staggered pattern needs an even number of rows
            // to a period, or the shift would not repeat with it.
            const int i = wrapped(column, w), j = wrapped(row, h);
            draw({column * w + shift, row * h, i, j, i * 131 + j * 17 + static_cast<int>(w)});
        }
    }
}

void Patch::lay(double w, double h, double stagger, const std::function<void(const Piece&)>& draw) const {
    const auto ground = Iso(c).onTop({});
    visit(w, h, stagger, draw);
}

void Patch::plant(double step, double jitter, const std::function<void(const Piece&)>& draw) const {
    visit(step, step, 0, [&](const Piece& p) {
        const auto spot =
            c.at(iso(p.x + step / 2 + (p.chance(91) - 0.5) * jitter, p.y + step / 2 + (p.chance(92) - 0.5) * jitter));
        draw(p);
    });
}

void drawSurfaceRow(Canvas& c, int row, const Surface& surface) {
    for (int column = 0; column < maps::kSetColumns; ++column) {
        inCell(c, row * maps::kSetColumns + column, maps::kTileHeight, [&] {
            const double x = column % maps::kPatternTiles * kTile, y = column / maps::kPatternTiles * kTile;
            drawTile(c, kSurfaceOverlap, [&] {
                const auto pattern = c.at(iso(-x, -y));
                surface(Patch(c, {x, y, kTile, kTile}));
            });
        });
    }
}

// A side in the set lies `by` inside the tile, and a side not in it lies two tiles further out.
// With only west set, `inset(1)` runs from x = 1 to 3 * kTile - 1, so the other outlines and the
// rounded corners stay away from the tile.
Path Edges::inset(double by, double radius) const {
    const auto margin = [&](maps::Side side) { return by - (sides & side ? 0 : 2 * kTile); };
    const double left = margin(maps::kWest), top = margin(maps::kNorth);
    return rect(left, top, kTile - margin(maps::kEast) - left, kTile - margin(maps::kSouth) - top, radius);
}

void drawTrimRow(Canvas& c, int row, int cellHeight, double overlap, const std::function<void(const Edges&)>& trim) {
    for (int sides = 0; sides < maps::kSetColumns; ++sides) {
        inCell(c, row * maps::kSetColumns + sides, cellHeight, [&] {
            drawTile(c, overlap, [&] {
                const auto ground = Iso(c).onTop({});
                trim({sides});
            });
        });
    }
}

Surface planks(Color wood, double width) {
    return [=](const Patch& g) {
        g.fill(wood.dark(0.17));
        g.lay(kPeriod, width, 0, [&](const Piece& p) {
            // Rows 0 to 3 are offset by 0, 40, 80 and 24, which keeps the joints of neighbouring
            // rows apart. The wrap at 96 is two boards, after which the tones repeat.
            const double start = p.x + p.row * 40 % 96;
            for (const int board : {-2, -1, 0, 1}) {
                const double x = start + board * 48;
                const Color tone = wood.light(0.16 * p.chance(board & 1)).dark(0.05 * p.chance(4 + (board & 1)));
                g.c.fill(rect(x + 0.4, p.y + 0.4, 47.2, width - 0.8, 0.8), tone);
                g.c.fill(rect(x + 6 + 14 * p.chance(7), p.y + width * (0.3 + 0.4 * p.chance(8)), 20, 0.7),
                         tone.dark(0.07));
            }
        });
    };
}

Surface slabs(Color stone, double w, double h, double stagger, double radius, double variety) {
    return [=](const Patch& g) {
        g.fill(stone.dark(0.14));
        g.lay(w, h, stagger, [&](const Piece& p) {
            const Color tone = stone.light(variety * p.chance()).dark(variety * 0.3 * p.chance(1));
            // Both coats end at w - 0.5 and h - 0.5, so the lighter one shows 0.9 wide along the
            // edges of low x and low y only.
            g.c.fill(rect(p.x + 0.5, p.y + 0.5, w - 1, h - 1, radius), tone.light(0.22));
            g.c.fill(rect(p.x + 1.4, p.y + 1.4, w - 1.9, h - 1.9, radius), tone);
        });
    };
}

void drawCarpet(Canvas& c, const Edges& edges, Color field, Color border) {
    c.fill(edges.inset(1, 4), field.dark(0.3));
    c.fill(edges.inset(2, 3), field.dark(0.08));
    c.fill(edges.inset(4.5, 2), border);
    c.fill(edges.inset(7, 1), field);
    if (edges.sides == 0) c.fill(star(12, 12, 6, 2.4, 4), field.light(0.22));
}

}  // namespace art
