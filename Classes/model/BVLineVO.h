// One production line with its checkout's queue, or the sauce line, which only has slots.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/UTClock.h"
#include "model/BVBuffFactory.h"
#include "model/BVDetailedVOs.h"

struct BVCustomerVO;

inline constexpr int kSauceLineX = -1;
inline constexpr int kSlotsPerLine = 5;

struct BVLineVO {
    // A build stays pending after its time has run out, until the player confirms it.
    bool isBuildPending() const { return buildStartTimeStamp > 0; }
    void resetCustomerFlow() {
        queue.clear();
        incoming = 0;
    }

    int id = -1;  // -1 while the line has no row
    int lineX = kSauceLineX;
    const BVDetailedLineVO* detailed = nullptr;  // null for the sauce line
    std::int64_t buildStartTimeStamp = 0;        // 0: confirmed; 1: finished early; else when the build started
    int numSlots = 0;
    std::vector<int> foods;  // the machine ids whose food it can serve now
    int foodCount = 0;

    std::vector<BVCustomerVO*> queue;   // head first
    int incoming = 0;                   // customers queued here or on their way; the world raises it
    std::optional<UTClock> orderClock;  // set by the checkout while it prepares an order

    BVBuffFactory buffs;
    std::vector<int> sauces;  // unique ids of the warehouse stacks put on the line
};
