/*
 * Picks the next thing to do for the restaurant from the model alone and passes it to virtual
 * methods that a subclass carries out. Each call of manage() tries confirming finished work, then
 * a cart for the sick, then missing dishes, and stops at the first that acts. Only then does it
 * grow the restaurant or, once the restaurant may be upgraded, save for that. No plan is kept
 * between calls, so an action has to show in the model, or the next call chooses the same again.
 */
#include "tests/playtest/player/GreedyPlayer.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr int kGeneralCartKind = 1;
constexpr int kMachinesBeforeNextLine = 3;

}  // namespace

bool GreedyPlayer::manage(std::int64_t now) {
    if (confirmFinishedWork(now) || careForTheSick() || feedSulkingCustomers()) return true;
    // Once the upgrade is open, grow() is no longer reached, and that is how the money adds up:
    // with 4,000 in cash and a price of 5,000 the answer is false until the rest has come in.
    if (!model_.canUpgradeRestaurant()) return grow();
    if (model_.cash < model_.upgradeSituation.level->buildPrice) return false;
    expand();
    return true;
}

bool GreedyPlayer::confirmFinishedWork(std::int64_t now) {
    for (const auto& [lineX, line] : model_.lines) {
        // Work begun at 1,000 that takes 60 is confirmed from 1,060 on, so `now` must come from
        // the same clock as the model's time stamps.
        if (!line->isBuildPending() || now < line->buildStartTimeStamp + line->detailed->buildDuration) continue;
        confirmLine(*line);
        return true;
    }
    for (const auto& [id, machine] : model_.machines) {
        if (!machine->isBuildPending() || now < machine->buildEndTime()) continue;
        confirmMachine(*machine);
        return true;
    }
    BVMedicalCartVO* cart = model_.getMedicalCartByKind(kGeneralCartKind);
    if (!cart || cart->buildState != CartState::Building) return false;
    if (now < cart->buildStartTime + cart->detail->buildDuration) return false;
    confirmCart(*cart);
    return true;
}

bool GreedyPlayer::careForTheSick() {
    const auto isSick = [this](const BVCustomerVO* customer) { return model_.customerShouldSick(customer); };
    const BVMedicalCartDetail* detail = model_.tables.medicalCartKind(detailedIdOf(kGeneralCartKind, 1));
    const BVMedicalCartVO* cart = model_.getMedicalCartByKind(kGeneralCartKind);
    // A cart that is missing from the model counts as not built. One that is being built or stands
    // already ends the matter, so a second is never bought.
    if ((cart && cart->buildState != CartState::NotBuilt) || model_.cash < detail->buildPrice) return false;
    if (std::ranges::none_of(model_.customers, isSick)) return false;
    buildCart(detail->id);
    return true;
}

// Upgrades a machine for a missing dish. Whoever wants a machine that is not there at all is sent away.
bool GreedyPlayer::feedSulkingCustomers() {
    for (BVCustomerVO* customer : model_.customers) {
        for (const int food : customer->detailed->reqs) {
            // A 0 among the wishes is no dish and is passed over.
            if (food == 0 || model_.isFoodAvaliable(food)) continue;
            BVFoodMachineVO* best = nullptr;
            for (const auto& [id, machine] : model_.machines) {
                if (machine->detailed->type != kindOf(food)) continue;
                // Of several machines of that type the one with the highest id is taken.
                if (!best || machine->detailedId > best->detailedId) best = machine;
            }
            if (best) {
                // When the upgrade cannot be had now, the search goes on with the next dish and
                // the next customer, and the customer is not sent away, since a machine of the
                // type is there.
                if (tryUpgrading(*best)) return true;
            } else if (model_.canSellCustomer(customer) && !model_.customerShouldSick(customer)) {
                refer(*customer);
                return true;
            }
        }
    }
    return false;
}

bool GreedyPlayer::grow() {
    const auto upgradePrice = [this](const BVFoodMachineVO* machine) {
        return model_.machineNextLevel(machine->detailedId)->buildPrice;
    };
    BVFoodMachineVO* cheapest = nullptr;
    for (const auto& [id, machine] : model_.machines) {
        if (machine->isBuildPending() || !model_.machineHasNextLevel(machine)) continue;
        if (!cheapest || upgradePrice(machine) < upgradePrice(cheapest)) cheapest = machine;
    }
    const BVDetailedFoodMachineVO& kind = rarestKind();
    // A new machine has to be strictly cheaper than the cheapest upgrade; at 300 against 300 the
    // upgrade wins. If the building comes to nothing, the upgrade is still tried below.
    if ((!cheapest || kind.buildPrice < upgradePrice(cheapest)) && tryBuilding(kind)) return true;
    return cheapest && tryUpgrading(*cheapest);
}

// Takes the next step towards a machine of that kind: a line, a slot, or the machine itself.
bool GreedyPlayer::tryBuilding(const BVDetailedFoodMachineVO& kind) {
    // With 2 lines, the next line is due from 6 machines on. A negative number means that there is
    // no further line. While the money for it is short, no slot is filled either, though grow()
    // may still upgrade.
    if (model_.getNextNewLineX() >= 0 &&
        std::ssize(model_.machines) >= kMachinesBeforeNextLine * model_.getLineCount()) {
        if (model_.cash < model_.getNextNewLine()->buildPrice) return false;
        buildLine();
        return true;
    }
    // The newest line first, which spreads the queues.
    for (const auto& [lineX, line] : model_.lines | std::views::reverse) {
        int slot = 0;
        while (slot < kSlotsPerLine && model_.getMachineBySlotId(lineX, slot)) ++slot;
        // `slot` is now the lowest one without a machine, or kSlotsPerLine when the line is full.
        if (line->isBuildPending() || slot == kSlotsPerLine || model_.hasMachineTypeInLineX(kind.type, lineX)) continue;
        const bool locked = slot >= line->numSlots;
        // A locked slot must be affordable together with its machine: at 100 for the slot and 300
        // for the machine, nothing happens below 400. The slot is unlocked in this call and the
        // machine bought in a later one. When the money is short, older lines are not tried.
        if (model_.cash < kind.buildPrice + (locked ? model_.buffedSlotUnlockPrice(lineX, slot) : 0)) return false;
        locked ? unlockSlot(*line) : buildMachine(*line, slot, kind);
        return true;
    }
    return false;
}

bool GreedyPlayer::tryUpgrading(BVFoodMachineVO& machine) {
    if (machine.isBuildPending() || model_.cash < model_.machineNextLevel(machine.detailedId)->buildPrice) return false;
    upgradeMachine(machine);
    return true;
}

const BVDetailedFoodMachineVO& GreedyPlayer::rarestKind() const {
    auto foodKinds = model_.getDMachineListForSetup() |
                     std::views::filter([](const auto* kind) { return !isSauceMachineId(kind->id); });
    // On a tie the kind that comes first in the list wins. The list must hold at least one kind,
    // as the result is dereferenced.
    return **std::ranges::min_element(foodKinds, {}, [this](const auto* kind) { return countOf(kind->type); });
}

// Machines still being built count too, so the same kind is not ordered twice over while the first
// is under way.
int GreedyPlayer::countOf(int kind) const {
    return std::ranges::count(model_.machines | std::views::values, kind,
                              [](const BVFoodMachineVO* machine) { return machine->detailed->type; });
}
