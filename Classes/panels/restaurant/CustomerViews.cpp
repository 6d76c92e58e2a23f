/*
 * Sets a sprite walking from a customer kind's resource id, and estimates income by adding up the
 * table rows of the levels below.
 */
#include "panels/restaurant/CustomerViews.h"

#include "BVResUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "model/BVGameModel.h"
#include "world/SpriteShaders.h"

using namespace stage;

void showWalkingBody(Sprite* body, const BVDetailedCustomerVO& kind, int vipType) {
    body->stopAllActions();
    body->setFrame(BVResUtil::getBodyInitFrameName(kind.resId));
    body->run(act::forever(act::animate(BVResUtil::getBodyAnim(kind.resId, DIR_DOWN_RIGHT, ACT_WALK))));
    if (vipType != vip::kNone) VipCustomerSetShader(body);
}

std::int64_t incomeOfLowerLevels(int detailedId) {
    std::int64_t income = 0;
    // Relies on a kind's levels having consecutive ids, starting at level 1.
    for (int id = detailedIdOf(kindOf(detailedId), 1); id < detailedId; ++id) {
        const BVDetailedCustomerVO* level = BVGameModel::getInstance()->tables.customerKind(id);
        // The product is made in 64 bits, so it may exceed the range of an int.
        if (level) income += std::int64_t{level->expMax} * level->orderEarn;
    }
    return income;
}
