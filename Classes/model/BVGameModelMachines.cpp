// Building, upgrading and selling food and sauce machines.
#include "core/AdManager.h"
#include "core/BVTimer.h"
#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "core/ThinkingDataBridge.h"
#include "core/UTLanguage.h"
#include "core/events/HudEvents.h"
#include "core/events/RestaurantEvents.h"
#include "features/BVNewbeGuide.h"
#include "features/BVTaskModel.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "model/rule.h"
#include "panels/shop/UIWatchAdConfirmPanel.h"
#include "ui/UIMain.h"

namespace {

// Takes machines from purchase through construction and upgrades to their sale, keeping the save,
// the records and the lines' foods in step. A change is written to the save inside the purchase or
// sale, then made in memory, then announced by events. `machines` and `machinesBySlot` are two
// indexes of the same records. calcLineFeatures has to follow a change in what a machine makes,
// since customers are matched to lines by the foods it lists.
constexpr const char* kTable = "foodmachine";

// Early saves numbered the sauce machines 10001, 20001 and so on.
int currentSauceMachineId(int storedId) {
    // Takes the old number apart into its multiple of 10000 and the rest: 10001 becomes one
    // kFirstSauceMachineId plus 1, 20001 becomes two plus 1. Ids above kFirstSauceMachineId are
    // already current and pass unchanged.
    constexpr int kOldStep = 10000;
    return storedId > kFirstSauceMachineId ? storedId
                                           : storedId % kOldStep + storedId / kOldStep * kFirstSauceMachineId;
}

void logMachineEvent(const char* name, const BVFoodMachineVO& machine) {
    ThinkingDataBridge::logUserEvent(name, {{"machine_id", machine.detailedId}, {"line_x", machine.lineX}});
}

void remindWhenBuilt(const BVFoodMachineVO& machine, const char* titleKey) {
    // Kept from going below 0 for a build whose end has already passed.
    Bridge::notify(saturated(std::max<std::int64_t>(machine.buildEndTime() - gameTime(), 0)),
                   stage::format("machineSetup%d", machine.id), tr(titleKey), tr("查看"));
}

// A fifth of the build time, or a tenth from 10000 seconds on, rounded up: 901 seconds save 181,
// 12000 save 1200.
int secondsSavedByAd(int buildDuration) {
    constexpr int kLongBuild = 10000;
    const int parts = buildDuration < kLongBuild ? 5 : 10;
    return (buildDuration + parts - 1) / parts;
}

}  // namespace

// Needs the lines from loadLineSlots. Rows with an unknown kind, line or slot are left out of the
// game but stay in the save.
void BVGameModel::loadMachineList() {
    machines.clear();
    machinesBySlot.clear();
    for (const SaveRow& row : selectRows(kTable)) {
        BVFoodMachineVO machine{.id = static_cast<int>(row.integer("id")),
                                .detailedId = static_cast<int>(row.integer("detailedId")),
                                .buildStartTimeStamp = row.integer("buildStartTimeStamp"),
                                .lineX = static_cast<int>(row.integer("lineX")),
                                .slotY = static_cast<int>(row.integer("slotY"))};
        // Has to come before the table lookup, which knows the current ids. The row itself keeps
        // the old number until a later write of the id.
        if (machine.isSauceMachine()) machine.detailedId = currentSauceMachineId(machine.detailedId);
        machine.detailed = tables.machineKind(machine.detailedId);
        // A machine of a line that was skipped would serve nobody, yet make room for customers.
        const bool onKnownLine = machine.lineX == kSauceLineX || getLine(machine.lineX);
        const bool inASlot = machine.slotY >= 0 && machine.slotY < kSlotsPerLine;
        if (machine.detailed && onKnownLine && inASlot) addMachine(machine);
    }
    // Done after the loop, as a line's foods depend on the machines in all its slots.
    for (const auto& [lineX, line] : lines) calcLineFeatures(lineX);
}

// Both indexes point to the one record in machineRecords_, so changes through either are seen by
// the other, and that container must not move its elements. The id and slot have to be set
// beforehand.
BVFoodMachineVO* BVGameModel::addMachine(const BVFoodMachineVO& machine) {
    BVFoodMachineVO* added = &machineRecords_.emplace_back(machine);
    machines[added->id] = added;
    machinesBySlot[rule::calcSlotId(added->lineX, added->slotY)] = added;
    return added;
}

BVFoodMachineVO* BVGameModel::getMachineById(int id) const {
    return findPointerIn(machines, id);
}

BVFoodMachineVO* BVGameModel::getMachineBySlotId(int lineX, int slotY) const {
    return findPointerIn(machinesBySlot, rule::calcSlotId(lineX, slotY));
}

// Tells a machine in use from one that has been sold. It reads the machine's id, which works after
// a sale because machineResell takes the machine out of the indexes but leaves its record.
bool BVGameModel::isMachinePlaced(const BVFoodMachineVO* machine) const {
    return machine && getMachineById(machine->id) == machine;
}

// Rebuilds the foods from the slots, one per machine with a level in force. The sauce line is not
// among the lines, so a call for it ends at the first test and callers need not tell the two
// apart.
void BVGameModel::calcLineFeatures(int lineX) {
    BVLineVO* line = getLine(lineX);
    if (!line) return;
    line->foods.clear();
    for (int slotY = 0; slotY < kSlotsPerLine; ++slotY) {
        const BVFoodMachineVO* machine = getMachineBySlotId(lineX, slotY);
        if (machine && machine->levelInForce() > 0) {
            line->foods.push_back(detailedIdOf(kindOf(machine->detailedId), machine->levelInForce()));
        }
    }
    line->foodCount = static_cast<int>(line->foods.size());
    // The groups in lineCombinations_ are worked out from these foods and would be out of date
    // otherwise.
    refreshLinesCombination();
}

int BVGameModel::getMachineBuildPrice(const BVDetailedFoodMachineVO* detailed) const {
    constexpr float kVipDiscount = 0.05f;
    return discountedWithVip(detailed->buildPrice, vip::kCheaperMachines, kVipDiscount);
}

// Returns null for an unknown kind, a slot already taken or a purchase that did not go through;
// nothing is added to memory in these cases.
BVFoodMachineVO* BVGameModel::machineSetup(int lineX, int slotY, int detailedId) {
    const BVDetailedFoodMachineVO* detailed = tables.machineKind(detailedId);
    if (!detailed || getMachineBySlotId(lineX, slotY)) return nullptr;

    BVFoodMachineVO order{.detailedId = detailedId,
                          .detailed = detailed,
                          .buildStartTimeStamp = buildStartFor(detailed->buildDuration),
                          .lineX = lineX,
                          .slotY = slotY};
    const int price = getMachineBuildPrice(detailed);
    const bool bought = buyWithCash(price, [&] {
        // The row comes first, because its new id is the key under which the spending is stored.
        order.id = insertRow(kTable, {{"detailedId", detailedId},
                                      {"lineX", lineX},
                                      {"slotY", slotY},
                                      {"buildStartTimeStamp", order.buildStartTimeStamp}});
        setExtValue(ext::kMachineSpending, std::to_string(order.id), price);
    });
    if (!bought) return nullptr;

    logMachineEvent("build_machine", order);
    saveRestaurantData(true);
    // Placed before it is copied into the records, so listeners to the setup event find its tiles
    // filled in.
    placeMachine(order);
    BVFoodMachineVO* machine = addMachine(order);
    emit(N_MODEL_MACHINE_SETUP, machine);
    if (BVNewbeGuide::getInstance()->isGuided("notification")) remindWhenBuilt(*machine, "机器建造完毕");
    return machine;
}

bool BVGameModel::machineHasNextLevel(const BVFoodMachineVO* machine) const {
    return machineNextLevel(machine->detailedId) != nullptr;
}

// Levels of a kind have consecutive ids, so the next one is id + 1; at the top the tables have no
// such machine and the result is null.
const BVDetailedFoodMachineVO* BVGameModel::machineNextLevel(int detailedId) const {
    return tables.machineKind(detailedId + 1);
}

void BVGameModel::machineUpgrade(BVFoodMachineVO* machine) {
    if (!isMachinePlaced(machine)) return;
    const BVDetailedFoodMachineVO* next = machineNextLevel(machine->detailedId);
    if (!next) {
        emit(N_ALERT_BOX, tr("已经升到顶级"));
        return;
    }

    const int price = getMachineBuildPrice(next);
    const std::int64_t buildStart = buildStartFor(next->buildDuration);
    // The lambda uses the values worked out above, as the machine itself still has its old level
    // here.
    if (!buyWithCash(price, [&] { writeMachineUpgrade(machine->id, next->id, buildStart, price); })) return;

    machine->detailedId = next->id;
    machine->detailed = next;
    machine->buildStartTimeStamp = buildStart;
    // The level in force depends on the build just begun, so the foods are worked out again now as
    // well as at the end.
    calcLineFeatures(machine->lineX);
    logMachineEvent("build_machine", *machine);
    emit(N_MODEL_MACHINE_UPGRADING, machine);
    remindWhenBuilt(*machine, "机器升级完毕");
    offerAdSpeedUp(*machine, price);
}

void BVGameModel::writeMachineUpgrade(int machineId, int detailedId, std::int64_t buildStart, int price) {
    updateRow(kTable, machineId, {{"detailedId", detailedId}, {"buildStartTimeStamp", buildStart}});
    addExtValue(ext::kMachineSpending, std::to_string(machineId), price);
}

// Offered for builds of at least 900 seconds and from restaurant level 2, if an ad is ready and no
// refusal is still in effect.
void BVGameModel::offerAdSpeedUp(const BVFoodMachineVO& machine, int price) {
    constexpr int kShortestBuild = 900;
    constexpr int kLowestRestaurantLevel = 2;
    constexpr float kPauseAfterRefusal = 120;
    if (!AdManager::IsRewardReady() || adOfferPaused_) return;
    if (machine.detailed->buildDuration < kShortestBuild || level < kLowestRestaurantLevel) return;

    auto* panel = make_auto<UIWatchAdConfirmPanel>();
    if (!panel) return;
    panel->setIcon("");
    panel->setLabel(tr("看广告加速建设提示"));
    panel->setAdId("ad_finished_building");
    panel->setRewardVideoCallback(adRewardForUpgrade(machine, price));
    panel->setCancelBtnCallback([this] {
        // Upgrading several machines in a row after a refusal thus does not bring the panel up
        // each time.
        adOfferPaused_ = true;
        BVTimer::after(kPauseAfterRefusal, "machineUpgrade", [this] { adOfferPaused_ = false; });
    });
    UIMain::getInstance()->showPanelOnStack(panel);
}

// Keeps ids rather than the machine, since it may be sold or upgraded again before the ad has been
// watched.
std::function<void()> BVGameModel::adRewardForUpgrade(const BVFoodMachineVO& machine, int price) {
    return [this, id = machine.id, detailedId = machine.detailedId, price] { adSpeedUp(id, detailedId, price); };
}

void BVGameModel::adSpeedUp(int machineId, int detailedId, int price) {
    BVFoodMachineVO* machine = getMachineById(machineId);
    // The reward holds for the very build it was offered for: it lapses if the machine is gone,
    // has another level or has no build time left.
    if (!machine || machine->detailedId != detailedId || machine->buildStartTimeStamp <= kFinishedEarly) return;
    // Moving the start back shortens the wait: a build of 3600 seconds ends 720 sooner. The limit
    // is the value that the test above takes as already finished.
    machine->buildStartTimeStamp = std::max<std::int64_t>(
        machine->buildStartTimeStamp - secondsSavedByAd(machine->detailed->buildDuration), kFinishedEarly);
    writeMachineUpgrade(machineId, detailedId, machine->buildStartTimeStamp, price);
    emit(N_MODEL_MACHINE_INSTANT_FINISH, machine);
}

void BVGameModel::machineFinishConfirm(BVFoodMachineVO* machine) {
    if (!isMachinePlaced(machine)) return;
    // A build start of 0 marks the machine as finished and confirmed.
    machine->buildStartTimeStamp = 0;
    // A standing sauce machine without its batch start would be credited with decades of production.
    Transaction transaction(*this);
    updateRow(kTable, machine->id, {{"buildStartTimeStamp", 0}});
    if (machine->isSauceMachine()) {
        machine->productionStart = gameTime();
        saveSauceMachineProductionStatus();
    }
    // Closed before the events go out, so that listeners react to what has been saved.
    transaction.commit();

    logMachineEvent("finish_machine", *machine);
    // Comes before the events, whose listeners may ask which foods the line now makes.
    calcLineFeatures(machine->lineX);
    emit(N_MODEL_MACHINE_FINISH_NOTICE, machine);
    emit(N_MODEL_MACHINE_FINISH, machine);
    emit(N_ALERT_LABEL, machine->isSauceMachine() ? tr("酱料产线现在可以产出新酱料")
                                                  : tr("生产线%d现在可以产出新菜品", machine->lineX + 1));
    BVTaskModel::getInstance()->addTaskCountByKey("upgrade_food_machines", 1);
}

// A quarter of what the current level and those below it would cost today, discount included. With
// prices of 100, 200 and 400, a machine of level 3 brings 700 / 4 = 175. A level still under
// construction counts as well.
int BVGameModel::getMachineResellPrice(const BVFoodMachineVO* machine) const {
    constexpr int kResellDivisor = 4;
    std::int64_t spent = 0;
    for (int step = 0; step < levelOf(machine->detailedId); ++step) {
        if (const auto* detailed = tables.machineKind(machine->detailedId - step)) {
            spent += getMachineBuildPrice(detailed);
        }
    }
    return saturated(spent / kResellDivisor);
}

void BVGameModel::machineResell(BVFoodMachineVO* machine) {
    if (!isMachinePlaced(machine)) return;
    if (!sellForCash(getMachineResellPrice(machine), [&] { deleteRow(kTable, machine->id); })) return;
    // Leaves the record itself in machineRecords_, so the pointer still works in the lines below
    // and for listeners to the event. Both indexes have to be cleared before calcLineFeatures, or
    // the sold machine would go on adding its food.
    machines.erase(machine->id);
    machinesBySlot.erase(rule::calcSlotId(machine->lineX, machine->slotY));
    calcLineFeatures(machine->lineX);
    emit(N_MODEL_MACHINE_REMOVED, machine);
}

int BVGameModel::getMachineLevelCount() const {
    int count = 0;
    for (const auto& [id, machine] : machines) count += machine->levelInForce();
    return count;
}

// Adds up levels rather than machines, and takes the level being built: with level 2 in force and
// 3 under way this adds 3, getMachineLevelCount 2. A machine with no level in force adds nothing.
int BVGameModel::getWorkingMachineCount() const {
    int count = 0;
    for (const auto& [id, machine] : machines) {
        if (machine->levelInForce() > 0) count += levelOf(machine->detailedId);
    }
    return count;
}
