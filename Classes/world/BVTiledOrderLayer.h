// A layer of the map as one sprite for each tile, so that the world objects, which are its children too, can stand
// before or behind single tiles.
#pragma once

#include <unordered_map>

#include "engine/scene/Node.h"

namespace stage {
class Sprite;
class Texture;
class TileLayer;
}  // namespace stage

class BVTiledOrderLayer : public stage::Node {
public:
    static BVTiledOrderLayer* create();
    // With the texture and all the tiles of that layer, which it hides. Adding it to the map is left to the caller.
    static BVTiledOrderLayer* createFrom(stage::TileLayer* layer);

    // The tile set; before the first `setTileGID`.
    void setTexture(stage::Texture* texture);
    // Entries of the tile set count from 1; 0 removes the tile.
    void setTileGID(int gid, int x, int y);

private:
    stage::Ref<stage::Texture> texture_;
    std::unordered_map<int, stage::Weak<stage::Sprite>> tileSprites_;
};
