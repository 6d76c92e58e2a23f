/*
 * Two timers share the work: one stamps a copy of each listed person's current frame into the
 * requested parent, the other dims the copies and takes them away. The list of people and the list
 * of copies are independent, so copies already made fade out normally after their person is
 * removed from the list. The first getInstance() starts both timers. After clean(),
 * startScheduler() must run again before addShadowsTo() accepts anybody.
 */
#include "world/UTShadowManager.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/Scheduler.h"
#include "world/VWPeople.h"

using namespace stage;

namespace {

constexpr float kSecondsBetweenShadows = 0.15f;
constexpr float kSecondsBetweenFades = 0.05f;
// The counter doubles as the opacity. It runs 204, 184 and so on to 64 and 44; the next tick finds
// it no longer above 60 and removes the copy. That makes nine ticks, about 0.45 seconds.
constexpr int kFirstCounter = 204;
constexpr int kLastCounter = 60;
constexpr int kFadeStep = 20;
// Keeps the trail behind the walker: ten tiles' worth of depth along x.
constexpr int kDepthShift = 100;
constexpr float kLift = 0.05f;

}  // namespace

UTShadowManager* UTShadowManager::getInstance() {
    static UTShadowManager* const instance = [] {
        auto* manager = new UTShadowManager;
        manager->startScheduler();
        return manager;
    }();
    return instance;
}

void UTShadowManager::startScheduler() {
    if (std::exchange(started_, true)) return;
    scheduler().every(this, "SHAODW_CREATER", kSecondsBetweenShadows, [this] { updateShadow(); });
    scheduler().every(this, "SHAODW_COLLECTER", kSecondsBetweenFades, [this] { updateShadowCounter(); });
}

void UTShadowManager::clean() {
    scheduler().cancelAll(this);
    started_ = false;
    requests_.clear();
    for (const Shadow& shadow : shadows_) shadow.sprite->removeFromParent();
    shadows_.clear();
}

void UTShadowManager::addShadowsTo(VWPeople* person, Node* parent) {
    if (started_ && !isShadowed(person)) requests_.push_back({person, parent});
}

void UTShadowManager::removeShadowsFrom(const VWPeople* person) {
    std::erase_if(requests_, [person](const Request& request) { return request.person == person; });
}

bool UTShadowManager::isShadowed(const VWPeople* person) const {
    return std::ranges::any_of(requests_, [person](const Request& request) { return request.person == person; });
}

Sprite* UTShadowManager::createShadow(const VWPeople* person) {
    SpriteFrame* frame = SpriteFrame::find(person->getCurrentFrameName());
    if (!frame) return nullptr;
    Sprite* shadow = Sprite::fromFrame(frame);
    shadow->setAnchor(person->anchor());
    shadow->setFlippedX(person->isMirrored());
    shadow->setZOrder(person->zOrder() + (person->isMirrored() ? -kDepthShift : kDepthShift));
    // Shifts the copy left by half its width and up by a twentieth of its height: a frame of 80 by
    // 100 moves by (-40, 5).
    shadow->setPosition(person->position() + Vec2(-shadow->size().width / 2, shadow->size().height * kLift));
    return shadow;
}

void UTShadowManager::updateShadow() {
    // Both references are weak. People who are gone or off the scene are struck off first, so the
    // loop below can use the pointers unchecked.
    std::erase_if(requests_, [](const Request& request) {
        return !request.person || !request.person->parent() || !request.parent;
    });
    for (const Request& request : requests_) {
        if (Sprite* shadow = createShadow(request.person)) {
            request.parent->addChild(shadow);
            shadows_.push_back({kFirstCounter, shadow});
        }
    }
}

void UTShadowManager::updateShadowCounter() {
    for (Shadow& shadow : shadows_) {
        if (shadow.counter > kLastCounter) {
            shadow.counter -= kFadeStep;
            shadow.sprite->setOpacity(shadow.counter);
        } else {
            shadow.sprite->removeFromParent();
        }
    }
    // The loop above merely detaches finished copies; erasing them afterwards keeps its iteration
    // valid.
    std::erase_if(shadows_, [](const Shadow& shadow) { return !shadow.sprite->parent(); });
}
