/*
 * Sends a walker round a closed ring of points with one straight tween for each leg, in place of
 * the base class's tile path. Each tween ends in onArrive, which starts the next leg, or at the
 * first point stops him and shows the mark when the model says so.
 */
#include "world/VWTVManNpc.h"

#include "core/UTMath.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "features/BVTvManModel.h"

using namespace stage;

namespace {

constexpr float kSecondsPerTile = 0.1f;
constexpr float kRunFrameSeconds = 0.08f;
constexpr const char* kDepthTimer = "validateOrder";
constexpr float kSecondsBetweenDepths = 0.25f;

}  // namespace

bool VWTVManNpc::init(const std::vector<Vec2>& points) {
    if (points.empty()) return false;
    VWPeople::init("npc_ad", DIR_DOWN_LEFT, points.front());
    circuitPoints_ = points;
    scheduleOnce("onArrive", 1, [this] { onArrive(); });
    return true;
}

float VWTVManNpc::moveDuration() {
    return kSecondsPerTile;
}

void VWTVManNpc::beginRun() {
    // init refuses an empty list, so the divisor is not zero. Three points give 1, 2, 0.
    circuitIndex_ = (circuitIndex_ + 1) % circuitPoints_.size();
    const Vec2 target = circuitPoints_[circuitIndex_];
    stopActionsByTag(kStepActionTag);
    setDirAct(directFaceTo2(static_cast<int>(target.x), static_cast<int>(target.y)), walkAct_, kRunFrameSeconds);
    // A leg of 20 tiles takes 2 seconds.
    const float seconds = (target - tilePos).length() * moveDuration();
    run(act::sequence(
            {act::moveTo(seconds, utmath::calcPxPosCenter(target.x, target.y)), act::call([this] { onArrive(); })}),
        kStepActionTag);
    scheduleEvery(kDepthTimer, kSecondsBetweenDepths, [this] { tvManMoveStep(); });
}

void VWTVManNpc::onArrive() {
    tvManMoveStep();
    // The timer from init also lands here with the index still 0, so he can wait before his first
    // lap.
    if (circuitIndex_ != 0 || !BVTvManModel::getInstance()->isTVWatchable()) return beginRun();
    endRun();
    highLight();
}

void VWTVManNpc::tvManMoveStep() {
    // The tween moves pixels only, so the tile has to be worked back for the depth order.
    tilePos = utmath::calcTilePosCenter(x(), y());
    validateOrder();
}

void VWTVManNpc::endRun() {
    stopActionsByTag(kStepActionTag);
    setDirAct(DIR_DOWN_LEFT, ACT_IDLE, 0);
    unschedule(kDepthTimer);
}

void VWTVManNpc::highLight() {
    mark_.showOver(this, body_);
}

void VWTVManNpc::clickResponse() {
    VWPeople::clickResponse();
    mark_.hide();
}
