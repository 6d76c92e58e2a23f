#include "panels/restaurant/UICustomerResShopPanel.h"

#include "core/NotYet.h"

bool UICustomerResShopPanel::init() {
    NOT_YET("UICustomerResShopPanel::init");
    return UIPanelBase::init(600, 400);
}
