#include "panels/restaurant/UIMachineProgressPanel.h"

#include "core/NotYet.h"

bool UIMachineProgressPanel::init() {
    NOT_YET("UIMachineProgressPanel::init");
    return UIPanelBase::init(600, 400);
}

void UIMachineProgressPanel::setMachineVO(BVFoodMachineVO*) {
    NOT_YET("UIMachineProgressPanel::setMachineVO");
}
