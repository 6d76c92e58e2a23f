// Edit mode: the player drags machines onto each other to swap them. The swaps are only a plan of the model's until
// they are confirmed; every change makes the machines anew, which also puts their depths and looks right.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/events/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "model/BVGameModel.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"
#include "world/BVTiledMap.h"
#include "world/BVTiledOrderLayer.h"
#include "world/UISyncScene.h"
#include "world/VWFoodMachine.h"

using stage::Touch;
using stage::Vec2;

namespace {

// Line machines have this added to their own depth, so they stand above the cover in their old
// order: depth 120 becomes 10000120.
constexpr int kCoverDepth = 10000000;
constexpr int kCoverTag = 50548;
constexpr float kCoverScale = 1000;
constexpr int kCoverOpacity = 200;
constexpr stage::Color kDraggedStroke{35, 210, 248};
constexpr stage::Color kTargetStroke{28, 239, 22};

constexpr const char* kEdgeScroller = "IfNeedScreenMovementChecker";
constexpr float kEdgeScrollInterval = 0.01f;
constexpr Vec2 kEdgeMargin{250, 150};
constexpr Vec2 kEdgeSoftness{20, 10};
constexpr double kFastestEdgeStep = 10;

// Along one axis: 0 between the margins, and rising smoothly to the fastest step inside them.
float edgeStep(float touch, float extent, float margin, float softness) {
    // Positive near the low edge, negative near the high one. With extent 1000, margin 250 and
    // softness 20, a touch at 230 has depth 20 and gives a step of about 4.6, one at 770 about
    // -4.6, and one at 500 gives 0.
    const double depth = std::max(margin - touch, 0.0f) + std::min(extent - margin - touch, 0.0f);
    return static_cast<float>((2 / (1 + std::exp(-depth / softness)) - 1) * kFastestEdgeStep);
}

// Applying this twice restores both sides, which refreshMachinePosAndOrderWithTempPos relies on.
void swapPlace(BVFoodMachineVO& machine, BVGameModel::MachinePlace& place) {
    std::swap(machine.lineX, place.lineX);
    std::swap(machine.slotY, place.slotY);
    std::swap(machine.tileX, place.tileX);
    std::swap(machine.tileY, place.tileY);
}

}  // namespace

void BVScene::enterEditMode() {
    // A second call must not add another cover or lift the machines twice.
    if (std::exchange(editMode_, true)) return;
    overlay_->setVisible(false);

    auto* cover = stage::Sprite::fromFrame("whiteBG");
    cover->setScale(kCoverScale);
    cover->setOpacity(kCoverOpacity);
    map_->orderLayer()->addChild(cover, kCoverDepth, kCoverTag);
    liftLineMachines();

    UIMain::getInstance()->showEditModeUI(true);
    BVGameModel::getInstance()->startExchanging();
}

void BVScene::exitEditMode() {
    if (!std::exchange(editMode_, false)) return;
    // Comes before the machines are made anew, because drag_ holds plain pointers to them.
    endDrag();
    overlay_->setVisible(true);
    map_->orderLayer()->removeChildByTag(kCoverTag);
    UIMain::getInstance()->showEditModeUI(false);
    // The records still hold the stored places, so this drops the lifted depths along with planned
    // moves that were not confirmed.
    showMachinesAfresh();
}

void BVScene::confirmEditMode() {
    BVGameModel::getInstance()->confirmExchanging([this](bool accepted) {
        // A refusal leaves edit mode and the plan as they are.
        if (!accepted) return;
        // A rebuild may have ended edit mode while the question was open.
        editMode_ ? exitEditMode() : showMachinesAfresh();
    });
}

// The handlers read the touch from drag_ and not from their argument, so the edge scroller can
// call the same code without a touch event.
void BVScene::listenToDrags() {
    stage::listenToTouch(this, {.began = std::bind_front(&BVScene::onTouchBeganBeforeDrag, this),
                                .moved = [this](Touch&) { onDragListenerTouchMoved(); },
                                .ended = [this](Touch&) { onDragListenerTouchEnded(); },
                                .cancelled = [this](Touch&) { onDragListenerTouchCanceled(); }});
}

// Never the one that is being dragged.
VWFoodMachine* BVScene::lineMachineAt(Vec2 point) const {
    // Sauce machines take no part in swaps. Where machines overlap, the lowest id wins.
    for (const auto& [id, machine] : machines_) {
        if (machine != drag_.machine && !machine->machineVO->isSauceMachine() && machine->hitTest(point))
            return machine;
    }
    return nullptr;
}

bool BVScene::onTouchBeganBeforeDrag(Touch& touch) {
    return editMode_ && !UIMain::getInstance()->hasPanelInStack() && onDragListenerTouchBegin(touch);
}

bool BVScene::onDragListenerTouchBegin(Touch& touch) {
    // Only one finger can drag at a time.
    if (drag_.machine) return false;
    const Vec2 point = map_->toLocal(touch.position);
    VWFoodMachine* machine = lineMachineAt(point);
    if (!machine) return false;

    drag_ = {.machine = machine, .touch = &touch, .lastPoint = point};
    // Puts it above the other lifted machines. Nothing may be added to this depth without
    // overflow; the rebuild after the drag replaces the machine.
    machine->setZOrder(std::numeric_limits<int>::max());
    machine->showStroke(kDraggedStroke);
    machine->showColor(VWFoodMachine::kDragged);
    UIMain::getInstance()->setEditButtonsVisiable(false);
    // A finger resting at the screen's edge sends no move events, so a timer has to do the
    // scrolling.
    scheduleEvery(kEdgeScroller, kEdgeScrollInterval, [this] { onUpdateScreenMovement(); });
    return true;
}

void BVScene::onDragListenerTouchMoved() {
    if (!drag_.machine) return;
    if (isCoveredByHud()) return onDragListenerTouchCanceled();
    const Vec2 point = map_->toLocal(drag_.touch->position);
    // Moved by the finger's difference, so the machine keeps its offset from the finger: from
    // (100, 50) to (130, 40) shifts it by (30, -10).
    drag_.machine->setPosition(drag_.machine->position() + point - drag_.lastPoint);
    drag_.lastPoint = point;

    VWFoodMachine* hovered = lineMachineAt(point);
    // Strokes and colours are touched only when the machine under the finger changes.
    if (hovered == drag_.hovered) return;
    if (VWFoodMachine* left = std::exchange(drag_.hovered, hovered)) {
        left->hideStroke();
        left->showColor(VWFoodMachine::kNoStatus);
    }
    if (hovered) {
        hovered->showStroke(kTargetStroke);
        hovered->showColor(VWFoodMachine::kDropTarget);
    }
}

void BVScene::onUpdateScreenMovement() {
    // Cancelling clears drag_.touch, so nothing below may run after it.
    if (isCoveredByHud()) return onDragListenerTouchCanceled();
    const stage::Size screen = stage::visibleSize();
    const Vec2 touch = drag_.touch->position;
    verifyAndSetMapPosition(map_->x() + edgeStep(touch.x, screen.width, kEdgeMargin.x, kEdgeSoftness.x),
                            map_->y() + edgeStep(touch.y, screen.height, kEdgeMargin.y, kEdgeSoftness.y));
    // The finger now lies over another point of the map; this brings the machine back under it and
    // looks for a new drop target.
    onDragListenerTouchMoved();
}

void BVScene::onDragListenerTouchEnded() {
    if (!drag_.machine) return;
    if (const VWFoodMachine* target = lineMachineAt(map_->toLocal(drag_.touch->position))) {
        BVGameModel* model = BVGameModel::getInstance();
        // Changes only the plan; the records keep their places until the player confirms.
        model->exchangeMachinePosition(drag_.machine->machineVO, target->machineVO);
        UIMain::getInstance()->setMachineExchangingPrice(model->calcExchangingPrice());
    }
    endDrag();
    // Runs without a target too, which puts a machine dropped on nothing back in its planned
    // place.
    refreshMachinePosAndOrderWithTempPos();
}

void BVScene::onDragListenerTouchCanceled() {
    if (!drag_.machine) return;
    endDrag();
    refreshMachinePosAndOrderWithTempPos();
}

void BVScene::endDrag() {
    if (!drag_.machine) return;
    // Clears the pointers before the callers rebuild the machines they point to.
    drag_ = {};
    unschedule(kEdgeScroller);
    UIMain::getInstance()->setEditButtonsVisiable(true);
}

void BVScene::refreshMachinePosAndOrderWithTempPos() {
    BVGameModel* model = BVGameModel::getInstance();
    // A machine is made where its record says, so the records borrow the planned places for that moment.
    const auto swapWithPlan = [model] {
        for (auto& [id, place] : model->exchangePlan) {
            if (BVFoodMachineVO* record = model->getMachineById(id)) swapPlace(*record, place);
        }
    };
    swapWithPlan();
    showMachinesAfresh();
    swapWithPlan();
    // The rebuilt machines have ordinary depths again and would lie under the cover.
    liftLineMachines();
}

// Call once per set of newly made machines, as each call adds the cover's depth again.
void BVScene::liftLineMachines() {
    for (const auto& [id, machine] : machines_) {
        if (!machine->machineVO->isSauceMachine()) machine->setZOrder(machine->zOrder() + kCoverDepth);
    }
}
