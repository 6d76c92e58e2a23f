// The greedy player without a screen: its decisions go straight to the model.
#pragma once

#include "core/events/RestaurantEvents.h"
#include "tests/playtest/player/GreedyPlayer.h"

// Carries out each decision of the greedy player by a direct call, without waiting for a tap or an
// animation. The calls go to model_, except that a finished line is confirmed by an event carrying
// its lineX.
class SimulatedPlayer : public GreedyPlayer {
    void confirmLine(const BVLineVO& line) override { emit(N_UI_CONFIRM_FINISH_LINE, line.lineX); }
    void confirmMachine(BVFoodMachineVO& machine) override { model_.machineFinishConfirm(&machine); }
    void confirmCart(BVMedicalCartVO& cart) override { model_.finishBuildingMedicalCart(&cart); }
    void buildLine() override { model_.lineSetup(); }
    void unlockSlot(const BVLineVO& line) override { model_.lineSlotSetup(line.lineX); }
    void buildMachine(const BVLineVO& line, int slot, const BVDetailedFoodMachineVO& kind) override {
        model_.machineSetup(line.lineX, slot, kind.id);
    }
    void upgradeMachine(BVFoodMachineVO& machine) override { model_.machineUpgrade(&machine); }
    // The cart has to be added first, because buildMedicalCart takes what addNewMedicalCart
    // returns.
    void buildCart(int id) override { model_.buildMedicalCart(model_.addNewMedicalCart({.id = id})); }
    void refer(BVCustomerVO& customer) override { model_.customerSell(&customer); }
    void expand() override { model_.upgradeRestaurant(); }
};
