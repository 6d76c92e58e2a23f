// The camera, which is the map's position and scale; the shakes of the whole scene; and what the tutorial looks at.
#include <algorithm>

#include "boardgame/VWMPGNpc.h"
#include "core/UTLanguage.h"
#include "core/UTMath.h"
#include "core/events/SceneEvents.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "model/BVCustomerVO.h"
#include "world/BVScene.h"
#include "world/BVTiledMap.h"
#include "world/UISyncScene.h"
#include "world/VWCustomer.h"
#include "world/VWTeleportBooth.h"

namespace act = stage::act;
namespace ease = stage::ease;
using stage::Vec2;

namespace {

// Added to the followed object's position, so the camera centres a little above that point.
constexpr Vec2 kChestHeight{0, 37.5};
// A building's tile is its front corner.
constexpr Vec2 kBuildingMiddle{-3, -3};
// At 0.5 a gap of 80 shrinks to 40, 20, 10 over three updates.
constexpr float kFollowShare = 0.5f;  // of the remaining way, in each frame
constexpr float kFocusSeconds = 0.4f;
constexpr float kRoomBelowMap = 500;
constexpr float kShakeHeight = 10;

// A portrait dialog's speech box covers the upper left of the screen and its portrait the right.
constexpr Vec2 kBesideDialog{0.33f, 0.22f};  // of the visible size

// Focus moves share this tag, so a new one replaces the last without stopping the map's other
// actions.
constexpr int kFocusTag = 1;
constexpr const char* kFlightTimer = "flight";

}  // namespace

// Updates run only while there is a target; null ends the following.
void BVScene::focusAtTarget(VWObject* target) {
    cameraTarget_ = target;
    setUpdating(target != nullptr);
}

void BVScene::update(float) {
    if (!cameraTarget_) return;
    // Worked out anew in each frame, because both the target and the map's scale can change while
    // the camera follows.
    const Vec2 wanted = centredOn(cameraTarget_->position() + kChestHeight, map_->scale());
    const Vec2 next = map_->position() + (wanted - map_->position()) * kFollowShare;
    verifyAndSetMapPosition(next.x, next.y);
}

void BVScene::focusAtTile(float x, float y, bool animated) {
    Vec2 position = centredOn(utmath::calcPxPosCenter(x, y), map_->scale());
    // The end point is limited before the move starts, since the action itself knows nothing of
    // the map's bounds.
    verifyMapPosition(position);
    map_->stopActionsByTag(kFocusTag);
    if (animated) {
        map_->run(act::eased(ease::sineInOut, act::moveTo(kFocusSeconds, position)), kFocusTag);
    } else {
        map_->setPosition(position);
    }
}

void BVScene::focusAtBuilding(Vec2 tile, bool animated) {
    // Tile (10, 8) becomes (7, 5), so the building's middle is centred and not its front corner.
    focusAtTile(tile.x + kBuildingMiddle.x, tile.y + kBuildingMiddle.y, animated);
}

void BVScene::focusBesideDialog(VWObject& object) {
    const stage::Size screen = stage::visibleSize();
    const Vec2 spot{screen.width * kBesideDialog.x, screen.height * kBesideDialog.y};
    // Solves spot = position + centre * scale. On a 1000 by 500 screen the spot is (330, 110); an
    // object centred at (600, 400) at scale 1 needs the map at (-270, -290), before the limits
    // apply.
    Vec2 position = spot - object.getHitArea().centre() * map_->scale();
    verifyMapPosition(position);
    // The target has to go first, or update would pull the map back towards it in each frame of
    // the move.
    focusAtTarget(nullptr);
    map_->stopActionsByTag(kFocusTag);
    map_->run(act::eased(ease::sineInOut, act::moveTo(kFocusSeconds, position)), kFocusTag);
}

void BVScene::focusAtCenter(bool animated) {
    focusAtBuilding(firstLineTile(), animated);
}

bool BVScene::focusAtFirstCustomer() {
    if (customers_.empty()) return false;
    // The map is ordered by id, so this is the customer with the lowest id.
    focusAtTarget(customers_.begin()->second);
    return true;
}

void BVScene::focusAtTelephone() {
    focusAtTarget(map_->teleportBooth);
}

void BVScene::landAtCenter(float seconds) {
    const Vec2 tile = firstLineTile() + kBuildingMiddle;
    // Limited for scale 1, the scale at landing; verifyMapPosition would use the map's scale of
    // this moment.
    const Vec2 ground = withinBounds(centredOn(utmath::calcPxPosCenter(tile.x, tile.y), 1), 1);

    const float overview = wholeMapScale();
    map_->setScale(overview);
    map_->setPosition(centredOn(map_->getDragBounds().centre(), overview));
    flyTo(ground, 1, seconds, ease::In{2});

    setTouchEnabled(false);
    scheduleOnce("landAtCenter", seconds, [this] {
        setTouchEnabled(true);
        overlay_->setVisible(true);
    });
}

void BVScene::flyToWholeMap(float seconds) {
    focusAtTarget(nullptr);
    // Drops the end of a landing that is still under way, so that it does not bring back touches
    // and the overlay during this flight.
    unschedule("landAtCenter");
    const float overview = wholeMapScale();
    flyTo(withinBounds(centredOn(map_->getDragBounds().centre(), overview), overview), overview, seconds, ease::Out{2});
}

void BVScene::flyTo(Vec2 position, float scale, float seconds, const std::function<float(float)>& curve) {
    // Ends a focus move or an earlier flight, which would otherwise fight over the position and
    // scale.
    map_->stopAllActions();
    stage::Action* flight = act::parallel({act::moveTo(seconds, position), act::scaleTo(seconds, scale)});
    const auto announceZoom = [this] { setZoom(map_->scale()); };
    // The scale action changes the map without an event, so this timer passes the current scale
    // through setZoom while the flight lasts. The sequence announces the final scale once more
    // before it removes the timer.
    scheduleEvery(kFlightTimer, 0, announceZoom);
    map_->run(act::sequence({act::eased(ease::sineInOut, act::eased(curve, flight)), act::call(announceZoom),
                             act::call([this] { unschedule(kFlightTimer); })}));
}

void BVScene::setZoom(float scale) {
    // The scale is taken as given; neither kMinScale and kMaxScale nor the position's limits are
    // applied here.
    map_->setScale(scale);
    emit(N_SCENE_SCALED, scale);
}

void BVScene::verifyMapPosition(Vec2& position) const {
    position = withinBounds(position, map_->scale());
}

void BVScene::verifyAndSetMapPosition(float x, float y) {
    map_->setPosition(withinBounds({x, y}, map_->scale()));
}

Vec2 BVScene::centredOn(Vec2 point, float scale) {
    // A map point appears at position + point * scale. With a screen 1000 wide, point 800 needs x
    // = -300 at scale 1 and x = 100 at scale 0.5.
    return stage::visibleSize().centre() - point * scale;
}

// Not std::clamp: a map that is smaller than the screen has its limits the wrong way round.
Vec2 BVScene::withinBounds(Vec2 position, float scale) const {
    const stage::Size screen = stage::visibleSize();
    const stage::Rect& bounds = map_->getDragBounds();
    // For a screen 1000 wide and bounds from 0 to 3000 at scale 0.5, x stays between -500 and 0.
    // If the bounds end at 1000, the limits are 500 and 0, and the outer min makes 0 win. The
    // upper y limit also lets kRoomBelowMap, scaled, show under the map.
    return {std::min(std::max(position.x, screen.width - scale * bounds.maxX()), -scale * bounds.x),
            std::min(std::max(position.y, screen.height - scale * bounds.maxY()), scale * (kRoomBelowMap - bounds.y))};
}

float BVScene::wholeMapScale() const {
    const stage::Size screen = stage::visibleSize();
    const stage::Rect& bounds = map_->getDragBounds();
    // The larger ratio fills the screen on both axes, and the excess of the other axis stays out
    // of sight. A 1000 by 500 screen with bounds of 4000 by 4000 gives 0.25, not 0.125.
    return std::max(screen.width / bounds.width, screen.height / bounds.height);
}

Vec2 BVScene::firstLineTile() const {
    const std::vector<Vec2>& lines = map_->meta()->lines;
    return lines.empty() ? Vec2() : lines.front();
}

void BVScene::startShake() {
    run(act::forever(act::jumpBy(1, {}, kShakeHeight, 10)));
    run(act::forever(act::sequence({act::scaleTo(0.1f, 1.01f), act::scaleTo(0.1f, 1)})));
    shaking_ = true;
}

void BVScene::stopShake() {
    // This may catch the jump in mid-air or the scale between its two values, so both are put back
    // by hand. It also ends a shakeOnce that is still running.
    stopAllActions();
    setY(0);
    setScale(1);
    shaking_ = false;
}

void BVScene::shakeOnce() {
    run(act::jumpBy(0.2f, {}, kShakeHeight, 2));
}

void BVScene::guideSendCustomerToHospital() {
    for (const auto& [id, customer] : customers_) {
        // Only the first sick customer in id order is pointed out; without one, nothing happens.
        if (customer->customerVO->mood != CustomerMood::Sick) continue;
        focusAtTarget(customer);
        overlay_->showGuideSquareForSickCus(customer, "");
        return;
    }
}

void BVScene::guideMpgGameGate() {
    VWMPGNpc* gate = map_->boardGameGate;
    if (!gate) return;
    gate->setVisible(true);
    focusAtTarget(gate);
    overlay_->showGuideSquare(gate, tr("点我"));
}
