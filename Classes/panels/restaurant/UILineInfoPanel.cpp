#include "panels/restaurant/UILineInfoPanel.h"

#include "core/NotYet.h"

bool UILineInfoPanel::init() {
    NOT_YET("UILineInfoPanel::init");
    return UIPanelBase::init(600, 400);
}

void UILineInfoPanel::setLineVO(BVLineVO*) {
    NOT_YET("UILineInfoPanel::setLineVO");
}
