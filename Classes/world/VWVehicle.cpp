/*
 * Sets a car on the tile grid and tweens it to a target tile, renewing its tile and depth order on
 * the way until it removes itself.
 */
#include "world/VWVehicle.h"

#include "BVResUtil.h"
#include "core/UTMath.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace stage;

bool VWVehicle::init(eDirection facing, Vec2 tile) {
    constexpr int kLength = 5;
    constexpr int kWidth = 3;
    // The long side follows the driving axis: 5 by 3 tiles along x, otherwise 3 by 5.
    const bool alongX = getXMultiplyByDirection(facing) != 0;
    initFromTilePos(tile, alongX ? kLength : kWidth, alongX ? kWidth : kLength);
    direction = facing;
    addStanding(BVResUtil::getVehicleInitFrame(), BVResUtil::getVehicleAnim(facing))->setScaleX(alongX ? 1 : -1);
    return true;
}

void VWVehicle::move(Vec2 targetTile) {
    // The time is fixed, so a farther target means a faster car.
    constexpr float kDriveSeconds = 15;
    run(act::sequence({act::moveTo(kDriveSeconds, utmath::calcPxPos(targetTile.x, targetTile.y)), act::removeSelf()}));
    scheduleEvery("validateOrder", 0.5f, [this] { validateMoveStep(); });
}

void VWVehicle::validateMoveStep() {
    tilePos = utmath::calcTilePos(x(), y());
    validateOrder();
}
