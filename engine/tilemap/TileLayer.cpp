/*
 * Draws an isometric grid of tile ids from one texture. Each draw brings the visible area into the
 * layer's own coordinates, narrows every row to the columns that may show there, and tests each
 * remaining tile exactly. Rows go from the top down, so nearer tiles are painted over those behind
 * them.
 */
#include "engine/tilemap/TileLayer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace stage {
namespace {

// The first and the last column of a row whose tiles may reach into the area: `tilePosition`, solved for the column.
std::pair<int, int> columnsNear(const Rect& area, int row, const TileGrid& grid, Size tile) {
    const auto atX = [&](float x) { return 2 * x / grid.tileSize.width - (grid.columns - row - 1); };
    const auto atY = [&](float y) { return (2 * grid.rows - row - 2) - 2 * y / grid.tileSize.height; };
    // Clamps while still a float, because converting a float beyond the range of int is undefined.
    const auto inGrid = [&](float column) {
        return static_cast<int>(std::max(0.f, std::min(column, grid.columns - 1.f)));
    };
    // A tile is placed by its bottom left, so one that starts up to its own width left of the
    // area, or its own height below it, still reaches in. Columns descend as they grow, so the
    // area's top bounds the first column and its bottom the last.
    return {inGrid(std::max(atX(area.x - tile.width), atY(area.maxY()))),
            inGrid(std::min(atX(area.maxX()), atY(area.y - tile.height)) + 1)};
}

}  // namespace

TileLayer::TileLayer(const TileGrid& grid, TileSet tileSet, std::vector<int> tiles)
    : grid_(grid), tileSet_(std::move(tileSet)), tiles_(std::move(tiles)) {
    // Makes the list match the grid, padding with empty cells, so that tile() can index it after
    // checking only the column and row.
    tiles_.resize(static_cast<size_t>(grid.columns) * grid.rows);
    Node::setSize(grid.size());
}

int TileLayer::tile(int column, int row) const {
    const bool inside = column >= 0 && column < grid_.columns && row >= 0 && row < grid_.rows;
    return inside ? tiles_[row * grid_.columns + column] : 0;
}

Vec2 TileLayer::tilePosition(int column, int row) const {
    return {(grid_.columns + column - row - 1) * grid_.tileSize.width / 2,
            (2 * grid_.rows - column - row - 2) * grid_.tileSize.height / 2};
}

void TileLayer::setTexture(Texture* texture) {
    if (texture) tileSet_.texture = texture;
}

Rect TileLayer::textureRectOf(int id) const {
    // With firstId 1 and 4 columns, id 6 has index 5: column 1, row 1. For tiles 64 wide, spacing
    // 2 and margin 1, its left edge is 1 + 1 * 66 = 67.
    const int index = id - tileSet_.firstId;
    const Size size = tileSet_.tileSize;
    return {Vec2{tileSet_.margin + index % tileSet_.columns * (size.width + tileSet_.spacing),
                 tileSet_.margin + index / tileSet_.columns * (size.height + tileSet_.spacing)},
            size};
}

void TileLayer::draw(Renderer& renderer, const Affine& toWorld) {
    const Paint paint{.texture = texture(), .color = displayedColor(), .edges = Paint::Edges::cut};
    const Rect visible = toWorld.inverse().apply(renderer.visibleArea());
    for (int row = 0; row < grid_.rows; ++row) {
        const auto [first, last] = columnsNear(visible, row, grid_, tileSet_.tileSize);
        for (int column = first; column <= last; ++column) {
            const int id = tile(column, row);
            // A smaller id, such as the 0 of an empty cell, would give a negative index into the
            // picture.
            if (id < tileSet_.firstId) continue;
            const Rect area{tilePosition(column, row), tileSet_.tileSize};
            if (area.intersects(visible)) renderer.drawImage(paint, textureRectOf(id), toWorld, area);
        }
    }
}

}  // namespace stage
