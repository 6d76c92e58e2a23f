// A finished machine and its next level.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

struct BVDetailedFoodMachineVO;

class UIMachineInfoPanel : public UIPanelBase {
public:
    bool init();
    void setMachineVO(BVFoodMachineVO* machine, const BVDetailedFoodMachineVO* next);
};
