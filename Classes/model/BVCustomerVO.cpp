/*
 * Adds tip and order price without overflowing, and wipes what belongs to a single visit.
 */
#include "model/BVCustomerVO.h"

#include "model/ModelSupport.h"

int BVCustomerVO::getOrderEarn() const {
    return saturated(std::int64_t{tip} + detailed->orderEarn);
}

void BVCustomerVO::resetCustomerFlow() {
    route.clear();
    expGain = 0;
    visitEarn = 0;
    visitRenqi = 0;
    foodNames.clear();
    queuePlace = -1;
    digestHelped = false;
}
