// The scene's layers, and what is done to the restaurant as a whole: hiding, raising and shrinking it.
#include "world/BVScene.h"

#include "BVResUtil.h"
#include "boardgame/BVMPGLoading.h"
#include "core/Lifetime.h"
#include "core/ThinkingDataBridge.h"
#include "core/events/RestaurantEvents.h"
#include "core/events/SceneEvents.h"
#include "engine/scene/Director.h"
#include "engine/tilemap/TileMap.h"
#include "model/BVGameModel.h"
#include "ui/Backdrop.h"
#include "world/BVTiledMap.h"
#include "world/BVTiledOrderLayer.h"
#include "world/SceneEffectWrapper.h"
#include "world/UISyncScene.h"

namespace {

constexpr int kBackdropDepth = -3;
constexpr int kOverlayDepth = 2;
constexpr float kLandingSeconds = 5.5f;
constexpr float kShrinkSeconds = 2;
// Slightly longer than kShrinkSeconds, so the callback comes after the 2 s flight to the whole
// map.
constexpr float kRebuildDelay = 2.05f;

}  // namespace

// A call made while the scene is still being built gets that unfinished instance instead of
// starting a second one.
BVScene* BVScene::getInstance() {
    static BVScene* instance = nullptr;
    if (!instance) {
        // Stored first: the overlay asks for the scene.
        instance = new BVScene;
        instance->engineScene_ = stage::make<stage::Scene>();
        instance->engineScene_->addChild(instance);
        instance->init();
        // Has to wait for init, which sets overlay_ and hangs it on the map.
        instance->overlay_->delayInit();
    }
    return instance;
}

void BVScene::init() {
    auto* content = stage::make<stage::Node>();
    effectWrapper_ = SceneEffectWrapper::create();
    // Map and backdrop share this one node, so the wrapper holds both. The overlay hangs from the
    // map and therefore moves with it.
    effectWrapper_->setContent(content);
    addChild(effectWrapper_);

    map_ = BVTiledMap::create();
    content->addChild(map_);
    overlay_ = UISyncScene::getInstance();
    map_->addChild(overlay_, kOverlayDepth);
    content->addChild(makeDriftingBackdrop(), kBackdropDepth);

    listenToTouches();
    listenToDrags();
    listeners_.on(SAUCE_BUILD_LEFT_TIME_UPDATE, this, &BVScene::updateSauceLeftTime);
    listeners_.on(N_UI_STATISTIC_CLICK_BOOTH, this, &BVScene::showBooth);

    checkIfCustomerZombied();
    startCheckMedicalCartNeedWork();
    startRecruitCustomerChecker();
}

void BVScene::setRestaurantVisible(bool visible) {
    // With no tile map loaded, the overlay alone changes.
    if (stage::TileMap* tiles = map_->tmxMap()) tiles->setVisible(visible);
    overlay_->setVisible(visible);
}

void BVScene::raiseRestaurant() {
    // Without an order layer nothing rises, and neither the started nor the finished event goes
    // out.
    if (!map_->orderLayer()) return;
    emit(N_SCENE_RAISE_STARTED);
    map_->tmxMap()->setVisible(true);
    BVResUtil::raiseIn(map_->orderLayer());

    // A raise that starts before the last one has finished finds the earlier floor still there and
    // removes it, so that risingFloor_ tracks a single node.
    if (risingFloor_) risingFloor_->removeFromParent();
    // The floor rises as a node of its own; finishRaise later removes it and shows the map's own
    // layer in its place.
    risingFloor_ = map_->loadFromTmxLayer(BVTiledMap::kRisingFloor);
    BVResUtil::raiseIn(risingFloor_, [this](stage::Node*) {
        focusAtTarget(nullptr);
        finishRaise();
    });
    landAtCenter(kLandingSeconds);
}

void BVScene::finishRaise() {
    // A null field means that the raise is already finished, so a second call does nothing and the
    // event is not sent twice.
    if (!risingFloor_) return;
    // The field is cleared before the node is removed, so it does not go on pointing at a removed
    // floor.
    std::exchange(risingFloor_, nullptr)->removeFromParent();
    map_->tmxMap()->layer(BVTiledMap::kRisingFloor)->setVisible(true);
    emit(N_SCENE_RAISE_FINISHED);
}

void BVScene::shrinkAndRaiseRestaurant(std::function<void()> whenShrunk) {
    if (map_->orderLayer()) {
        BVResUtil::shrinkOut(map_->loadFromTmxLayer(BVTiledMap::kRisingFloor));
        BVResUtil::shrinkOut(map_->orderLayer());
        flyToWholeMap(kShrinkSeconds);
    }
    // This method does not undo either setting; setRestaurantVisible(true) brings the overlay
    // back.
    overlay_->setVisible(false);
    setTouchEnabled(false);
    // Scheduled even when there was no order layer to shrink, so the caller's next step does not
    // depend on a restaurant being there.
    scheduleOnce("callback", kRebuildDelay, std::move(whenShrunk));
}

void BVScene::retextureFloor(const std::string& fileName) {
    map_->setTextureWithResSetFileName(fileName);
}

void BVScene::loadMiniGame(int skip, int entryValue, int level) {
    // Any value but 0 opens nothing and logs nothing.
    if (skip != 0) return;
    const BVGameModel* model = BVGameModel::getInstance();
    stage::director().pushScene(
        make_auto<BVMPGLoading>(level, entryValue, model->getCustomerNum(), model->getCustomerCapacity()));
    ThinkingDataBridge::logUserEvent("enter_mpg_game", {{"level", level}});
}
