// A machine under construction.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

class UIMachineProgressPanel : public UIPanelBase {
public:
    bool init();
    void setMachineVO(BVFoodMachineVO* machine);
};
