// One candidate in the recruit booth's list. The model keeps the record after the candidate has left the list.
#pragma once

#include <cstdint>
#include <string>

#include "model/BVDetailedVOs.h"

struct BVCustomerResVO {
    int id = 0;
    std::string name;
    const BVDetailedCustomerVO* detailed = nullptr;
    int detailedId = 0;
    int buyPrice = 0;  // what dismissing it costs, in cash
    int harvest = 0;
    int tip = 0;
    int vipType = 0;
    std::int64_t brainwashStart = 0;  // 0 until its waiting time is first asked for; not saved
};
