/*
 * Projects a tile's place on the map onto the screen in each update, and hides the mark while that
 * point is in view or sets it at the edge with its arrow turned that way. pointTo starts both the
 * updates and the countdown to removal. A tap doesn't move the camera itself but sends the tile
 * out as an event.
 */
#include "ui/UIExclamation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "BVResUtil.h"
#include "core/UTMath.h"
#include "core/events/SceneEvents.h"
#include "engine/actions/Actions.h"
#include "engine/events/Input.h"
#include "engine/render/Animation.h"
#include "engine/scene/Director.h"
#include "ui/Layout.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"
#include "world/BVTiledMap.h"

using namespace stage;

namespace {

constexpr float kRadius = 35.25f;
constexpr Rect kTapArea{-kRadius, -kRadius, 2 * kRadius, 2 * kRadius};
constexpr float kLifeSeconds = 5;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

// Where the line from the screen's centre leaves it, moved in far enough for the whole mark to show.
Vec2 edgePoint(Size screen, Vec2 direction) {
    const Vec2 centre = screen.centre();
    // Dividing by the larger ratio puts the point on the nearer border. On 800 x 600 a direction
    // of (800, 300) has ratios 2 and 1, shrinks to (400, 150) and meets the edge at (800, 450);
    // the clamp then makes x 764.75. The direction must not be zero, which holds because update
    // calls this only for a target off the screen.
    const Vec2 edge = centre + direction / std::max(std::abs(direction.x) / centre.x, std::abs(direction.y) / centre.y);
    return {std::clamp(edge.x, kRadius, screen.width - kRadius), std::clamp(edge.y, kRadius, screen.height - kRadius)};
}

}  // namespace

bool UIExclamation::init() {
    Sprite* mark = ui::addSprite(this, {.frame = "exclamation_11"});
    mark->run(act::forever(act::animate(BVResUtil::getAnimation("exclamation_%02d", 0.1f, 11))));
    arrowHolder_ = ui::addGroup(this);
    ui::addSprite(arrowHolder_, {.frame = "exclamation_arrow", .at = {0, -18.5}});
    setScale(1.5f);
    // Until the first update has found its place.
    setVisible(false);
    listenToTouch(this, {.began = [this](Touch& touch) { return onTouchBegan(touch); }, .swallows = true});
    return true;
}

void UIExclamation::pointTo(Vec2 tile) {
    tile_ = tile;
    mapPoint_ = utmath::calcPxPosCenter(tile.x, tile.y);
    setUpdating(true);
    scheduleOnce("remove", kLifeSeconds, [this] { UIMain::getInstance()->removeExclamation(this); });
}

void UIExclamation::update(float) {
    const Size screen = visibleSize();
    const Node* map = BVScene::getInstance()->map();
    // Position and scale are read anew each time, so the mark keeps up as the map is moved or
    // zoomed.
    const Vec2 target = map->position() + mapPoint_ * map->scale();
    setVisible(!Rect({}, screen).contains(target));
    if (!isVisible()) return;

    // Serves for both place and turn. A target due right has angle 0, so the arrow is set to -90.
    const Vec2 direction = target - screen.centre();
    setPosition(edgePoint(screen, direction));
    // Unturned, the arrow points down.
    arrowHolder_->setRotation(-std::atan2(direction.y, direction.x) * kDegreesPerRadian - 90);
}

bool UIExclamation::onTouchBegan(const Touch& touch) {
    // A hidden mark lets the touch pass. The area is in the node's own space, so the scale set in
    // init enlarges it too.
    if (!isVisible() || !kTapArea.contains(toLocal(touch.position))) return false;
    emit(N_CLICK_EXCLAMATION, tile_);
    return true;
}
