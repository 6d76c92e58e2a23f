/*
 * Builds machine and food pictures out of sprites so that panels show them alike; a working
 * machine is the still one with an endless animation run on it, and a food row lays icons over
 * frames.
 */
#include "panels/restaurant/MachineViews.h"

#include "BVResUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/FoodPictures.h"

using namespace stage;

namespace ui {

Sprite* addMachine(Node* parent, const BVDetailedFoodMachineVO& kind, SpriteLayout layout) {
    const std::string frame = BVResUtil::getFoodMachineInitFrame(kind.resId);
    // The layout is a copy, so replacing its frame leaves the caller's untouched.
    layout.frame = frame;
    return addSprite(parent, layout);
}

Sprite* addWorkingMachine(Node* parent, const BVDetailedFoodMachineVO& kind, const SpriteLayout& layout) {
    Sprite* machine = addMachine(parent, kind, layout);
    const bool fast = isSauceMachineId(kind.id);
    machine->run(act::forever(act::animate(BVResUtil::getFoodMachineAnim(kind.resId, MACHINE_ACT_WORKING, fast))));
    return machine;
}

NineSlice* addFoodFrame(Node* parent, Vec2 centre) {
    return addFrame(parent, {.box = {centre, {61.5f, 61.5f}}, .anchor = anchor::kCentre});
}

// A frame is drawn for each level but an icon only up to the id's own: at level 3 with a pitch of
// 65, icons sit at offsets 0, 65 and 130 and the later frames stay empty.
void addFoodRow(Node* parent, int detailedId, const FoodRowLayout& layout) {
    for (int level = 1; level <= kTopLevel; ++level) {
        const Vec2 centre = layout.first + Vec2{layout.pitch * (level - 1), 0};
        addFoodFrame(parent, centre);
        if (level > levelOf(detailedId)) continue;
        addFoodIcon(parent, detailedIdOf(kindOf(detailedId), level), {.at = centre, .scale = 1.45f});
    }
}

void addNextLevelArrow(Node* panel) {
    addSprite(panel, {.frame = "arrow_big", .at = {0, -298}, .z = 1})
        ->run(act::forever(act::sequence({act::fadeTo(0.5f, 150), act::fadeTo(0.5f, 255)})));
}

}  // namespace ui
