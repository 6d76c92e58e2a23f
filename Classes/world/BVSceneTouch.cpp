// Tells the player's pans, pinches, long presses and taps apart.
#include <algorithm>
#include <cmath>

#include "BVResUtil.h"
#include "core/BVTimer.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"
#include "world/BVTiledMap.h"

using stage::Touch;
using stage::Vec2;

namespace {

constexpr float kSlack = 5;
constexpr float kLongPressSeconds = 1;
constexpr const char* kLongPressTimer = "longTime";
constexpr int kBeforeEveryNode = -1;

bool exceedsSlack(Vec2 offset) {
    return std::abs(offset.x) > kSlack || std::abs(offset.y) > kSlack;
}

bool playTouchSound(Touch&) {
    BVResUtil::playSfx("touch.mp3");
    return false;
}

}  // namespace

void BVScene::listenToTouches() {
    const auto ended = std::bind_front(&BVScene::onTouchesEnded, this);
    touchListener_ = stage::listenToMultiTouch(this, {.began = std::bind_front(&BVScene::onTouchesBegan, this),
                                                      .moved = std::bind_front(&BVScene::onTouchesMoved, this),
                                                      .ended = ended,
                                                      .cancelled = ended});
    stage::listenToTouchAtPriority(kBeforeEveryNode, {.began = playTouchSound});
}

void BVScene::setTouchEnabled(bool enabled) {
    touchListener_->setEnabled(enabled);
    if (!enabled) forgetFingers();
}

void BVScene::onExit() {
    forgetFingers();
    onDragListenerTouchCanceled();
}

// For fingers whose lifting will go unheard: they would turn every later tap into a pinch.
void BVScene::forgetFingers() {
    clearTimerList();
    gesture_ = {};
}

// A panel or dialog may also open in the middle of a gesture, from the tutorial, a task or a reply of the server.
bool BVScene::isCoveredByHud() {
    const UIMain* hud = UIMain::getInstance();
    return hud->isDialogShowing() || hud->isPopUpPanelShowing();
}

void BVScene::onTouchesBegan(const Touches& touches) {
    UIMain* hud = UIMain::getInstance();
    if (hud->isDialogShowing()) return;
    if (hud->isPopUpPanelShowing()) return clearSlotHighlight();

    if (gesture_.fingers.empty()) {
        gesture_ = {};
        focusAtTarget(nullptr);
    }
    for (Touch* touch : touches) gesture_.fingers[touch->id] = {touch};

    if (gesture_.fingers.size() == 1) {
        startLongPressTimer(touches.front()->id);
        scrollBegin();
    } else {
        zoomBegin(fingerPosition(0), fingerPosition(1));
    }
}

void BVScene::onTouchesMoved(const Touches& touches) {
    if (isCoveredByHud()) return forgetFingers();
    bool anyMoved = false;
    for (const Touch* touch : touches) {
        const auto finger = gesture_.fingers.find(touch->id);
        if (finger == gesture_.fingers.end()) continue;
        finger->second.moved |= exceedsSlack(touch->delta());
        anyMoved |= touch->delta() != Vec2();
    }
    if (!anyMoved || drag_.machine) return;

    if (gesture_.fingers.size() >= 2) {
        zoomMove(fingerPosition(0), fingerPosition(1));
    } else {
        scrollMove(toLocal(fingerPosition(0)));
    }
}

void BVScene::onTouchesEnded(const Touches& touches) {
    clearTimerList();
    if (isCoveredByHud()) return forgetFingers();
    const bool mayTap = gesture_.fingers.size() == 1 && !gesture_.panning && !gesture_.zoomed;
    for (const Touch* touch : touches) {
        const auto finger = gesture_.fingers.extract(touch->id);
        if (mayTap && finger && !finger.mapped().longPressed) onClick(map_->toLocal(touch->position));
    }
    // A pinch that loses a finger goes on as a pan, without a jump.
    if (gesture_.fingers.size() == 1) scrollBegin();
}

Vec2 BVScene::fingerPosition(int index) const {
    return std::next(gesture_.fingers.begin(), index)->second.touch->position;
}

void BVScene::scrollBegin() {
    gesture_.panStart = toLocal(fingerPosition(0));
    gesture_.panStartMap = map_->position();
}

void BVScene::scrollMove(Vec2 point) {
    const Vec2 offset = point - gesture_.panStart;
    gesture_.panning |= exceedsSlack(offset);
    if (gesture_.panning) verifyAndSetMapPosition(gesture_.panStartMap.x + offset.x, gesture_.panStartMap.y + offset.y);
}

void BVScene::zoomBegin(Vec2 first, Vec2 second) {
    gesture_.zoomAnchor = map_->toLocal(stage::visibleSize().centre());
    gesture_.zoomStartDistance = (first - second).length();
    gesture_.zoomStartScale = map_->scale();
}

void BVScene::zoomMove(Vec2 first, Vec2 second) {
    gesture_.zoomed = true;
    if (gesture_.zoomStartDistance == 0) return zoomBegin(first, second);

    const float spread = (first - second).length() / gesture_.zoomStartDistance;
    const float scale = std::clamp(gesture_.zoomStartScale * spread, kMinScale, kMaxScale);
    map_->setPosition(withinBounds(centredOn(gesture_.zoomAnchor, scale), scale));
    setZoom(scale);
}

void BVScene::startLongPressTimer(int touchId) {
    longPressTimers_.push_back(BVTimer::after(kLongPressSeconds, kLongPressTimer, [this, touchId] {
        clearTimerList();
        const auto finger = gesture_.fingers.find(touchId);
        if (finger == gesture_.fingers.end() || finger->second.moved || gesture_.panning || gesture_.zoomed) return;
        finger->second.longPressed = true;
        onLongPress(map_->toLocal(finger->second.touch->position));
    }));
}

void BVScene::clearTimerList() {
    for (const long id : std::exchange(longPressTimers_, {})) BVTimer::getInstance()->stop(id, kLongPressTimer);
}

void BVScene::onLongPress(Vec2 point) {
    if (lineMachineAt(point)) enterEditMode();
}
