// The model's start, the rows of a new save, and the handlers of the world's and the panels' events.
#include "model/BVGameModel.h"

#include "core/Bridge.h"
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

// Handlers are registered last, so no event reaches one before the ext records have been read.
bool BVGameModel::init() {
    UTSaveGame::init();
    readExtRecords();
    listen();
    return true;
}

// Writes the new save's rows; the members cash, renqi and level are not assigned here.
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
        // The check keeps a save that already has a line from getting another one.
        insertRow("line", {{"id", 1}, {"lineX", 0}, {"numSlots", 0}, {"buildStartTimeStamp", kFinishedEarly}});
    }
    customerResRefresh();
}

// Ties each event to one handler, whose parameters have to fit what the event carries. Handlers
// with a body in the header just pass on to their topic's method.
void BVGameModel::listen() {
    listeners_.on(N_CUSTOMER_GOT_LINE, this, &BVGameModel::onCustomerGotLine);
    listeners_.on(N_CUSTOMER_HUNGRY, this, &BVGameModel::onCustomerHungry);
    listeners_.on(N_CUSTOMER_PAY, this, &BVGameModel::onCustomerPay);
    listeners_.on(N_CUSTOMER_GOT_DININGAREA, this, &BVGameModel::onCustomerGotDiningArea);
    listeners_.on(N_CHECKOUT_ORDERED_WITH_SPEEDUP, this, &BVGameModel::onCheckoutOrderedWithSpeedUp);
    listeners_.on(N_UI_CHECKOUT_SPEEDUP, this, &BVGameModel::onCheckoutSpeedUp);
    listeners_.on(N_UI_CONFIRM_FINISH_MACHINE, this, &BVGameModel::onConfirmFinishMachine);
    listeners_.on(N_UI_CONFIRM_FINISH_LINE, this, &BVGameModel::onConfirmFinishLine);
    listeners_.on(N_UI_UPGRADE_MACHINE_COMMIT, this, &BVGameModel::onCommitUpgradeMachine);
    listeners_.on(N_UI_BUILD_MACHINE_COMMIT, this, &BVGameModel::onCommitSetupMachine);
    listeners_.on(N_UI_INSTANT_FINISH_LINE, this, &BVGameModel::onInstantFinishLine);
    listeners_.on(N_UI_INSTANT_FINISH_MACHINE, this, &BVGameModel::onInstantFinishMachine);
    listeners_.on(N_UI_INSTANT_FINISH_MACHINE_AD, this, &BVGameModel::onInstantFinishMachineAd);
    listeners_.on(N_UI_BUILD_LINE, this, &BVGameModel::onCommitSetupLine);
    listeners_.on(N_UI_UPGRADE_COMMIT, this, &BVGameModel::onCommitUpgrade);
    listeners_.on(N_UI_SETUP_SLOT_COMMIT, this, &BVGameModel::onCommitSetupSlot);
    listeners_.on(N_UI_COIN_FLY_COMPLETE, this, &BVGameModel::onCoinFlyComplete);
    listeners_.on(N_UI_RENQI_FLY_COMPLETE, this, &BVGameModel::onRenqiFlyComplete);
    listeners_.on(N_UI_STOMACH_SPEEDUP, this, &BVGameModel::onUIStomachSpeedUp);
    listeners_.on(N_SCENE_UPGRADE_FINISHED, this, &BVGameModel::onUpgradeFinished);
}

// Adds to the balance as it is at the landing, so overlapping flights add up: 100 with drops of 20
// and 30 becomes 120, then 150. The tip flag becomes setCash's notIncome.
void BVGameModel::onCoinFlyComplete(const DropVO* drop) {
    setCash(cash + drop->amount, drop->accountantTip);
}

void BVGameModel::onRenqiFlyComplete(const DropVO* drop) {
    setRenqi(renqi + drop->amount);
}

void BVGameModel::onCommitSetupMachine(const MachineOrder& order) {
    machineSetup(order.lineX, order.slotY, order.detailedId);
}

void BVGameModel::onConfirmFinishMachine(int machineId) {
    if (BVFoodMachineVO* machine = getMachineById(machineId)) machineFinishConfirm(machine);
}

// The stamp is cleared before the event and the combination refresh, so both find the line
// confirmed. foodCount is reset in memory only; the row update holds just the stamp.
void BVGameModel::onConfirmFinishLine(int lineX) {
    BVLineVO* line = getLine(lineX);
    if (!line) return;
    line->buildStartTimeStamp = kConfirmed;
    line->foodCount = 0;
    updateRow("line", line->id, {{"buildStartTimeStamp", kConfirmed}});
    emit(N_MODEL_LINE_FINISH, line);
    refreshLinesCombination();
    Bridge::clearNotify("lineSetup");
    // Sends the number of lines, not lineX: with lines at 0, 1 and 2 it is 3.
    ThinkingDataBridge::logUserEvent("line_unlock", {{"line_num", getLineCount()}});
}

// Buys the rest of a build: one of 300 seconds begun at 1000 has 200 left at 1100. The row write
// is handed to instantFinish to be stored together with the payment, and the record changes only
// after a yes, so a refusal leaves the build running. The line then still waits for
// onConfirmFinishLine.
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
    // Has to come before finishMachineEarly, since the end time is derived from the stamp: a
    // 600-second build begun at 5000 has 200 left at 5400, but with the stamp at 1 it would end at
    // 601.
    instantFinishWithoutPay(machine->buildEndTime() - gameTime());
    updateRow("foodmachine", machineId, {{"buildStartTimeStamp", kFinishedEarly}});
    finishMachineEarly(*machine);
}

// Changes the record and tells the listeners; the caller has already written the row. The machine
// stays pending, with its previous level in force, until onConfirmFinishMachine.
void BVGameModel::finishMachineEarly(BVFoodMachineVO& machine) {
    machine.buildStartTimeStamp = kFinishedEarly;
    emit(N_MODEL_MACHINE_INSTANT_FINISH, &machine);
    // The key has to be the one the notification was set under, such as machineSetup7 for machine
    // 7.
    Bridge::clearNotify("machineSetup" + std::to_string(machine.id));
}

void BVGameModel::onUIStomachSpeedUp(BVCustomerVO* customer) {
    customer->digestHelped = true;
    customer->mood = CustomerMood::Fed;
    // Moving the time back makes the hunger older: 1000 becomes 996, so at 1006 ten seconds have
    // passed, not six.
    customer->lastHungryTime -= kDigestionHelpSeconds;
    emit(N_CUSTOMER_FULL, customer);
}

// Runs on the scene's signal that the upgrade is over, separately from onCommitUpgrade, which asks
// for it.
void BVGameModel::onUpgradeFinished() {
    startCheckLeftTime();
    UTShadowManager::getInstance()->startScheduler();
    BVScene::getInstance()->recoverAllShadows();
}
