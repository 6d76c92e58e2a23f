#include "panels/restaurant/UILineProgressPanel.h"

#include "core/NotYet.h"

bool UILineProgressPanel::init() {
    NOT_YET("UILineProgressPanel::init");
    return UIPanelBase::init(600, 400);
}

void UILineProgressPanel::setLineVO(BVLineVO*) {
    NOT_YET("UILineProgressPanel::setLineVO");
}
