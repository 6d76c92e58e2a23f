/*
 * Draws a looping stomach under two translucent echoes that swell in turn, and judges each touch
 * by where it ends. A shake swells the whole node and adds a splash to its parent, so the node
 * must be in the scene before onShake is called.
 */
#include "panels/restaurant/UIStomach.h"

#include <algorithm>
#include <cmath>

#include "BVResUtil.h"
#include "core/Events.h"
#include "core/events/HudEvents.h"
#include "engine/actions/Actions.h"
#include "engine/events/Input.h"
#include "engine/render/Animation.h"
#include "engine/render/Particles.h"
#include "engine/scene/Director.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr float kBeat = 3.f / 31;
constexpr int kEchoOpacity = 128;
constexpr float kSwellPerShake = 0.2f;
constexpr float kLargestSwell = 2;

Sprite* addOrgan(Node* parent) {
    Sprite* organ = ui::addSprite(parent, {.frame = "stomach_00"});
    organ->run(act::forever(act::animate(BVResUtil::getStomachAnim())));
    return organ;
}

void addEcho(Node* parent, float restBefore, float restAfter) {
    Sprite* echo = addOrgan(parent);
    echo->setOpacity(kEchoOpacity);
    // Both echoes have a cycle of three beats, two shrinking and one resting, so they stay one
    // beat apart however long they loop.
    echo->run(act::forever(act::sequence(
        {act::delay(restBefore), act::scaleTo(0, 1.1f), act::scaleTo(2 * kBeat, 1), act::delay(restAfter)})));
}

}  // namespace

bool UIStomach::init() {
    addOrgan(this);
    addEcho(this, 0, kBeat);
    addEcho(this, kBeat, 0);
    listenToTouch(this, {.began = [](Touch&) { return true; },
                         .ended = [this](Touch& touch) { onTouchEnded(touch.position); },
                         .swallows = true});
    return true;
}

void UIStomach::onTouchEnded(Vec2 position) {
    const float width = visibleSize().width;
    // On a screen 1000 wide, touches between 250 and 750 shake.
    if (std::abs(position.x - width / 2) < width / 4) return onShake();
    removeFromParent();
}

void UIStomach::onShake() {
    // Stops the last shake's return to normal size, so that quick shakes build up: one that comes
    // at 1.1 swells to 1.3, up to the limit of 2.
    stopAllActions();
    setScale(std::min(scale() + kSwellPerShake, kLargestSwell));
    run(act::eased(ease::backOut, act::scaleTo(1, 1)));

    Particles* splash = Particles::fromFile("particle_stomach.plist");
    // The position from the particle file serves as an offset from the stomach, since the splash
    // is a sibling and not a child.
    splash->setPosition(position() + splash->position());
    splash->setScale(scale());
    parent()->addChild(splash);

    emit(N_SHAKE_ONCE);
    BVResUtil::playSfx("stomach-bump.mp3");
    if (callback_) callback_();
}
