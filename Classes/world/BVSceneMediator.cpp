// The mediator's start, and game time with its two spawners.
#include "world/BVSceneMediator.h"

#include "BVResUtil.h"
#include "core/Bridge.h"
#include "core/UTLanguage.h"
#include "core/events/RestaurantEvents.h"
#include "engine/base/Random.h"
#include "engine/scene/Scheduler.h"
#include "features/BVChanceAdBoostModel.h"
#include "features/BVTaskModel.h"
#include "model/BVGameModel.h"
#include "net/BVNetworkService.h"
#include "world/BVScene.h"
#include "world/BVTiledMap.h"

namespace {

constexpr const char* kCustomerSpawner = "CUSTOMER_SPAWN_SCHEDULER";
constexpr const char* kVehicleSpawner = "VEHICLE_SPAWN_SCHEDULER";
constexpr float kCustomerInterval = 0.2f;
constexpr float kVehicleInterval = 4;
constexpr float kRealNameRecheckDelay = 120;

}  // namespace

BVSceneMediator* BVSceneMediator::create(BVScene* scene) {
    auto* mediator = new BVSceneMediator(scene);
    mediator->init();
    // The instance is set only once init has returned, so nothing that init calls can find this
    // mediator through it.
    return instance = mediator;
}

BVSceneMediator::BVSceneMediator(BVScene* scene) : scene_(scene), model_(BVGameModel::getInstance()) {}

void BVSceneMediator::init() {
    // The model is filled before the listeners below are added, so they do not hear events sent
    // during loading.
    loadModel();
    startUpdateNpcDialog();
    startFeatures();
    BVResUtil::initSoundSettings();
    BVResUtil::playBgm("bgm.mp3");

    // The model has subscribed already, so it hears every event first.
    listenToGuidedTaps();
    listenToCustomers();
    listenToBuilding();
    listenToFeatures();
    listeners_.on(N_MODEL_LEVEL_CHANGED, this, &BVSceneMediator::shrinkAndRaiseRestaurant);

    startBoostServiceChecker();
    model_->checkIfHasReward();
    startRunningGlobalShaderScheduler();
    lineSpeedUpStatusInit();
    checkRealName();
    model_->logUserProperties();
    repeatRealNameCheck();
    BVNetworkService::getInstance()->StartSendHeartBeat();
}

// The steps all work on the one model, and a later step may read what an earlier one filled in, so
// a new step needs its place chosen with care. The save data is checked before anything is loaded.
void BVSceneMediator::loadModel() {
    model_->checkSaveData();
    model_->loadDetailedData();
    model_->loadCustomerSickData();
    model_->loadLocalizedDetailedData();
    model_->loadResturantData();
    model_->loadCustomerList();
    model_->loadLineSlots();
    model_->loadMachineList();
    model_->loadDecorations();
    model_->loadDecorationOwn();
    model_->loadMission();
    model_->loadBuffNpcs();
    model_->loadStats();
    model_->loadCustomerUnlocked();
    model_->loadWareHouseData();
    model_->loadSauceMachineSpeedUpInfo();
    model_->startCheckLeftTime();
    model_->loadLineSauces();
    model_->startSpeedUpChecker();
    model_->loadBoostInfo();
    model_->startCheckIfNeedsToShowLittleHints();
    model_->loadHostipalData();
    BVGameModel::loadIapConfig();
    model_->loadCustomerResList();
}

void BVSceneMediator::startFeatures() {
    BVTaskModel::getInstance()->startArragementTasks();
    model_->configAdPlayLimitTable();
    model_->startRefreshIncomStatistics();
    BVChanceAdBoostModel::getInstance()->startArragementAdChances();
}

void BVSceneMediator::repeatRealNameCheck() {
    // On a system that is not set to Chinese, or where the bridge asks for no verification,
    // neither the check here nor the delayed one takes place.
    if (!UTLanguage::isSystemZH() || !Bridge::needDoIdVerify()) return;
    checkRealName();
    // Runs a single time, 120 seconds later, and does not schedule itself again.
    stage::scheduler().once(this, "checkRealNameDelay", kRealNameRecheckDelay, [this] { checkRealName(); });
}

void BVSceneMediator::setTimePaused(bool paused) {
    // The exchange gives the old value, so a call that changes nothing returns here. Otherwise a
    // repeated resume would restart both timers and spawn at once each time.
    if (std::exchange(timePaused_, paused) == paused) return;
    paused ? cancelSpawners() : refreshCustomSpawnSchedule();
}

// Stops only the two spawners; other timers keep running while game time is paused.
void BVSceneMediator::cancelSpawners() {
    stage::scheduler().cancel(this, kCustomerSpawner);
    stage::scheduler().cancel(this, kVehicleSpawner);
}

void BVSceneMediator::refreshCustomSpawnSchedule() {
    // Clears timers left from an earlier call, so that both are started afresh under their names.
    cancelSpawners();
    stage::scheduler().every(this, kCustomerSpawner, kCustomerInterval, [this] { customerSpawnOnce(); });
    stage::scheduler().every(this, kVehicleSpawner, kVehicleInterval, [this] {
        // Nothing drives while the board game covers the scene, so the cars would pile up at the start of their lanes.
        if (scene_->isRunning()) vehicleSpawnOnce();
    });
    // The timers fire only after their first interval, so the first spawns are made by hand;
    // otherwise the road could stay empty for four seconds after a resume.
    customerSpawnOnce();
    vehicleSpawnOnce();
}

void BVSceneMediator::customerSpawnOnce() {
    // Without an order layer the map has nowhere to put a customer, so this turn is skipped and
    // the timer tries again 0.2 seconds later.
    if (scene_->map()->orderLayer()) model_->customerSpawn();
}

void BVSceneMediator::vehicleSpawnOnce() {
    BVTiledMap* map = scene_->map();
    const std::vector<BVStayPosVO>& lanes = map->meta()->vehicles;
    // An empty list would make the upper bound of the random index -1.
    if (lanes.empty() || !map->orderLayer()) return;

    const BVStayPosVO& lane = lanes[stage::randomInt(0, static_cast<int>(lanes.size()) - 1)];
    const auto direction = static_cast<eDirection>(lane.type);
    // A vehicle starts at the lane's tile and keeps one coordinate while the other runs to the
    // map's edge. From (5, 12) on a map of 40 columns, DIR_UP_LEFT ends at (0, 12) and
    // DIR_DOWN_RIGHT at (40, 12).
    const auto driveTo = [&](stage::Vec2 edge) { scene_->launchAVehicle(direction, {lane.x, lane.y}, edge); };
    switch (direction) {
        case DIR_UP_LEFT: return driveTo({0, lane.y});
        case DIR_UP_RIGHT: return driveTo({lane.x, 0});
        case DIR_DOWN_RIGHT: return driveTo({map->columns(), lane.y});
        case DIR_DOWN_LEFT: return driveTo({lane.x, map->rows()});
        // The lane's type comes from the map's data as a number, so one outside the four
        // directions launches nothing.
        default: return;
    }
}
