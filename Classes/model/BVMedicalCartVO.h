// One medical cart of the hospital. Its id rises with every upgrade; its kind and its address stay the same.
#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/base/Geometry.h"
#include "model/BVDetailedVOs.h"

struct BVCustomerVO;

// The numbers are those of the save's "buildState" column.
enum class CartState { NotBuilt = 0, Building = 1, Built = 2, Upgrading = 3 };

struct BVMedicalCartVO {
    int id = 0;
    stage::Vec2 tile{};
    CartState buildState = CartState::NotBuilt;
    bool idle = false;  // may take its next patient
    const BVMedicalCartDetail* detail = nullptr;
    std::int64_t buildStartTime = 0;
    std::deque<BVCustomerVO*> queue;        // head first; kept by the world
    std::map<int, BVCustomerVO*> patients;  // by customer id: sent here and not yet in the queue
};
