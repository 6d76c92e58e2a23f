#include "panels/restaurant/UICustomerSpecPanel.h"

#include "core/NotYet.h"

bool UICustomerSpecPanel::init() {
    NOT_YET("UICustomerSpecPanel::init");
    return UIPanelBase::init(600, 400);
}

void UICustomerSpecPanel::setCustomerVO(BVCustomerResVO*) {
    NOT_YET("UICustomerSpecPanel::setCustomerVO");
}
