// The choice of a machine for an empty slot.
#pragma once

#include "ui/UIPanelBase.h"

class UIMachineSetupPanel : public UIPanelBase {
public:
    bool init();
    void setLineX(int lineX, int slotY);
};
