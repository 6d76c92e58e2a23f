/*
 * Plays the model by fixed priorities: confirm finished building work, get a first medical cart,
 * help customers who miss a dish, then grow or save for a larger restaurant. A helper returns true
 * when it has used up the turn, and act stops at the first of the three that does. Once
 * canUpgradeRestaurant holds, grow is skipped, so that cash can pile up for the upgrade.
 */
#include "tests/data/GreedyPlayer.h"

#include <algorithm>
#include <ranges>

#include "core/events/RestaurantEvents.h"

void GreedyPlayer::act(int now) {
    if (confirmFinishedWork(now) || buildFirstCart() || feedSulkingCustomers()) return;
    if (!model_.canUpgradeRestaurant()) {
        grow();
    } else if (model_.cash >= model_.upgradeSituation.level->buildPrice) {
        model_.upgradeRestaurant();
    }
}

bool GreedyPlayer::confirmFinishedWork(int now) {
    for (const auto& [lineX, line] : model_.lines) {
        // A line started at 100 with a duration of 60 can be confirmed from 160 on. Returning
        // right after the emit also means that the loop does not continue over a map that may have
        // changed.
        if (!line->isBuildPending() || now < line->buildStartTimeStamp + line->detailed->buildDuration) continue;
        emit(N_UI_CONFIRM_FINISH_LINE, lineX);
        return true;
    }
    for (const auto& [id, machine] : model_.machines) {
        if (!machine->isBuildPending() || now < machine->buildEndTime()) continue;
        model_.machineFinishConfirm(machine);
        return true;
    }
    // The cart is finished without a look at the clock, and the turn goes on afterwards.
    if (BVMedicalCartVO* cart = model_.getMedicalCartByKind(1); cart && cart->buildState == CartState::Building) {
        model_.finishBuildingMedicalCart(cart);
    }
    return false;
}

bool GreedyPlayer::buildFirstCart() {
    const auto isSick = [this](const BVCustomerVO* customer) { return model_.customerShouldSick(customer); };
    // The tables must hold this entry, because its price is read as soon as there is no cart yet.
    const BVMedicalCartDetail* detail = model_.tables.medicalCartKind(detailedIdOf(1, 1));
    if (model_.getMedicalCartByKind(1) || model_.cash < detail->buildPrice) return false;
    if (std::ranges::none_of(model_.customers, isSick)) return false;
    model_.buildMedicalCart(model_.addNewMedicalCart({.id = detail->id}));
    return true;
}

// Upgrades a machine for a missing dish. Whoever wants a machine that is not there at all is sent away.
bool GreedyPlayer::feedSulkingCustomers() {
    for (BVCustomerVO* customer : model_.customers) {
        for (const int food : customer->detailed->reqs) {
            // 0 marks an unused place in reqs.
            if (food == 0 || model_.isFoodAvaliable(food)) continue;
            BVFoodMachineVO* best = nullptr;
            for (const auto& [id, machine] : model_.machines) {
                if (machine->detailed->type != kindOf(food)) continue;
                if (!best || machine->detailedId > best->detailedId) best = machine;
            }
            // Among several machines of the kind, the one with the highest detailedId is upgraded.
            // If that is not possible now, the search goes on with the next dish.
            if (best ? upgrade(*best) : model_.customerSell(customer)) return true;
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
        // The next level has to exist before upgradePrice is called, which dereferences it.
        if (machine->isBuildPending() || !model_.machineHasNextLevel(machine)) continue;
        if (!cheapest || upgradePrice(machine) < upgradePrice(cheapest)) cheapest = machine;
    }
    const BVDetailedFoodMachineVO& kind = rarestKind();
    // A new machine goes first if it is strictly cheaper than the cheapest upgrade, or if there is
    // no upgrade: 300 against 500 builds, 500 against 500 upgrades. If buildMachine returns false,
    // the upgrade gets its chance in the same turn.
    if ((!cheapest || kind.buildPrice < upgradePrice(cheapest)) && buildMachine(kind)) return true;
    return cheapest && upgrade(*cheapest);
}

bool GreedyPlayer::buildMachine(const BVDetailedFoodMachineVO& kind) {
    // The newest line first, which spreads the queues.
    if (model_.getNextNewLineX() >= 0 && std::ssize(model_.machines) >= 3 * model_.getLineCount()) {
        // With two lines, six machines make the next line due. Until it can be paid, no machine is
        // built; its own machines follow in later turns.
        return model_.cash >= model_.getNextNewLine()->buildPrice && model_.lineSetup();
    }
    for (const auto& [lineX, line] : model_.lines | std::views::reverse) {
        if (line->isBuildPending() || line->numSlots == kSlotsPerLine) continue;
        if (model_.hasMachineTypeInLineX(kind.type, lineX)) continue;
        // The next slot to open, read before lineSlotSetup opens it. Its price and the machine's
        // are checked together, so that no slot is paid for while the machine is still too dear.
        // If cash is short, older lines are not tried.
        const int slot = line->numSlots;
        if (model_.cash < kind.buildPrice + model_.buffedSlotUnlockPrice(lineX, slot)) return false;
        model_.lineSlotSetup(lineX);
        return model_.machineSetup(lineX, slot, kind.id);
    }
    return false;
}

bool GreedyPlayer::upgrade(BVFoodMachineVO& machine) {
    if (machine.isBuildPending() || model_.cash < model_.machineNextLevel(machine.detailedId)->buildPrice) return false;
    model_.machineUpgrade(&machine);
    return true;
}

const BVDetailedFoodMachineVO& GreedyPlayer::rarestKind() const {
    auto foodKinds = model_.getDMachineListForSetup() |
                     std::views::filter([](const auto* kind) { return !isSauceMachineId(kind->id); });
    // The reference is to the entry itself and not to the local view, so it may be returned. Equal
    // counts give the first kind in the list, which must not be empty.
    return **std::ranges::min_element(foodKinds, {}, [this](const auto* kind) { return countOf(kind->type); });
}

int GreedyPlayer::countOf(int kind) const {
    return std::ranges::count(model_.machines | std::views::values, kind,
                              [](const BVFoodMachineVO* machine) { return machine->detailed->type; });
}
