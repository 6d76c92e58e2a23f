/*
 * Runs two timer-driven cycles on one booth. An arrival is a chain in which each step changes the
 * body's picture and schedules the next one a second later, ending back at the idle picture. The
 * light fades in and out every ten seconds on timers of its own, and an arrival just hides it. The
 * head clock is rewritten whenever the refresh event comes in.
 */
#include "world/VWTeleportBooth.h"

#include <algorithm>

#include "BVResUtil.h"
#include "core/DurationText.h"
#include "core/Lifetime.h"
#include "core/events/CustomerEvents.h"
#include "engine/base/Format.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "world/FixtureSprites.h"
#include "world/VWSpriteNum.h"

using namespace stage;

namespace {

constexpr const char* kIdleFrame = "telephonebooth_idle";
constexpr const char* kArriveKey = "teleportArrive";
constexpr const char* kOpenKey = "teleportOpen";
constexpr const char* kReadyKey = "teleportReady";
constexpr float kArrivalStepSeconds = 1;

constexpr float kBreathPeriod = 10;
constexpr float kBreathStep = 25.5f;
// Ten intervals of 0.2 seconds last 2 seconds, which is the delay before the fading out begins.
constexpr Timing kBreatheIn{.interval = 0.2f, .repeat = 10};
constexpr Timing kBreatheOut{.interval = 0.2f, .repeat = 10, .delay = 2};

constexpr int kLongestWait = 999999;

}  // namespace

bool VWTeleportBooth::init(Vec2 tile) {
    initFromTilePos(tile, 3, 3);
    body_ = addStanding(kIdleFrame);
    breathLight_ = addStanding("telephonebooth_breathlight");
    breathLight_->setOpacity(0);
    // Needs body_, whose height places the clock on the roof.
    addHeadClock();
    startBreathing();
    return true;
}

void VWTeleportBooth::addHeadClock() {
    const float roof = body_->size().height;
    addStanding(BVResUtil::getTeleHeadFirstFrameName(), BVResUtil::getTeleHeadAnim(), {2, roof - 22});
    headClock_ = make_auto<VWSpriteNum>("tele_head_num_%s", Vec2(10, -5.1));
    headClock_->setPosition({-7, roof + 15});
    headClock_->setScale(0.8f);
    headClock_->setText("00:00");
    addChild(headClock_);
    listeners_.on(N_PANEL_UPDATE_REFRESH_TIME, this, &VWTeleportBooth::refreshHeadClock);
}

void VWTeleportBooth::refreshHeadClock() {
    BVGameModel* model = BVGameModel::getInstance();
    // The shortest wait wins: 90 and 40 seconds show 40. Without a slot, this start value is what
    // gets shown.
    int seconds = kLongestWait;
    for (int slot = 0; slot < model->getBrainwashingSlotCount(); ++slot) {
        seconds = std::min(seconds, model->getBrainwashingLeftTimeByIndex(slot));
    }
    // There is no picture of a minus sign.
    seconds = std::max(seconds, 0);
    headClock_->setText(minutesText(seconds));
}

void VWTeleportBooth::teleportBegin() {
    // A second call in mid-arrival would otherwise leave an old step pending, which would change
    // the picture too early.
    for (const char* key : {kArriveKey, kOpenKey, kReadyKey}) unschedule(key);
    play(body_, looping(BVResUtil::getTeleportAnim()));
    scheduleOnce(kArriveKey, kArrivalStepSeconds, [this] { teleportArrive(); });
    breathStop();
}

void VWTeleportBooth::teleportArrive() {
    stopPlaying(body_);
    body_->setFrame("telephonebooth_arrival");
    scheduleOnce(kOpenKey, kArrivalStepSeconds, [this] { teleportOpen(); });
}

void VWTeleportBooth::teleportOpen() {
    body_->setFrame("telephonebooth_opened");
    scheduleOnce(kReadyKey, kArrivalStepSeconds, [this] { teleportReady(); });
}

void VWTeleportBooth::teleportReady() {
    body_->setFrame(kIdleFrame);
    breathRecovery();
}

void VWTeleportBooth::startBreathing() {
    scheduleEvery("telebreathing", kBreathPeriod, [this] { teleportBreath(); });
}

void VWTeleportBooth::teleportBreath() {
    scheduler().schedule(this, "telebreathingon", kBreatheIn, [this] { changeBreathLevel(kBreathStep); });
    scheduler().schedule(this, "telebreathingoff", kBreatheOut, [this] { changeBreathLevel(-kBreathStep); });
}

void VWTeleportBooth::changeBreathLevel(float step) {
    // Kept as a float, since adding whole numbers would lose the halves: two steps make 51, not
    // 50.
    breathLevel_ += step;
    breathLight_->setOpacity(static_cast<int>(breathLevel_));
}

void VWTeleportBooth::breathStop() {
    // Hides without touching the opacity, so the timers keep their level while an arrival runs.
    breathLight_->setVisible(false);
}

void VWTeleportBooth::breathRecovery() {
    breathLight_->setVisible(true);
}
