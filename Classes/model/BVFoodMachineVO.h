// One food or sauce machine standing in a slot. The model owns the record and keeps it after the machine is sold.
#pragma once

#include <cstdint>

#include "model/BVDetailedVOs.h"

struct BVFoodMachineVO {
    bool isSauceMachine() const { return lineX < 0; }
    // A build or upgrade stays pending after its time has run out, until the player confirms it.
    bool isBuildPending() const { return buildStartTimeStamp > 0; }
    std::int64_t buildEndTime() const { return buildStartTimeStamp + detailed->buildDuration; }
    // The previous level keeps working during an upgrade; 0 during the first build.
    int levelInForce() const { return levelOf(detailedId) - (isBuildPending() ? 1 : 0); }

    int id = 0;
    int detailedId = 0;
    const BVDetailedFoodMachineVO* detailed = nullptr;
    std::int64_t buildStartTimeStamp = 0;  // 0: confirmed; 1: finished early; else when the build started
    std::int64_t productionStart = 0;      // sauce machines: the start of the current batch
    int lineX = 0;
    int slotY = 0;
    std::int64_t speedUpStart = 0;  // sauce machines: when the last speed-up was bought
    float tileX = 0;
    float tileY = 0;
};
