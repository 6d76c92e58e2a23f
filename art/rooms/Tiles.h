// Draws the cells of the maps' tile sets, whose order tools/maps/Catalogue.h fixes.
#pragma once

#include "art/kit/Art.h"
#include "tools/maps/Catalogue.h"

namespace art {

/// A tile's edge in the units of `Iso`.
inline constexpr double kTile = maps::kTileHeight;

Size tileSetSize(int rows, int cellHeight);

/// Draws into one cell of a tile set, with the origin on the far corner of the cell's tile.
void inCell(Canvas& c, int cell, int cellHeight, Strokes strokes);

/// One piece of a surface's pattern. Column and row start again, and the seed with them, where the pattern does.
struct Piece {
    double x, y;
    int column, row, seed;
    double chance(int salt = 0) const { return noise(seed, salt); }
};

/// The part of an endless surface that is being drawn.
class Patch {
public:
    Patch(Canvas& canvas, Box area) : c(canvas), area_(area) {}

    void fill(Color color) const;
    /// Visits a grid of w x h pieces with the canvas laid on the ground. Odd rows are shifted by `stagger`.
    void lay(double w, double h, double stagger, const std::function<void(const Piece&)>& draw) const;
    /// Visits points about `step` apart with the canvas upright and its origin on the point.
    void plant(double step, double jitter, const std::function<void(const Piece&)>& draw) const;

    Canvas& c;

private:
    void visit(double w, double h, double stagger, const std::function<void(const Piece&)>& draw) const;

    Box area_;
};

using Surface = std::function<void(const Patch&)>;
void drawSurfaceRow(Canvas& c, int row, const Surface& surface);

/// The area that a trim covers, as seen from one tile: it reaches beyond the tile except on the sides where it ends.
struct Edges {
    int sides;
    Path inset(double by, double radius = 0) const;
    Path band(double from, double to) const { return inset(from) - inset(to); }
};

/// Draws with the canvas laid on the ground. Translucent trims take no `overlap` with their neighbours.
void drawTrimRow(Canvas& c, int row, int cellHeight, double overlap, const std::function<void(const Edges&)>& trim);

// Patterns that both floors and grounds are made of.
Surface planks(Color wood, double width);
Surface slabs(Color stone, double w, double h, double stagger, double radius, double variety);
void drawCarpet(Canvas& c, const Edges& edges, Color field, Color border);

void drawFences(Canvas& c);

}  // namespace art
