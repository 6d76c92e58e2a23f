#include "panels/restaurant/UIMachineSetupPanel.h"

#include "core/NotYet.h"

bool UIMachineSetupPanel::init() {
    NOT_YET("UIMachineSetupPanel::init");
    return UIPanelBase::init(600, 400);
}

void UIMachineSetupPanel::setLineX(int, int) {
    NOT_YET("UIMachineSetupPanel::setLineX");
}
