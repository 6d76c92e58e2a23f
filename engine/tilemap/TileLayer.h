// One layer of an isometric tile map. Tile (0, 0) is the top corner; columns run down to the right, rows down to the
// left. A tile taller than the grid stands on its bottom left corner. A floor tile is painted a little beyond its
// diamond, or the background would show through where two soft edges meet.
#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace stage {

struct TileGrid {
    int columns = 0;
    int rows = 0;
    Size tileSize;

    Size size() const { return {columns * tileSize.width, rows * tileSize.height}; }
};

// How a picture is cut into tiles, in design points.
struct TileSet {
    Ref<Texture> texture;
    int firstId = 1;
    int columns = 1;
    Size tileSize;
    float spacing = 0;
    float margin = 0;
};

class TileLayer : public Node {
public:
    // `tiles` holds an id for each cell, row after row.
    TileLayer(const TileGrid& grid, TileSet tileSet, std::vector<int> tiles);

    int columns() const { return grid_.columns; }
    int rows() const { return grid_.rows; }
    // The id as in the file; 0 for an empty cell or one outside the map.
    int tile(int column, int row) const;
    // The bottom left of the cell's bounding box.
    Vec2 tilePosition(int column, int row) const;

    Texture* texture() const { return tileSet_.texture.get(); }
    // The picture must be laid out like the tile set. Null is ignored.
    void setTexture(Texture* texture);

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Rect textureRectOf(int id) const;

    TileGrid grid_;
    TileSet tileSet_;
    std::vector<int> tiles_;
};

}  // namespace stage
