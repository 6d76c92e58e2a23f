// Brings the world in line with the model: at the start, on a return from the background, and for a new level.
#include <exception>

#include "core/Bridge.h"
#include "core/UTLanguage.h"
#include "core/events/HudEvents.h"
#include "core/events/RestaurantEvents.h"
#include "core/events/SceneEvents.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "features/BVNewbeGuide.h"
#include "features/BVTimeModel.h"
#include "model/BVGameModel.h"
#include "net/BVNetworkService.h"
#include "net/MetaResponse.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/BVTiledMap.h"
#include "world/Staff.h"
#include "world/UISyncScene.h"
#include "world/UTShadowManager.h"
#include "world/VWCheckout.h"
#include "world/VWCustomer.h"
#include "world/VWMachineSlot.h"
#include "world/VWPantry.h"

namespace {

struct Reminder {
    unsigned delay;
    const char* id;
    const char* titleKey;
    const char* textKey;
};
constexpr Reminder kReminders[] = {
    {3600, "backGame1", "通知回游戏1", "回游戏动作1"},
    {7200, "backGame2", "通知回游戏2", "回游戏动作2"},
    {86400, "backGame3", "通知回游戏3", "回游戏动作3"},
};

void clearReminders() {
    for (const Reminder& reminder : kReminders) Bridge::clearNotify(reminder.id);
}

bool isRestaurantOpen() {
    return BVNewbeGuide::getInstance()->isGuided("open");
}

// Offline earnings are settled only by the server's time, or once that has proved to be out of reach.
void whenTimeIsKnown(const std::function<void()>& settle) {
    BVTimeModel* clock = BVTimeModel::getInstance();
    if (clock->isUpdatedFromWeb()) {
        settle();
    } else {
        clock->setFinishCallback([settle](std::int64_t) { settle(); });
    }
    clock->refreshTime();
}

void placeSlot(BVScene& scene, int lineX, int slotY, int unlockedSlots) {
    VWMachineSlot* slot = scene.addSlot(lineX, slotY);
    slotY < unlockedSlots ? slot->setUnlocked() : slot->setLocked();
}

}  // namespace

void BVSceneMediator::recovery() {
    emit(N_MODEL_UPDATE_SPEED_UP_PACK_NUM);
    emit(N_MODEL_MPG_TICKET_CHANGED);
    clearReminders();
    // A save that the login has just put in place holds the clock of its last session, which a refresh would go back
    // to.
    BVTimeModel::getInstance()->writeTicksIntoTheDisk();

    if (isRestaurantOpen()) {
        setTimePaused(false);
        whenTimeIsKnown([this] {
            model_->calcOfflineEarns();
            rebuildLevel();
            backOnline();
        });
        rebuildLevel();
    } else {
        rebuildLevel();
        hideRestaurant();
        // There is no absence to settle first, and a crash must not cost what the first session has earned.
        model_->startDirtySave();
    }
    BVNewbeGuide::getInstance()->startDrive();
}

void BVSceneMediator::backOnline() {
    model_->uploadData([](const MetaResponse& reply) {
        stage::logLine(reply.ok ? "==========上传存档成功============" : "==========上传存档失败============");
    });
    BVNetworkService::getInstance()->recordResources();
    model_->startDirtySave();
}

void BVSceneMediator::onBackground() {
    // The game may never come back, so what the HUD and a trip's report still hold goes into this save.
    emit(N_UI_SETTLE_UP);
    model_->saveDayTime();
    for (const Reminder& reminder : kReminders) {
        Bridge::notify(reminder.delay, reminder.id, tr(reminder.titleKey), tr(reminder.textKey));
    }
    UTShadowManager::getInstance()->clean();
}

void BVSceneMediator::onForeground() {
    model_->checkIfHasReward();
    clearReminders();
    if (!isRestaurantOpen()) return;

    whenTimeIsKnown([this] {
        // This takes the place of the start's own settlement, which may still have been waiting for the time.
        if (!model_->calcOfflineEarns()) return model_->startDirtySave();
        rebuildLevel();
        backOnline();
    });
    scene_->recoverAllShadows();
}

void BVSceneMediator::hideRestaurant() {
    setTimePaused(true);
    scene_->hideRestaurant();
}

void BVSceneMediator::raiseRestaurant() {
    scene_->raiseRestaurant();
    setTimePaused(false);
}

void BVSceneMediator::rebuildLevel() {
    onLevelChangedCb();
    scene_->focusAtCenter(false);
    refreshCustomSpawnSchedule();
}

void BVSceneMediator::shrinkAndRaiseRestaurant() {
    scene_->exitEditMode();
    emit(N_SCENE_RAISE_STARTED);
    setTimePaused(true);
    scene_->overlay()->clearAllChats();
    scene_->shrinkAndRaiseRestaurant([this] {
        onLevelChangedCb();
        raiseRestaurant();
    });
}

void BVSceneMediator::onLevelChangedCb() {
    try {
        clearLevel();
        loadLevel();
        emit(N_SCENE_UPGRADE_FINISHED);
    } catch (const std::exception& error) {
        stage::director().messageBox("Exception: onLevelChangedCb", error.what());
    }
    scheduleDecoMoves();
    scheduleChats();
}

void BVSceneMediator::clearLevel() {
    scene_->exitEditMode();
    model_->clearCustomerFlow();
    scene_->overlay()->clearAllChats();
    scene_->overlay()->hideGuideSquare();
    scene_->removeHospitalRelated();
    scene_->removeAllSceneItems();
}

void BVSceneMediator::loadLevel() {
    BVTiledMap* map = scene_->map();
    VWObject::mapMetaVO = model_->mapMetaVO = map->meta();
    map->loadTMXMap(model_->level);
    map->meta()->earseAllRecord();
    model_->calcTilePosAll();

    addLines();
    addBuffNpcs();
    scene_->initHostipalDisplay();
    addCustomers();
    onMissionNew();
}

void BVSceneMediator::addLines() {
    const BVDetailedLevelVO* level = model_->tables.restaurantLevel(model_->level);
    for (int lineX = 0; level && lineX < level->maxLines; ++lineX) addLinePlace(lineX);
    for (int slotY = 0; slotY < kSlotsPerLine; ++slotY) {
        placeSlot(*scene_, kSauceLineX, slotY, model_->sauceLine.numSlots);
    }
    scene_->showMachinesAfresh();
    scene_->addOrDelNewLine(model_->getNextNewLineX());
    guideStep("line", scene_->getCheckout(0), "finish_line");
}

void BVSceneMediator::addLinePlace(int lineX) {
    VWPantry* pantry = scene_->addLinePantry(lineX);
    BVLineVO* line = model_->getLine(lineX);
    if (line) {
        scene_->addLine(line)->validateIsBuilding();
        if (!line->isBuildPending()) pantry->setLineAvailable(true);
    }
    for (int slotY = 0; slotY < kSlotsPerLine; ++slotY) {
        if (!model_->getMachineBySlotId(lineX, slotY)) placeSlot(*scene_, lineX, slotY, line ? line->numSlots : 0);
    }
}

void BVSceneMediator::addBuffNpcs() {
    for (const StaffMember& member : kStaff) scene_->addBuffNpc(member.role, model_->doesOwnNpc(member.role));
}

void BVSceneMediator::addCustomers() {
    for (BVCustomerVO* record : model_->getAllCustomerInfo()) {
        if (!record->spawned) continue;
        VWCustomer* customer = scene_->addCustomer(record);
        if (record->mood == CustomerMood::Fed) customer->onStomachFull();
        customer->spawnInScene();
        if (record->exploding) customer->onFindingPosition();
    }
}
