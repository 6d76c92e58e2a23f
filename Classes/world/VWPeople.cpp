/*
 * Walks a person over the map tile by tile. moveTo gets a path from the track finder, and
 * moveOneStep takes one tile of it and is called again when that step ends, until the path is used
 * up and onArrive reports. Both share path_, pathIndex_ and moving_, so a new target given during
 * a step swaps the path while the step itself runs to its end. Meanwhile tilePos already names the
 * tile being entered.
 */
#include "world/VWPeople.h"

#include <cmath>

#include "BVResUtil.h"
#include "core/UTMath.h"
#include "core/events/SceneEvents.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "world/BVTrackFinder.h"

using namespace stage;

namespace {

constexpr float kBodyLift = 4;
constexpr float kSecondsPerTile = 0.4f;
constexpr const char* kAlreadyThere = "PeopleMoveAlreadyThere";
constexpr float kNextFrame = 0.00001f;

int wholeDistance(float from, float to) {
    // Drops fractions: a distance of 2.9 counts as 2.
    return static_cast<int>(std::abs(from - to));
}

}  // namespace

bool VWPeople::init(const std::string& bodyName, eDirection facing, Vec2 tile) {
    // Set before the tile, because the drawing depth computed there includes it.
    zOrderExtra = 1;
    initFromTilePos(tile, 1, 1);
    bodyName_ = bodyName;

    body_ = Sprite::fromFrame(BVResUtil::getBodyInitFrameName(bodyName));
    body_->setAnchor(anchor::kBottom);
    body_->setY(kBodyLift);
    // The holder carries the mirroring, which leaves the body's own scale and lift alone.
    bodyHolder_ = make<Node>();
    bodyHolder_->addChild(body_);
    addChild(bodyHolder_);

    setDirAct(facing, ACT_IDLE, 0);
    return true;
}

std::string VWPeople::getPeopleName() {
    return "子类提供";
}

void VWPeople::setDirAct(eDirection facing, ePeopleAct act, float frameDelay) {
    // Going straight on keeps the running loop, which would otherwise start over on each tile.
    if (facing == direction && act == currentAct_) return;
    direction = facing;
    currentAct_ = act;
    bodyHolder_->setScaleX(isMirrored() ? -1 : 1);

    body_->stopActionsByTag(kBodyActionTag);
    Animation* animation = BVResUtil::getBodyAnim(bodyName_, facing, act, frameDelay);
    if (!animation || animation->frames().empty()) return;
    body_->setFrame(animation->frames().front().get());
    if (animation->frames().size() > 1) body_->run(act::forever(act::animate(animation)), kBodyActionTag);
}

std::string VWPeople::getCurrentFrameName() const {
    return moving_ ? body_->frameName() : std::string();
}

Rect VWPeople::getHitArea() {
    return pictureArea(body_);
}

bool VWPeople::moveTo(Vec2 target, int arriveId, int near) {
    // An arrival still pending from an earlier call would report with the new id.
    unschedule(kAlreadyThere);
    arriveId_ = arriveId;

    // Distances along x and y are added: from (2, 3) to (4, 4) is 3, so a near of 3 counts as
    // there. With a negative near this test fails even on the target tile, and a path is sought.
    if (wholeDistance(tilePos.x, target.x) + wholeDistance(tilePos.y, target.y) <= near) {
        if (moving_) {
            // A path of one used-up tile makes the step under way end in an arrival. An empty one
            // would end it without.
            path_ = {tilePos};
            pathIndex_ = path_.size();
        } else {
            stopMove();
            // Delayed so that the caller has its result before onArrive runs. It follows stopMove,
            // which would cancel it.
            scheduleOnce(kAlreadyThere, kNextFrame, [this] { onArrive(); });
        }
        return true;
    }

    path_ = getTrackFinder()->findNear(static_cast<int>(tilePos.x), static_cast<int>(tilePos.y),
                                       static_cast<int>(target.x), static_cast<int>(target.y), std::max(near, 0));
    pathIndex_ = 0;
    if (path_.empty()) {
        // Someone already walking finishes the current step, then finds the empty path and stops
        // without arriving.
        if (!moving_) stopMove();
        return false;
    }
    if (!moving_) moveOneStep();
    return true;
}

void VWPeople::moveOneStep() {
    if (path_.empty()) {
        stopMove();
    } else if (pathIndex_ < path_.size()) {
        stopActionsByTag(kStepActionTag);
        const Vec2 next = path_[pathIndex_++];
        // The facing is taken before tilePos changes, as it is the difference between the old tile
        // and the next.
        setDirAct(directFaceTo(static_cast<int>(next.x), static_cast<int>(next.y)), walkAct_, 0);
        tilePos = next;
        moving_ = true;
        run(act::sequence({act::moveTo(moveDuration(), utmath::calcPxPosCenter(next.x, next.y)),
                           act::call([this] { moveOneStep(); })}),
            kStepActionTag);
        validateOrder();
    } else {
        // The path is dropped before the report, so that onArrive can start a new walk.
        dropPath();
        onArrive();
    }
}

void VWPeople::dropPath() {
    path_.clear();
    pathIndex_ = 0;
    moving_ = false;
    setAct(ACT_IDLE);
}

void VWPeople::stopMove() {
    unschedule(kAlreadyThere);
    stopActionsByTag(kStepActionTag);
    dropPath();
}

void VWPeople::setPos(Vec2 tile) {
    stopMove();
    VWObject::setPos(tile);
}

void VWPeople::onArrive() {
    // Cleared before the event goes out, so an id set by a listener's new moveTo survives.
    const int id = std::exchange(arriveId_, 0);
    if (id >= 1) emit(PEOPLE_MOVE_ARRIVE_TARGET, id);
}

float VWPeople::moveDuration() {
    return kSecondsPerTile;
}

BVTrackFinder* VWPeople::getTrackFinder() {
    return BVTrackFinder::getInstance();
}

eDirection VWPeople::directFaceTo(int tx, int ty) const {
    const Vec2 step = Vec2(tx, ty) - tilePos;
    // Diagonal steps have a facing too: (1, -1) gives DIR_UP_RIGHT and (-1, 1) gives
    // DIR_DOWN_LEFT. No step at all keeps the present one.
    if (step.x > 0) return step.y < 0 ? DIR_UP_RIGHT : DIR_DOWN_RIGHT;
    if (step.y > 0) return DIR_DOWN_LEFT;
    if (step.x < 0) return DIR_UP_LEFT;
    return step.y < 0 ? DIR_UP_RIGHT : direction;
}

eDirection VWPeople::directFaceTo2(int tx, int ty) const {
    const Vec2 target(tx, ty);
    const int dx = wholeDistance(tilePos.x, target.x);
    const int dy = wholeDistance(tilePos.y, target.y);
    // The longer axis decides: from (5, 2) towards (3, 3), x wins by 2 to 1 and gives DIR_UP_LEFT.
    // A tie gives DIR_DOWN_RIGHT wherever the target lies.
    if (dx > dy) return tilePos.x < target.x ? DIR_DOWN_RIGHT : DIR_UP_LEFT;
    if (dy > dx) return tilePos.y < target.y ? DIR_DOWN_LEFT : DIR_UP_RIGHT;
    return DIR_DOWN_RIGHT;
}
