// A player who buys the cheapest useful thing whenever there is money for it, and saves up once the restaurant may
// expand. It never spends essence and watches no advertisement. This class only decides; a subclass carries it out.
#pragma once

#include <cstdint>

#include "model/BVGameModel.h"

class GreedyPlayer {
public:
    virtual ~GreedyPlayer() = default;

    // Does one thing at most, and answers whether it did. The model must have been loaded, with its tables.
    bool manage(std::int64_t now);

protected:
    virtual void confirmLine(const BVLineVO& line) = 0;
    virtual void confirmMachine(BVFoodMachineVO& machine) = 0;
    virtual void confirmCart(BVMedicalCartVO& cart) = 0;
    virtual void buildLine() = 0;
    virtual void unlockSlot(const BVLineVO& line) = 0;
    virtual void buildMachine(const BVLineVO& line, int slot, const BVDetailedFoodMachineVO& kind) = 0;
    virtual void upgradeMachine(BVFoodMachineVO& machine) = 0;
    virtual void buildCart(int id) = 0;
    virtual void refer(BVCustomerVO& customer) = 0;
    virtual void expand() = 0;

    BVGameModel& model_ = *BVGameModel::getInstance();

private:
    bool confirmFinishedWork(std::int64_t now);
    bool careForTheSick();
    bool feedSulkingCustomers();
    bool grow();
    bool tryBuilding(const BVDetailedFoodMachineVO& kind);
    bool tryUpgrading(BVFoodMachineVO& machine);

    const BVDetailedFoodMachineVO& rarestKind() const;
    int countOf(int kind) const;
};
