// A player who buys the cheapest useful thing whenever there is money for it, and saves up once the restaurant may
// expand. It never spends essence, and ignores advertisements, tasks, sauces and day trips.
#pragma once

#include "model/BVGameModel.h"

class GreedyPlayer {
public:
    explicit GreedyPlayer(BVGameModel& model) : model_(model) {}

    // Does one thing at most.
    void act(int now);

private:
    bool confirmFinishedWork(int now);
    bool buildFirstCart();
    bool feedSulkingCustomers();
    bool grow();
    bool buildMachine(const BVDetailedFoodMachineVO& kind);
    bool upgrade(BVFoodMachineVO& machine);

    const BVDetailedFoodMachineVO& rarestKind() const;
    int countOf(int kind) const;

    BVGameModel& model_;
};
