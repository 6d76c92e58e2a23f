#include "panels/restaurant/MachineViews.h"

#include "BVResUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Format.h"
#include "engine/render/Animation.h"
#include "model/BVGameModel.h"
#include "ui/UIHints.h"

using namespace stage;

namespace ui {

Sprite* addMachine(Node* parent, const BVDetailedFoodMachineVO& kind, SpriteLayout layout) {
    const std::string frame = BVResUtil::getFoodMachineInitFrame(kind.resId);
    layout.frame = frame;
    return addSprite(parent, layout);
}

Sprite* addWorkingMachine(Node* parent, const BVDetailedFoodMachineVO& kind, const SpriteLayout& layout) {
    Sprite* machine = addMachine(parent, kind, layout);
    const bool fast = isSauceMachineId(kind.id);
    machine->run(act::forever(act::animate(BVResUtil::getFoodMachineAnim(kind.resId, MACHINE_ACT_WORKING, fast))));
    return machine;
}

Sprite* addProduct(Node* parent, int detailedId, SpriteLayout layout) {
    if (const auto* kind = BVGameModel::getInstance()->tables.machineKind(detailedId)) layout.frame = kind->foodResId;
    return addSprite(parent, layout);
}

NineSlice* addFoodFrame(Node* parent, Vec2 centre) {
    return addFrame(parent, {.box = {centre, {61.5f, 61.5f}}, .anchor = anchor::kCentre});
}

void addFoodRow(Node* parent, int detailedId, const FoodRowLayout& layout) {
    for (int level = 1; level <= kTopLevel; ++level) {
        const Vec2 centre = layout.first + Vec2{layout.pitch * (level - 1), 0};
        addFoodFrame(parent, centre);
        if (level > levelOf(detailedId)) continue;
        addProduct(parent, detailedIdOf(kindOf(detailedId), level), {.at = centre, .scale = layout.iconScale});
    }
}

std::string buildTimeText(int seconds) {
    return stage::format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void setTutorialMarks(Node* node, bool shown) {
    UIIconBubbleHelper::castOrRemove(node, shown);
    UIHandHelper::castOrRemove(node, shown);
}

}  // namespace ui
