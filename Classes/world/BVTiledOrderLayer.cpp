/*
 * Rebuilds a tile layer as single sprites and remembers them by tile, so that one can later be
 * changed or removed. createFrom passes every cell of the source through setTileGID, which picks
 * between adding, changing and removing.
 */
#include "world/BVTiledOrderLayer.h"

#include "core/UTMath.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/TileLayer.h"

using namespace stage;

namespace {

// Entry 18 lies in column 1 and row 1, so its rectangle starts at (49, 110), spacing included.
Rect tileSetRect(int gid) {
    constexpr int kColumns = 16;
    constexpr Size kCell{48, 109};
    constexpr int kSpacing = 1;
    const int column = (gid - 1) % kColumns;
    const int row = (gid - 1) / kColumns;
    return {{column * (kCell.width + kSpacing), row * (kCell.height + kSpacing)}, kCell};
}

}  // namespace

BVTiledOrderLayer* BVTiledOrderLayer::create() {
    return make<BVTiledOrderLayer>();
}

BVTiledOrderLayer* BVTiledOrderLayer::createFrom(TileLayer* layer) {
    layer->setVisible(false);
    BVTiledOrderLayer* sprites = create();
    sprites->setTexture(layer->texture());
    for (int y = 0; y < layer->rows(); ++y) {
        for (int x = 0; x < layer->columns(); ++x) sprites->setTileGID(layer->tile(x, y), x, y);
    }
    return sprites;
}

void BVTiledOrderLayer::setTexture(Texture* texture) {
    texture_ = texture;
}

void BVTiledOrderLayer::setTileGID(int gid, int x, int y) {
    // Unique as long as x stays within 0 to 9999: tile (3, 2) becomes 20003.
    const int key = x + 10000 * y;
    const auto found = tileSprites_.find(key);
    Sprite* sprite = found == tileSprites_.end() ? nullptr : found->second.get();
    if (gid == 0) {
        removeChild(sprite);
        tileSprites_.erase(key);
    } else if (sprite) {
        // Position and depth depend on the tile alone, so only the picture changes.
        sprite->setTextureRect(tileSetRect(gid));
    } else {
        sprite = Sprite::fromTexture(texture_, tileSetRect(gid));
        sprite->setAnchor(anchor::kBottomLeft);
        sprite->setPosition(utmath::calcPxPos(static_cast<float>(x), static_cast<float>(y)));
        addChild(sprite, utmath::calcZOrder(x, y, 0));
        tileSprites_[key] = sprite;
    }
}
