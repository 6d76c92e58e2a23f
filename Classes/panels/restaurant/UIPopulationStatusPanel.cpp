#include "panels/restaurant/UIPopulationStatusPanel.h"

#include "core/NotYet.h"

bool UIPopulationStatusPanel::init() {
    NOT_YET("UIPopulationStatusPanel::init");
    return UIPanelBase::init(600, 400);
}
