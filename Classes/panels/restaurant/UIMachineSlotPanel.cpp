#include "panels/restaurant/UIMachineSlotPanel.h"

#include "core/NotYet.h"

bool UIMachineSlotPanel::init() {
    NOT_YET("UIMachineSlotPanel::init");
    return UIPanelBase::init(600, 400);
}

void UIMachineSlotPanel::setSlotVO(BVLineVO*) {
    NOT_YET("UIMachineSlotPanel::setSlotVO");
}
