/*
 * Sets up an animated figure on its tile and lets a repeating timer pass a randomly chosen,
 * translated remark to headChat().
 */
#include "world/VWCameraMan.h"

#include "BVResUtil.h"
#include "core/UTLanguage.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"

bool VWCameraMan::init(stage::Vec2 tile) {
    constexpr float kSecondsBetweenRemarks = 120;
    initFromTilePos(tile, 1, 1);
    body_ = addStanding("camera_man_0", BVResUtil::getCameraManAnim());
    // The negative scale mirrors the picture.
    body_->setScaleX(-1);
    scheduleEvery("VWCameraManRefreshing", kSecondsBetweenRemarks, [this] { onUpdate(); });
    return true;
}

void VWCameraMan::onUpdate() {
    constexpr int kLastRemark = 3;
    headChat(tr(stage::format("camera_man_吐槽%d", stage::randomInt(0, kLastRemark))), false, true);
}
