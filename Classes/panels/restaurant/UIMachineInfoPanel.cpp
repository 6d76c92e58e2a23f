#include "panels/restaurant/UIMachineInfoPanel.h"

#include "core/NotYet.h"

bool UIMachineInfoPanel::init() {
    NOT_YET("UIMachineInfoPanel::init");
    return UIPanelBase::init(600, 400);
}

void UIMachineInfoPanel::setMachineVO(BVFoodMachineVO*, const BVDetailedFoodMachineVO*) {
    NOT_YET("UIMachineInfoPanel::setMachineVO");
}
