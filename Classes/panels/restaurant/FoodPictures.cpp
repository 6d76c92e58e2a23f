/*
 * Draws food icons, the mark over foods that cannot be had, and the slots for them. Icons get
 * their frame through setFoodIconSprite, also when the food of an existing sprite changes; an id
 * without a table row keeps the old frame. markIfUnavailable decides and addUnavailableMark draws,
 * so a caller that has already decided can use the second alone.
 */
#include "panels/restaurant/FoodPictures.h"

#include "BVResUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "model/BVGameModel.h"

using namespace stage;

namespace {

// The mark's badge sticks out at its top right, so the middle of its square is not the middle of its picture.
constexpr Vec2 kMarkAnchor{0.448f, 0.448f};
constexpr int kFoodSlots = 5;

}  // namespace

void setFoodIconSprite(Sprite* icon, int foodId) {
    if (const auto* food = BVGameModel::getInstance()->tables.machineKind(foodId)) icon->setFrame(food->foodResId);
}

Sprite* addFoodIcon(Node* parent, int foodId, const ui::SpriteLayout& layout) {
    Sprite* icon = ui::addSprite(parent, layout);
    // For food 0 the sprite still exists, with whatever frame the layout gave it.
    setFoodIconSprite(icon, foodId);
    return icon;
}

void addUnavailableMark(Node* parent, ui::SpriteLayout layout) {
    const std::string frame = BVResUtil::getUnavalibleFoodCoverFirst();
    layout.frame = frame;
    ui::addSprite(parent, layout)->run(act::forever(act::animate(BVResUtil::getUnavalibleFoodCoverAnim())));
}

bool markIfUnavailable(Node* parent, int foodId, Vec2 centre, float scale, int zOrder) {
    if (foodId == 0 || BVGameModel::getInstance()->isFoodAvaliable(foodId)) return false;
    // The offset anchor is set only here; a direct caller of addUnavailableMark has to give one in
    // its layout.
    addUnavailableMark(parent, {.at = centre, .anchor = kMarkAnchor, .scale = scale, .z = zOrder});
    return true;
}

Vec2 addFoodSlots(Node* parent, Vec2 topLeft) {
    constexpr Size kSlot{kFoodSlotSide, kFoodSlotSide};
    for (int i = 0; i < kFoodSlots; ++i) {
        ui::addFrame(parent, {.frame = "mainframe_2", .box = {topLeft + kFoodSlotStep * i, kSlot}});
    }
    // Half a side to the right and, as y grows upwards, half a side down: 31 each.
    return topLeft + Vec2{kFoodSlotSide / 2, -kFoodSlotSide / 2};
}
