// The greedy player on the running game. It may look at anything to decide, but acts only through its hands. On top of
// managing the restaurant it does what the tutorial teaches: a referral, a day trip, a sauce, the disco and the sick.
#pragma once

#include "tests/playtest/player/GreedyPlayer.h"
#include "tests/playtest/player/Hands.h"

namespace playtest {

class Player : private GreedyPlayer {
public:
    explicit Player(Driver& driver) : driver_(driver), hands_(driver) {}

    // Finishes what it has begun, so it may take a little longer. Fails when errand after errand goes wrong, and when
    // the restaurant does not show, as on the cover after a restart.
    void playUntil(const std::function<bool()>& isEnough, double seconds);

private:
    void requireRestaurant();
    bool runOneErrand();
    bool followTutorial();
    bool referSulkingCustomer();
    void takeDayTrip();
    void unlockWarehouse();
    void putSauceOnFirstLine();
    bool sendPatientToCart();
    bool launchDisco();

    void confirmLine(const BVLineVO& line) override;
    void confirmMachine(BVFoodMachineVO& machine) override;
    void confirmCart(BVMedicalCartVO& cart) override;
    void buildLine() override;
    void unlockSlot(const BVLineVO& line) override;
    void buildMachine(const BVLineVO& line, int slot, const BVDetailedFoodMachineVO& kind) override;
    void upgradeMachine(BVFoodMachineVO& machine) override;
    void buildCart(int id) override;
    void refer(BVCustomerVO& customer) override;
    void expand() override;

    Driver& driver_;
    Hands hands_;
};

}  // namespace playtest
