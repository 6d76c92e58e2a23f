#include "panels/restaurant/UICustomerSickInfoPanel.h"

#include "core/NotYet.h"

bool UICustomerSickInfoPanel::init(BVCustomerVO*) {
    NOT_YET("UICustomerSickInfoPanel::init");
    return UIPanelBase::init(600, 400);
}
