#include "world/VWWareHouse.h"

#include "engine/render/Sprite.h"
#include "model/BVGameModel.h"

using namespace stage;

namespace {

constexpr Color kLockedTint{98, 98, 98};
constexpr Color kNoTint{255, 255, 255};

}  // namespace

bool VWWareHouse::init(Vec2 tile) {
    initFromTilePos(tile, 1, 1);
    sprite_ = Sprite::fromFrame("WareHouse1.0_00");
    if (!BVGameModel::getInstance()->isWareHouseUnlocked()) sprite_->setColor(kLockedTint);
    addChild(sprite_);
    return true;
}

void VWWareHouse::unlock() {
    sprite_->setColor(kNoTint);
}
