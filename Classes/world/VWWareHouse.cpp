/*
 * Shows one sprite on a single tile, as owned or not by the model's flag at init, and as owned
 * after unlock.
 */
#include "world/VWWareHouse.h"

#include "engine/render/Sprite.h"
#include "model/BVGameModel.h"
#include "world/SpriteShaders.h"

using namespace stage;

bool VWWareHouse::init(Vec2 tile) {
    initFromTilePos(tile, 1, 1);
    sprite_ = Sprite::fromFrame("WareHouse1.0_00");
    showAsOwned(sprite_, BVGameModel::getInstance()->isWareHouseUnlocked());
    addChild(sprite_);
    return true;
}

void VWWareHouse::unlock() {
    showAsOwned(sprite_, true);
}
