/*
 * Draws one machine from its record and reports its bubble by events. The sprite sits in a scaled
 * container, above a slot unless it makes sauce, and below the build tower. Acts pass through
 * setAct, which holds back the working act while the machine is boosted. Building, upgrading and
 * removing share one path: a tower goes up, the machine and its bubble are hidden, and
 * finishBuilding or a timer ends it.
 */
#include "world/VWFoodMachine.h"

#include <array>

#include "BVResUtil.h"
#include "core/CustomActions.h"
#include "core/Lifetime.h"
#include "core/events/SceneEvents.h"
#include "engine/render/ClipNode.h"
#include "model/BVGameModel.h"
#include "world/FixtureSprites.h"
#include "world/SpriteShaders.h"
#include "world/VWManufacturer.h"

using namespace stage;

namespace {

enum ZOrder { kSlotZ = 4, kMachineZ = 5, kTowerZ = 6 };

constexpr int kFirstStrokeTag = 12300;
constexpr std::array<Vec2, 4> kStrokeOffsets{{{2, 2}, {-2, 2}, {-2, -2}, {2, -2}}};
constexpr int kStatusTag = 500150;
constexpr int kStatusOpacity = 100;
constexpr float kRemovalSeconds = 2;

}  // namespace

VWFoodMachine::~VWFoodMachine() {
    // Listeners were given this object's address with the bubble, so they are told to hide it
    // before the address goes stale.
    hideChat();
}

bool VWFoodMachine::init(BVFoodMachineVO* record) {
    machineVO = record;
    // Leaves before the container and the sprite exist, so a machine whose init failed must not be
    // used.
    if (!record->detailed) return false;
    const bool sauce = record->isSauceMachine();
    initFromTilePos(
        sauce ? BVGameModel::getInstance()->getSauceMachinePosition(record->slotY) : Vec2(record->tileX, record->tileY),
        5, 5);

    container_ = make_auto<Node>();
    container_->setScale(kMachineScale);
    addChild(container_, 1);
    if (!sauce) container_->addChild(standingSprite(BVResUtil::getMachineSlot()), kSlotZ);
    machine_ = standingSprite(BVResUtil::getFoodMachineInitFrame(record->detailed->resId));
    container_->addChild(machine_, kMachineZ);

    setAct(sauce ? MACHINE_ACT_WORKING : MACHINE_ACT_IDLE);
    return true;
}

Rect VWFoodMachine::getHitArea() {
    // The picture's box goes through the container's transform first and the node's own second,
    // which brings it into the parent's coordinates.
    return (toParentTransform() * container_->toParentTransform()).apply(BVResUtil::calcFrameBoundingBox(machine_));
}

// ---- Working and boosted looks ----

void VWFoodMachine::setAct(eFoodMachineAct act) {
    if (act == shownAct_) return;
    requestedAct_ = act;
    // Only noted while boosted: requestedAct_ keeps the working act, and showNormal plays it when
    // the boost ends.
    if (act == MACHINE_ACT_WORKING && crazy_) return;
    shownAct_ = act;
    play(machine_,
         looping(BVResUtil::getFoodMachineAnim(machineVO->detailed->resId, act, machineVO->isSauceMachine())));
}

void VWFoodMachine::enterCrazyMode() {
    if (crazy_ || machineVO->isSauceMachine()) return;
    crazy_ = true;
    machine_->stopAllActions();
    machine_->run(make_auto<UTShake>(1, 0.5f));
    showRainbow();
}

void VWFoodMachine::exitCrazyMode() {
    if (!crazy_) return;
    // Cleared before showNormal, because setAct would otherwise hold back the working act again.
    crazy_ = false;
    machine_->stopAllActions();
    // The shake may have been stopped in mid-swing, away from its starting point.
    machine_->setPosition({});
    showNormal();
}

void VWFoodMachine::showRainbow() {
    VWFoodMachineSetShader("machnieCrazy.fsh");
    setAct(MACHINE_ACT_IDLE);
}

void VWFoodMachine::showNormal() {
    VWFoodMachineSetShader("normal.fsh");
    setAct(requestedAct_);
}

void VWFoodMachine::VWFoodMachineSetShader(const std::string& name) {
    hangShaderToSprite(machine_, name, name);
}

// ---- The build tower ----

void VWFoodMachine::addTower() {
    tower_ = make_auto<VWManufacturer>(machineVO->lineX, machineVO->slotY);
    setTowerWindow(false);
    // The container's child list holds the tower, while tower_ is only a weak pointer to it.
    container_->addChild(tower_.get(), kTowerZ);
}

void VWFoodMachine::setTowerWindow(bool refresh) {
    tower_->setTimeData(machineVO->buildStartTimeStamp, machineVO->buildEndTime(), refresh);
}

void VWFoodMachine::hideUnderTower() {
    machine_->setVisible(false);
    hideChat();
}

void VWFoodMachine::startBuilding() {
    if (!tower_) {
        addTower();
        tower_->spawn();
    }
    hideUnderTower();
    BVResUtil::playSfx("machine-setup.mp3");
}

void VWFoodMachine::startUpgrade() {
    // The next level has other frames, so even an idle machine must take its act again.
    shownAct_ = MACHINE_ACT_WORKING;
    setAct(MACHINE_ACT_IDLE);
    startBuilding();
}

void VWFoodMachine::validateIsBuilding() {
    if (!machineVO->isBuildPending()) return showHeadProduct();
    // Can be called again during a build: a standing tower only gets new times, and a missing one
    // is put up with building() instead of spawn().
    if (tower_) {
        setTowerWindow(true);
    } else {
        addTower();
        tower_->building();
    }
    hideUnderTower();
}

void VWFoodMachine::finishBuilding() {
    if (tower_) tower_->finish();
    // Forgetting the tower here makes the next build put up a new one.
    tower_ = nullptr;
    machine_->setVisible(true);
    showHeadProduct();
    if (machineVO->isSauceMachine()) setAct(MACHINE_ACT_WORKING);
    BVResUtil::playSfx("machine-finish.mp3");
}

void VWFoodMachine::startRemove() {
    if (!tower_) addTower();
    hideUnderTower();
    tower_->flyToSky();
    scheduleOnce("finishRemove", kRemovalSeconds, [this] { finishRemove(); });
    BVResUtil::playSfx("machine-finish.mp3");
}

// ---- The bubble ----

void VWFoodMachine::showHeadProduct() {
    if (machineVO->isSauceMachine()) return headChat({machineVO->detailed->foodResId}, true);

    std::vector<std::string> foods;
    // The ids run from the kind's first up to the present one: a machine two ids past the first
    // lists three foods, less those missing from the tables.
    for (int id = detailedIdOf(kindOf(machineVO->detailedId), 1); id <= machineVO->detailedId; ++id) {
        if (const auto* maker = BVGameModel::getInstance()->tables.machineKind(id)) foods.push_back(maker->foodResId);
    }
    headChat(std::move(foods), false);
}

void VWFoodMachine::headChat(std::vector<std::string> foods, bool persistent) {
    // Lives only for this call, so a listener must copy the foods it wants to keep.
    HeadFoodVO bubble{this, std::move(foods), persistent};
    emit(N_MACHINE_HEADFOOD_SHOW, &bubble);
}

void VWFoodMachine::hideChat() {
    emit(N_MACHINE_HEADFOOD_HIDE, this);
}

void VWFoodMachine::setTime(unsigned long seconds) {
    BubbleTimeVO time{machineVO->id, static_cast<int>(seconds)};
    emit(N_UPDATE_LEFT_TIME_IN_BUBBLE, &time);
}

// ---- Edit mode ----

// Four flat copies peep out from behind the machine. Their shader is the machine's own, and so is its colour.
void VWFoodMachine::showStroke(Color color) {
    hideStroke();
    int tag = kFirstStrokeTag;
    for (const Vec2 offset : kStrokeOffsets) {
        // Measured from the machine's lower left corner: at a width of 100 the copies stand at x
        // 52 or 48, two units up or down.
        Sprite* copy = standingSprite(machine_->frameName(), Vec2(machine_->size().width / 2, 0) + offset);
        if (Shader* flat = hangShaderToSprite(copy, "wholeColor.fsh", std::to_string(machineVO->id))) {
            flat->setUniform("color", color);
        }
        machine_->addChild(copy, -1, tag++);
    }
}

void VWFoodMachine::hideStroke() {
    for (int copy = 0; copy < std::ssize(kStrokeOffsets); ++copy) machine_->removeChildByTag(kFirstStrokeTag + copy);
}

void VWFoodMachine::showColor(int kind) {
    machine_->removeChildByTag(kStatusTag);
    // Other values, kNoStatus among them, end here, so they just clear the old wash.
    if (kind != kDragged && kind != kDropTarget) return;

    const Vec2 foot(machine_->size().width / 2, 0);
    Sprite* wash = standingSprite(kind == kDragged ? "blueStatus" : "greenStatus", foot);
    wash->setOpacity(kStatusOpacity);
    wash->setSize(machine_->size());
    // The wash is stretched over the whole frame, and the clip cuts it to the machine's outline.
    auto* silhouette = make<ClipNode>(standingSprite(machine_->frameName(), foot), 0.0f);
    silhouette->addChild(wash);
    machine_->addChild(silhouette, 0, kStatusTag);
}
