/*
 * Places a figure at the role point of its name and switches its body between animated and still;
 * init() switches it on, so a caller must turn it off for staff not yet owned.
 */
#include "world/VWBuffNpc.h"

#include "BVResUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "model/BVMapMetaVO.h"
#include "world/SpriteShaders.h"

using namespace stage;

bool VWBuffNpc::init(const std::string& name) {
    npcName = name;
    const auto place = mapMetaVO->rolePoints.find(name);
    initFromTilePos(place == mapMetaVO->rolePoints.end() ? Vec2() : place->second, 1, 1);
    body_ = addStanding(BVResUtil::getBuffNpcFrame(name));
    setSize(body_->size());
    setEnable(true);
    return true;
}

void VWBuffNpc::setEnable(bool on) {
    // A repeated call changes nothing and does not restart the animation.
    if (std::exchange(enabled_, on) == on) return;
    showAsOwned(body_, on);
    body_->stopAllActions();
    if (on) body_->run(act::forever(act::animate(BVResUtil::getBuffNpcAnim(npcName))));
}

Rect VWBuffNpc::getHitArea() {
    constexpr Size kArea{200, 200};
    return {position() - Vec2(kArea.width / 2, 0), kArea};
}
