#include "engine/tilemap/TileLayer.h"

#include "engine/render/Renderer.h"

namespace stage {

TileLayer::TileLayer(const TileGrid& grid, TileSet tileSet, std::vector<int> tiles)
    : grid_(grid), tileSet_(std::move(tileSet)), tiles_(std::move(tiles)) {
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
        for (int column = 0; column < grid_.columns; ++column) {
            const int id = tiles_[row * grid_.columns + column];
            if (id < tileSet_.firstId) continue;
            const Rect area{tilePosition(column, row), tileSet_.tileSize};
            if (area.intersects(visible)) renderer.drawImage(paint, textureRectOf(id), toWorld, area);
        }
    }
}

}  // namespace stage
