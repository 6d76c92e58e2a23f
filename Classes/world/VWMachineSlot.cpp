/*
 * Draws one place for a machine and answers whether it may be clicked. The slot starts with the
 * locked floor, and setLocked or setUnlocked then settles its look, while the highlight is a
 * separate sprite that comes and goes. The questions about clicking and unlocking read the model
 * on each call and store no answer.
 */
#include "world/VWMachineSlot.h"

#include <algorithm>
#include <utility>

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "model/BVGameModel.h"
#include "model/rule.h"
#include "world/FixtureSprites.h"
#include "world/ProgressDigits.h"

using namespace stage;

bool VWMachineSlot::init(int line, int slot) {
    lineX = line;
    slotY = slot;
    initFromTilePos(line == kSauceLineX ? BVGameModel::getInstance()->getSauceMachinePosition(slot)
                                        : rule::tilePos4Machine(line, slot),
                    5, 5);
    container_ = make_auto<Node>();
    container_->setScale(kMachineScale);
    addChild(container_);
    floor_ = standingSprite(BVResUtil::getMachineLockedSlot());
    container_->addChild(floor_);
    return true;
}

void VWMachineSlot::setLocked() {
    floor_->setFrame(BVResUtil::getMachineLockedSlot());
    if (number_) return;
    // Slots count from 0 but are numbered from 1, so slot 0 shows 1.
    number_ = make_auto<VWSlotNum>(slotY + 1);
    container_->addChild(number_);
}

void VWMachineSlot::setUnlocked() {
    container_->removeChild(std::exchange(number_, nullptr));
    if (lineX == kSauceLineX) return floor_->setVisible(false);
    play(floor_, act::animate(BVResUtil::getSlotFinishAnim()));
}

void VWMachineSlot::highLight(bool on) {
    if (!on) return container_->removeChild(std::exchange(highLight_, nullptr));
    if (!highLight_) {
        highLight_ = standingSprite(BVResUtil::getSlotHighLightFrame());
        container_->addChild(highLight_);
    }
    // When already lit, the slot reuses its sprite and starts the opening animation again.
    play(highLight_,
         act::sequence({act::animate(BVResUtil::getSlotHighLightSpawnAnim()), act::call([this] { highLightLoop(); })}));
}

void VWMachineSlot::highLightLoop() {
    play(highLight_, looping(BVResUtil::getSlotHighLightLoopAnim()));
}

// A sauce slot must be empty and the warehouse unlocked. On other lines the slot itself is not
// looked at: the line must exist and have no build pending.
bool VWMachineSlot::canClick() const {
    const BVGameModel* model = BVGameModel::getInstance();
    if (lineX == kSauceLineX) return model->isWareHouseUnlocked() && !model->getMachineBySlotId(lineX, slotY);
    const BVLineVO* line = model->getLine(lineX);
    return line && !line->isBuildPending();
}

int VWMachineSlot::preferUnlockSlotY() const {
    const BVGameModel* model = BVGameModel::getInstance();
    const BVLineVO* line = lineX == kSauceLineX ? &model->sauceLine : model->getLine(lineX);
    // With numSlots at 2, slot 4 gives 2 and slot 1 gives 1. A missing line gives 0 for a slot
    // counted from 0.
    return std::min(slotY, line ? line->numSlots : 0);
}

// Narrower than the picture, so that the boxes of neighbouring slots overlap less.
Rect VWMachineSlot::getHitArea() {
    Rect box = BVResUtil::calcFrameBoundingBox(floor_);
    box.height *= kMachineScale;
    return toParentTransform().apply(box);
}
