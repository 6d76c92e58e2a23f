// The sauces that are put on lines, and the machines that make them.
#include "core/events/RestaurantEvents.h"
#include "engine/base/Format.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"

namespace {

constexpr int kFreeSaucePlaces = 2;
constexpr int kMaxSaucePlaces = 5;
constexpr int kSpeedUpSeconds = 12 * 3600;
constexpr const char* kSauceClock = "SAUCE_BUILD_CHECKER";

std::string placeKey(int lineX, int place) {
    return stage::format("%d-%d", lineX, place);
}

std::string placeCountKey(int lineX) {
    return stage::format("LINE_SAUCE_NUM_AT_%d", lineX);
}

// A start of 0 means no speed-up. The end is inclusive: 43200 seconds after the start still counts
// as sped up, 43201 does not.
bool isSpedUp(const BVFoodMachineVO& machine) {
    return machine.speedUpStart > 0 && gameTime() - machine.speedUpStart <= kSpeedUpSeconds;
}

}  // namespace

// The warehouse stacks must be loaded before this runs, because putSauceOnLine drops an id that
// has no stack. An empty place reads as -1, which getSauceStackUniqueId never gives out, so it is
// dropped the same way.
void BVGameModel::loadLineSauces() {
    const BVExtVO* record = getExtData(ext::kLineSauces);
    for (const auto& [lineX, line] : lines) {
        line->sauces.clear();
        for (int place = 0; place < kMaxSaucePlaces; ++place) {
            putSauceOnLine(saturated(record->getValFor(placeKey(lineX, place), -1)), lineX);
        }
    }
}

void BVGameModel::saveLineSauces() {
    BVExtVO* record = getExtData(ext::kLineSauces);
    // Places are numbered afresh from 0, so the old keys have to go first. If a line went from
    // three sauces to two, its key for place 2 would otherwise survive and bring the third sauce
    // back on the next load.
    record->clear();
    for (const auto& [lineX, line] : lines) {
        int place = 0;
        for (const int uniqueID : line->sauces) record->setValFor(placeKey(lineX, place++), uniqueID);
    }
    modifyExtData(record);
    emit(N_MODEL_WAREHOUSE_DATA_CHANGED);
}

// Changes only the line in memory; saveLineSauces writes the record. The check for a stack keeps
// ids of used-up sauces off the line.
void BVGameModel::putSauceOnLine(int uniqueID, int lineX) {
    BVLineVO* line = getLine(lineX);
    if (!line || !wareHouse.stackById(uniqueID)) return;
    line->sauces.push_back(uniqueID);
    rebuildSauceEffects(*line);
}

void BVGameModel::removeSauceFromLine(int uniqueID, int lineX) {
    BVLineVO* line = getLine(lineX);
    if (!line) return;
    const auto found = std::ranges::find(line->sauces, uniqueID);
    if (found == line->sauces.end()) return;
    line->sauces.erase(found);
    rebuildSauceEffects(*line);
}

// Starts from a reset and adds the buffs of all remaining sauces again, so taking a sauce off
// needs no reverse calculation. It must run after each change to the line's list.
void BVGameModel::rebuildSauceEffects(const BVLineVO& line) {
    resetSauceEffect(line.lineX);
    for (const int uniqueID : line.sauces) {
        const SauceStackVO* stack = wareHouse.stackById(uniqueID);
        if (!stack) continue;
        for (const SauceFact& buff : getBuffListBySauceName(stack->foodResID)) {
            addSauceEffect(buff.buffName, static_cast<float>(buff.buffFactor), line.lineX);
        }
    }
}

void BVGameModel::addSauceEffect(const std::string& buffName, float factor, int lineX) {
    if (BVLineVO* line = getLine(lineX)) line->buffs.addFactor(buffName, factor);
}

void BVGameModel::resetSauceEffect(int lineX) {
    if (BVLineVO* line = getLine(lineX)) line->buffs.reset();
}

// The search goes on past a machine kind that makes this food but has no sauce entry. The first
// kind with both decides, and an unknown name gives an empty list.
std::vector<SauceFact> BVGameModel::getBuffListBySauceName(const std::string& name) const {
    for (const BVDetailedFoodMachineVO* kind : tables.machineKindList) {
        if (kind->foodResId != name) continue;
        if (const auto* sauceMachine = tables.sauceMachineKind(kind->id)) return sauceMachine->buffs;
    }
    return {};
}

std::string BVGameModel::getSauceEffectByUniqueId(int uniqueID) {
    const SauceStackVO* stack = wareHouse.stackById(uniqueID);
    if (!stack) return {};
    const std::vector<SauceFact> buffs = getBuffListBySauceName(stack->foodResID);
    return buffs.empty() ? "" : buffs.front().buffName;
}

std::string BVGameModel::getSauceResIdByMachineDetailId(int detailedId) const {
    const BVDetailedFoodMachineVO* kind = tables.machineKind(detailedId);
    return kind ? kind->foodResId : "";
}

int BVGameModel::getUnlockedStackNumByLineX(int lineX) const {
    return saturated(getExtValue(ext::kLineSaucePlaces, placeCountKey(lineX), kFreeSaucePlaces));
}

// Each further place costs 50 more: 50 with two places, 100 with three, 150 with four. With five
// the answer is -1, which unlockOneMoreStackByLineX takes as a refusal.
int BVGameModel::getUnlockStackCost(int lineX) const {
    constexpr int kPriceStep = 50;
    const int places = getUnlockedStackNumByLineX(lineX);
    return places < kMaxSaucePlaces ? kPriceStep * (places - 1) : -1;
}

bool BVGameModel::unlockOneMoreStackByLineX(int lineX) {
    const int price = getUnlockStackCost(lineX);
    return price >= 0 && buyWithRenqi(price, [&] {
               // The count lives only in the ext record, so no field in memory has to follow after
               // the purchase.
               setExtValue(ext::kLineSaucePlaces, placeCountKey(lineX), getUnlockedStackNumByLineX(lineX) + 1);
           });
}

void BVGameModel::startCheckLeftTime() {
    // The owner and the key together identify this timer; stopCheckLeftTime has to pass the same
    // pair to cancel it.
    stage::scheduler().every(this, kSauceClock, 1, [] { emit(SAUCE_BUILD_LEFT_TIME_UPDATE); });
}

void BVGameModel::stopCheckLeftTime() {
    stage::scheduler().cancel(this, kSauceClock);
}

std::vector<BVFoodMachineVO*> BVGameModel::sauceMachines() const {
    std::vector<BVFoodMachineVO*> found;
    for (const auto& [id, machine] : machines) {
        if (machine->isSauceMachine()) found.push_back(machine);
    }
    return found;
}

// The start times share the warehouse's ext record, keyed by machine id, and loadWareHouseData
// reads them back from there. The record is not cleared here, since that would lose the lock and
// the capacity.
void BVGameModel::saveSauceMachineProductionStatus() {
    BVExtVO* record = getExtData(ext::kWareHouse);
    for (const BVFoodMachineVO* machine : sauceMachines()) {
        record->setValFor(std::to_string(machine->id), machine->productionStart);
    }
    modifyExtData(record);
}

void BVGameModel::finishedSauce(const BVFoodMachineVO* machine, int batches) {
    // The product is formed in 64 bits and only then narrowed, so doubling a huge number of
    // batches cannot overflow. Ten batches give 20 units if the speed-up is running at the time of
    // this call. The units reach the stacks in memory only; updateSauceCounts writes the rows.
    addSauceToWareHouse(machine->detailed->foodResId, saturated(std::int64_t{batches} * (isSpedUp(*machine) ? 2 : 1)));
}

bool BVGameModel::isSauceMachineSpeedUp(int slotY) const {
    const BVFoodMachineVO* machine = getMachineBySlotId(kSauceLineX, slotY);
    return machine && isSpedUp(*machine);
}

void BVGameModel::speedUpSauceMachine(int slotY) {
    BVFoodMachineVO* machine = getMachineBySlotId(kSauceLineX, slotY);
    const BVDetailedSauceMachineVO* kind = machine ? tables.sauceMachineKind(machine->detailedId) : nullptr;
    // Covers an empty slot, a machine without a sauce entry, and a speed-up that is still running,
    // so the player cannot pay twice for the same period.
    if (!kind || isSpedUp(*machine)) return;
    // Read once, so that the saved start and the one in memory are the same.
    const std::int64_t now = gameTime();
    if (buyWithRenqi(kind->speedUpNeeds, [&] { setExtValue(ext::kSauceSpeedUp, std::to_string(machine->id), now); })) {
        machine->speedUpStart = now;
    }
}

void BVGameModel::loadSauceMachineSpeedUpInfo() {
    for (BVFoodMachineVO* machine : sauceMachines()) {
        machine->speedUpStart = getExtValue(ext::kSauceSpeedUp, std::to_string(machine->id));
    }
}

// Answers the detailed id of one of the sauce machines, not its own id, and 0 when there are none.
int BVGameModel::getSauceProductionTarget() const {
    const std::vector<BVFoodMachineVO*> candidates = sauceMachines();
    return candidates.empty() ? 0 : pickOne(candidates)->detailedId;
}

bool BVGameModel::ifContainsSauceMachine() const {
    return !sauceMachines().empty();
}
