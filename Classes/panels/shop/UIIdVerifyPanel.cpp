#include "panels/shop/UIIdVerifyPanel.h"

#include "core/NotYet.h"

bool UIIdVerifyPanel::init() {
    NOT_YET("UIIdVerifyPanel::init");
    return UIPanelBase::init(600, 400);
}
