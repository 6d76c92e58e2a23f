/*
 * Builds the sprites that customer panels share, with frames from the game's tables and BVResUtil.
 * addFoodSlots returns the first slot's middle, from which a caller can step along by
 * kFoodSlotStep to place addFoodIcon and markIfUnavailable. These two return null when they add
 * nothing, so their result needs a check before use.
 */
#include "panels/restaurant/CustomerPictures.h"

#include "BVResUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "model/BVGameModel.h"
#include "ui/Layout.h"
#include "world/SpriteShaders.h"

using namespace stage;

namespace {

// The mark's badge sticks out at its top right, so the middle of its square is not the middle of its picture.
constexpr Vec2 kMarkAnchor{0.448f, 0.448f};
constexpr int kFoodSlots = 5;

}  // namespace

void showWalkingBody(Sprite* body, const BVDetailedCustomerVO& kind, int vipType) {
    // A walk repeats forever and never ends by itself, so an earlier one has to be stopped before
    // the next starts.
    body->stopAllActions();
    body->setFrame(BVResUtil::getBodyInitFrameName(kind.resId));
    body->run(act::forever(act::animate(BVResUtil::getBodyAnim(kind.resId, DIR_DOWN_RIGHT, ACT_WALK))));
    if (vipType != vip::kNone) VipCustomerSetShader(body);
}

Sprite* addFoodIcon(Node* parent, int foodId, Vec2 centre, float scale) {
    const BVDetailedFoodMachineVO* food = BVGameModel::getInstance()->tables.machineKind(foodId);
    // Also null for an id that the machine table lacks.
    return food ? ui::addSprite(parent, {.frame = food->foodResId, .at = centre, .scale = scale}) : nullptr;
}

Sprite* markIfUnavailable(Node* parent, int foodId, Vec2 centre, float scale, int zOrder) {
    if (foodId == 0 || BVGameModel::getInstance()->isFoodAvaliable(foodId)) return nullptr;
    Sprite* mark = ui::addSprite(parent, {.frame = BVResUtil::getUnavalibleFoodCoverFirst(),
                                          .at = centre,
                                          .anchor = kMarkAnchor,
                                          .scale = scale,
                                          .z = zOrder});
    mark->run(act::forever(act::animate(BVResUtil::getUnavalibleFoodCoverAnim())));
    return mark;
}

Vec2 addFoodSlots(Node* parent, Vec2 topLeft) {
    for (int i = 0; i < kFoodSlots; ++i) {
        // A step of 65 and a side of 62 leave gaps of 3 between the slots.
        ui::addFrame(parent, {.frame = "mainframe_2", .box = {topLeft + kFoodSlotStep * i, Size{kFoodSlotSide, kFoodSlotSide}}});
    }
    // y grows upwards, so from (10, 100) the middle is (41, 69).
    return topLeft + Vec2{kFoodSlotSide / 2, -kFoodSlotSide / 2};
}
