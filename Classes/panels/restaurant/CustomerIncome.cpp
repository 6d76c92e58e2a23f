/*
 * Sums expMax times orderEarn over the levels below the given one, so a kind's first level yields
 * 0.
 */
#include "panels/restaurant/CustomerIncome.h"

#include "model/BVGameModel.h"

std::int64_t incomeOfLowerLevels(int detailedId) {
    std::int64_t income = 0;
    for (int id = detailedIdOf(kindOf(detailedId), 1); id < detailedId; ++id) {
        const BVDetailedCustomerVO* level = BVGameModel::getInstance()->tables.customerKind(id);
        if (level) income += std::int64_t{level->expMax} * level->orderEarn;
    }
    return income;
}
