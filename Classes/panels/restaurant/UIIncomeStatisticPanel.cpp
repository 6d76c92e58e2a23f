#include "panels/restaurant/UIIncomeStatisticPanel.h"

#include "core/NotYet.h"

bool UIIncomeStatisticPanel::init() {
    NOT_YET("UIIncomeStatisticPanel::init");
    return UIPanelBase::init(600, 400);
}
