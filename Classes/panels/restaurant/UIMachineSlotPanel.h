// The offer of a locked slot.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

class UIMachineSlotPanel : public UIPanelBase {
public:
    bool init();
    void setSlotVO(BVLineVO* line);
};
