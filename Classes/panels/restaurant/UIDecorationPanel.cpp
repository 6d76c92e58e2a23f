#include "panels/restaurant/UIDecorationPanel.h"

#include "core/NotYet.h"

bool UIDecorationPanel::init() {
    NOT_YET("UIDecorationPanel::init");
    return UIPanelBase::init(600, 400);
}

void UIDecorationPanel::show(VWDecoration*) {
    NOT_YET("UIDecorationPanel::show");
}
