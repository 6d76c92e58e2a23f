/*
 * Brings the game up in two stages. onLaunched starts the services and the engine and puts up the
 * loading screen; the restaurant follows when N_GOTO_GAME arrives and gotoGame schedules
 * buildGame. Until then BVSceneMediator::instance may be null, which the background and foreground
 * handlers allow for.
 */
#include "core/BVApplication.h"

#include <memory>

#include "core/AdManager.h"
#include "core/Analytics.h"
#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "core/ThinkingDataBridge.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "features/BVTimeModel.h"
#include "model/UTSaveGame.h"
#include "ui/UILayerMediator.h"
#include "ui/UILoading.h"
#include "ui/UIMain.h"
#include "ui/UIMessageOverlay.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"

namespace {

constexpr stage::Size kDesignSize{1136, 640};
constexpr double kFrameInterval = 1.0 / 60;
constexpr float kBuildDelay = 0.1f;

std::unique_ptr<BVApplication> application;

void startServices(std::int64_t launchTime) {
    Analytics::Init();
    AdManager::Init();
    ThinkingDataBridge::initThinkingData();
    ThinkingDataBridge::setUserPorpertyOnce("first_open", std::to_string(launchTime));
    ThinkingDataBridge::setUserPorperty("version_name", Bridge::getVersionCode());
}

void setUpEngine(std::int64_t launchTime) {
    stage::Director& director = stage::director();
    // A view that is already open is kept, and only the settings below are applied to it again.
    if (!director.hasView()) director.openView("Mossgate", kDesignSize);
    director.setDesignSize(kDesignSize);
    director.setFrameInterval(kFrameInterval);
    stage::seedRandom(launchTime);
    stage::files::addSearchPath("res");
}

// The order matters: each mediator is given an object that already exists, and recovery runs once
// the HUD hangs in the world. The scene is replaced last, so the loading screen gives way to a
// finished restaurant.
void buildGame() {
    BVScene* world = BVScene::getInstance();
    BVSceneMediator* mediator = BVSceneMediator::create(world);
    UIMain* hud = UIMain::getInstance();
    UILayerMediator::create(hud);
    world->addChild(hud);
    mediator->recovery();
    stage::director().replaceScene(world->engineScene());
}

}  // namespace

BVApplication& BVApplication::create() {
    // Destroys the earlier application before the next is constructed; assignment alone would have
    // both alive for a moment.
    application.reset();
    application = std::make_unique<BVApplication>();
    return *application;
}

stage::SurfaceFormat BVApplication::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool BVApplication::onLaunched() {
    const std::int64_t launchTime = stage::unixTime();
    startServices(launchTime);
    setUpEngine(launchTime);
    UIMessageOverlay::install();
    UTLanguage::reload();
    Bridge::onLaunch();
    stage::director().replaceScene(make_auto<UILoading>());
    stage::subscribe(N_GOTO_GAME, [this] { gotoGame(); }).keepForever();
    return true;
}

void BVApplication::gotoGame() {
    // Puts the building off by 0.1 s, about six frames at 1/60 s each, so that it does not run
    // inside the delivery of N_GOTO_GAME.
    stage::scheduler().once(this, "gotoGame", kBuildDelay, buildGame);
}

// The logs are settled last, so that anything the earlier steps write comes before it.
void BVApplication::onBackground() {
    stage::director().stopAnimation();
    // Null while the player is still on the loading screen or the cover.
    if (BVSceneMediator::instance) BVSceneMediator::instance->onBackground();
    stage::audio::pauseMusic();
    Bridge::onBackground();
    AdManager::onBackground();
    BVTimeModel::getInstance()->setDirtyUpdate();
    // The game may be killed in the background without a word, and a power cut costs most there.
    UTSaveGame::settleLogs();
}

void BVApplication::onForeground() {
    stage::director().startAnimation();
    if (BVSceneMediator::instance) BVSceneMediator::instance->onForeground();
    // A video that is still playing gives the music back itself.
    if (!Bridge::isAdPlaying()) stage::audio::resumeMusic();
    Bridge::onForeground();
    AdManager::onForeground();
}
