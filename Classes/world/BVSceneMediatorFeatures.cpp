// The world's side of missions, the TV man, turbo, staff and decorations, and of leaving the game.
#include "BVResUtil.h"
#include "core/Bridge.h"
#include "core/events/AccountEvents.h"
#include "core/events/FeatureEvents.h"
#include "core/events/HudEvents.h"
#include "core/events/RestaurantEvents.h"
#include "core/events/SceneEvents.h"
#include "engine/scene/Scheduler.h"
#include "features/FeatureSupport.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UIDecorationLi.h"
#include "ui/UIMain.h"
#include "ui/UITop.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/BVTiledMap.h"
#include "world/SceneEffectWrapper.h"
#include "world/UISyncScene.h"
#include "world/VWMissionNpc.h"
#include "world/VWTVManNpc.h"

namespace {

// Applies the events of missions, the TV man, turbo, staff and decorations to the scene. Most
// handlers stand alone and share no state, and those that need a character from the map do nothing
// while it is absent. Turbo is the exception: one flag switches the effect, overlay, timer speed,
// music and shake together, and it uses the same shake handlers as the shake events.
constexpr float kTurboTimeScale = 2.5f;
constexpr float kTilesBehindMark = 2;

}  // namespace

void BVSceneMediator::listenToFeatures() {
    listeners_.on(N_MODEL_MISSION_COMPLETE, this, &BVSceneMediator::onMissionComplete);
    listeners_.on(N_MODEL_MISSION_NEW, this, &BVSceneMediator::onMissionNew);
    listeners_.on(N_TVMAN_REWARD, this, &BVSceneMediator::onTvManReward);
    listeners_.on(N_TVMAN_RUN, this, &BVSceneMediator::onTvManRun);
    listeners_.on(N_SHAKE_START, this, &BVSceneMediator::onShakeStart);
    listeners_.on(N_SHAKE_STOP, this, &BVSceneMediator::onShakeStop);
    listeners_.on(N_SHAKE_ONCE, this, &BVSceneMediator::onShakeOnce);
    listeners_.on(N_TURBO_ACTIVE, this, &BVSceneMediator::onTurboActive);
    listeners_.on(N_TURBO_DEACTIVE, this, &BVSceneMediator::onTurboDeactive);
    listeners_.on(N_BUFF_NPC_ACTIVE, this, &BVSceneMediator::onAddBuffNpcAndFocus);
    listeners_.on(N_CLICK_EXCLAMATION, this, &BVSceneMediator::onClickExclamation);
    listeners_.on(N_EXIT_GAME, this, &BVSceneMediator::onExitGame);
    listeners_.on(N_CLICK_APPLY_TO_ALL_DEC, this, &BVSceneMediator::onApplyAllToDecoration);
}

void BVSceneMediator::onMissionComplete(int renqi) {
    // setRenqi takes the new total, not the gain: with 300 held and 20 earned, 320 is passed.
    model_->setRenqi(model_->renqi + renqi);
    showLocalGift(UIGiftPanel::GiftType::Renqi, renqi);
}

void BVSceneMediator::onMissionNew() {
    VWMissionNpc* giver = scene_->map()->missionNpc;
    if (giver && model_->mission.active) giver->highLight();
}

void BVSceneMediator::onTvManReward(int amount) {
    if (const VWTVManNpc* tvMan = scene_->map()->tvMan) {
        scene_->overlay()->drop(DROP_RENQI, amount, tvMan->x(), tvMan->y(), 0, false);
    }
}

void BVSceneMediator::onTvManRun() {
    if (VWTVManNpc* tvMan = scene_->map()->tvMan) tvMan->beginRun();
}

void BVSceneMediator::onShakeStart() {
    // Turbo and the shake events both come through here, so a second start during a shake is
    // ignored.
    if (!scene_->isShaking()) scene_->startShake();
}

void BVSceneMediator::onShakeStop() {
    if (scene_->isShaking()) scene_->stopShake();
}

void BVSceneMediator::onShakeOnce() {
    // A single shake is swallowed by one that is already running.
    if (!scene_->isShaking()) scene_->shakeOnce();
}

void BVSceneMediator::showTurbo(bool active) {
    scene_->effectWrapper()->setEnabled(active);
    // Leaving turbo brings the overlay back only outside edit mode, which keeps it hidden too.
    scene_->overlay()->setVisible(!active && !scene_->isInEditMode());
    // Timers of the shared scheduler run faster as well: at 2.5 a wait of 15 seconds is over after
    // 6.
    stage::scheduler().setTimeScale(active ? kTurboTimeScale : 1);
    BVResUtil::playBgm(active ? "turbo.mp3" : "bgm.mp3");
    active ? onShakeStart() : onShakeStop();
}

void BVSceneMediator::onAddBuffNpcAndFocus(const std::string& role) {
    const auto& places = scene_->map()->meta()->rolePoints;
    // A role without a point on the map is ignored, which also keeps the at() below from throwing.
    if (!places.contains(role)) return;
    scene_->addBuffNpc(role, model_->doesOwnNpc(role));
    scene_->focusAtTile(places.at(role).x, places.at(role).y, true);
    if (role == "accountant") UIMain::getInstance()->topBar()->onNpcActive();
}

void BVSceneMediator::onClickExclamation(stage::Vec2 tile) {
    scene_->focusAtTarget(nullptr);
    // The view aims a little before the mark, not at it: a mark on tile (10, 8) focuses (8, 6).
    scene_->focusAtTile(tile.x - kTilesBehindMark, tile.y - kTilesBehindMark, true);
}

void BVSceneMediator::onExitGame() {
    // Leaving the game first does the same work as going to the background, and only then hands
    // over to the platform.
    onBackground();
    Bridge::onExitGame();
}

void BVSceneMediator::onApplyAllToDecoration(UIDecorationLi* row) {
    scene_->replaceAllTypeDec(row->getMutantId(), row->getResId());
}
