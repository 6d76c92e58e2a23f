// The offer to build a medical cart on its empty place.
#pragma once

#include "panels/restaurant/UIMedicalCartPanel.h"

class UIMedicalCartBuildPanel : public UIMedicalCartPanel {
public:
    bool init(BVMedicalCartVO* cart);

private:
    void onSetupClick();
};
