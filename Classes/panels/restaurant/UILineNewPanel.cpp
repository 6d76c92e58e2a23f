#include "panels/restaurant/UILineNewPanel.h"

#include "core/NotYet.h"

bool UILineNewPanel::init() {
    NOT_YET("UILineNewPanel::init");
    return UIPanelBase::init(600, 400);
}

void UILineNewPanel::setLineVO(const BVDetailedLineVO*) {
    NOT_YET("UILineNewPanel::setLineVO");
}
