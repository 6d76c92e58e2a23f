// The choice of a machine for an empty slot: one card for each kind that the slot's line does not have yet.
#pragma once

#include "ui/UIPanelBase.h"

struct BVDetailedFoodMachineVO;
template <class T>
class UICardRow;

class UIMachineSetupPanel : public UIPanelBase {
public:
    bool init();
    void setLineX(int lineX, int slotY);

private:
    void onSetupClick(int detailedId);

    int lineX_ = 0;
    int slotY_ = 0;
    UICardRow<const BVDetailedFoodMachineVO*>* cards_ = nullptr;
};
