// The model's start, the rows of a new save, and the handlers of the world's and the panels' events.
#include "model/BVGameModel.h"

#include "core/Bridge.h"
#include "core/Events.h"
#include "core/ThinkingDataBridge.h"
#include "core/events/CustomerEvents.h"
#include "core/events/RestaurantEvents.h"
#include "core/events/SceneEvents.h"
#include "engine/base/Clock.h"
#include "model/ModelSupport.h"
#include "world/BVScene.h"
#include "world/UTShadowManager.h"

namespace {

constexpr int kStarterCash = 30000;
constexpr int kStarterRenqi = 30;
constexpr int kDigestionHelpSeconds = 4;

// Build starts that are not times.
constexpr int kConfirmed = 0;

// The model lives as long as the process.
template <class Payload, class Callback>
void listenForever(const stage::Event<Payload>& event, Callback callback) {
    stage::subscribe(event, std::move(callback)).keepForever();
}

}  // namespace

BVGameModel* BVGameModel::getInstance() {
    static BVGameModel* instance = nullptr;
    if (!instance) {
        // Stored first: what init calls may ask for the model.
        instance = new BVGameModel;
        instance->init();
    }
    return instance;
}

bool BVGameModel::init() {
    UTSaveGame::init();
    readExtRecords();
    listenToCustomers();
    listenToCommands();
    return true;
}

void BVGameModel::setupStarterData() {
    readExtRecords();
    insertRow("resturant", {{"id", kRestaurantRowId},
                            {"name", "店铺"},
                            {"realTimestamp", stage::unixTime()},
                            {"cash", std::to_string(kStarterCash)},
                            {"renqi", std::to_string(kStarterRenqi)},
                            {"level", 1},
                            {"lastRefreshCustomerTimestamp", 0},
                            {"customerResShopExtraCapacity", 0}});
    // The first line is built, and waits for the player to confirm it.
    if (selectRows("line").empty()) {
        insertRow("line", {{"id", 1}, {"lineX", 0}, {"numSlots", 0}, {"buildStartTimeStamp", kFinishedEarly}});
    }
    customerResRefresh();
}

void BVGameModel::listenToCustomers() {
    listenForever(N_CUSTOMER_GOT_LINE, [this](BVCustomerVO* customer) { customerGotoQueue(customer); });
    listenForever(N_CUSTOMER_HUNGRY, [this](BVCustomerVO* customer) { customerBeginShopping(customer); });
    listenForever(N_CUSTOMER_PAY, [this](BVCustomerVO* customer) { customerPay(customer); });
    listenForever(N_CUSTOMER_GOT_DININGAREA, [this](BVCustomerVO* customer) { customerGotDiningArea(customer); });
    listenForever(N_CHECKOUT_ORDERED_WITH_SPEEDUP, [this] { advanceMission(BVMissionVO::kHelpServe); });
    listenForever(N_UI_CHECKOUT_SPEEDUP, [this](BVLineVO* line) { checkoutSpeedUp(line); });
    listenForever(N_UI_STOMACH_SPEEDUP, [this](BVCustomerVO* customer) { onUIStomachSpeedUp(customer); });
    listenForever(N_UI_COIN_FLY_COMPLETE, [this](DropVO* drop) { setCash(cash + drop->amount, drop->accountantTip); });
    listenForever(N_UI_RENQI_FLY_COMPLETE, [this](DropVO* drop) { setRenqi(renqi + drop->amount); });
}

void BVGameModel::listenToCommands() {
    listenForever(N_UI_BUILD_MACHINE_COMMIT,
                  [this](const MachineOrder& order) { machineSetup(order.lineX, order.slotY, order.detailedId); });
    listenForever(N_UI_UPGRADE_MACHINE_COMMIT, [this](BVFoodMachineVO* machine) { machineUpgrade(machine); });
    listenForever(N_UI_INSTANT_FINISH_MACHINE, [this](int machineId) { onInstantFinishMachine(machineId); });
    listenForever(N_UI_INSTANT_FINISH_MACHINE_AD, [this](int machineId) { onInstantFinishMachineAd(machineId); });
    listenForever(N_UI_CONFIRM_FINISH_MACHINE, [this](int machineId) {
        if (BVFoodMachineVO* machine = getMachineById(machineId)) machineFinishConfirm(machine);
    });

    listenForever(N_UI_BUILD_LINE, [this] { lineSetup(); });
    listenForever(N_UI_INSTANT_FINISH_LINE, [this](int lineX) { onInstantFinishLine(lineX); });
    listenForever(N_UI_CONFIRM_FINISH_LINE, [this](int lineX) { onConfirmFinishLine(lineX); });
    listenForever(N_UI_SETUP_SLOT_COMMIT, [this](BVLineVO* line) { lineSlotSetup(line->lineX); });

    listenForever(N_UI_UPGRADE_COMMIT, [this] { upgradeRestaurant(); });
    listenForever(N_SCENE_UPGRADE_FINISHED, [this] { onUpgradeFinished(); });
}

void BVGameModel::onConfirmFinishLine(int lineX) {
    BVLineVO* line = getLine(lineX);
    if (!line) return;
    line->buildStartTimeStamp = kConfirmed;
    line->foodCount = 0;
    updateRow("line", line->id, {{"buildStartTimeStamp", kConfirmed}});
    emit(N_MODEL_LINE_FINISH, line);
    refreshLinesCombination();
    Bridge::clearNotify("lineSetup");
    ThinkingDataBridge::logUserEvent("line_unlock", {{"line_num", getLineCount()}});
}

void BVGameModel::onInstantFinishLine(int lineX) {
    BVLineVO* line = getLine(lineX);
    if (!line || !line->detailed) return;
    const auto write = [&] { updateRow("line", line->id, {{"buildStartTimeStamp", kFinishedEarly}}); };
    if (!instantFinish(line->buildStartTimeStamp + line->detailed->buildDuration - gameTime(), write)) return;
    line->buildStartTimeStamp = kFinishedEarly;
    emit(N_MODEL_LINE_INSTANT_FINISH, line);
}

void BVGameModel::onInstantFinishMachine(int machineId) {
    BVFoodMachineVO* machine = getMachineById(machineId);
    if (!machine) return;
    const auto write = [&] { updateRow("foodmachine", machineId, {{"buildStartTimeStamp", kFinishedEarly}}); };
    if (instantFinish(machine->buildEndTime() - gameTime(), write)) finishMachineEarly(*machine);
}

void BVGameModel::onInstantFinishMachineAd(int machineId) {
    BVFoodMachineVO* machine = getMachineById(machineId);
    // The reward may come after the machine was sold or confirmed.
    if (!machine || !machine->isBuildPending()) return;
    instantFinishWithoutPay(machine->buildEndTime() - gameTime());
    updateRow("foodmachine", machineId, {{"buildStartTimeStamp", kFinishedEarly}});
    finishMachineEarly(*machine);
}

void BVGameModel::finishMachineEarly(BVFoodMachineVO& machine) {
    machine.buildStartTimeStamp = kFinishedEarly;
    emit(N_MODEL_MACHINE_INSTANT_FINISH, &machine);
    Bridge::clearNotify("machineSetup" + std::to_string(machine.id));
}

void BVGameModel::onUIStomachSpeedUp(BVCustomerVO* customer) {
    advanceMission(BVMissionVO::kHelpDigest);
    customer->digestHelped = true;
    customer->mood = CustomerMood::Fed;
    customer->lastHungryTime -= kDigestionHelpSeconds;
    emit(N_CUSTOMER_FULL, customer);
}

void BVGameModel::onUpgradeFinished() {
    startCheckLeftTime();
    UTShadowManager::getInstance()->startScheduler();
    BVScene::getInstance()->recoverAllShadows();
}
