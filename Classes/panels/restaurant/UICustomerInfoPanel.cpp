#include "panels/restaurant/UICustomerInfoPanel.h"

#include "core/NotYet.h"

bool UICustomerInfoPanel::init() {
    NOT_YET("UICustomerInfoPanel::init");
    return UIPanelBase::init(600, 400);
}

void UICustomerInfoPanel::setCustomerVO(BVCustomerVO*) {
    NOT_YET("UICustomerInfoPanel::setCustomerVO");
}
