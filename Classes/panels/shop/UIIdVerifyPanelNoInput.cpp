#include "panels/shop/UIIdVerifyPanelNoInput.h"

#include "core/NotYet.h"

bool UIIdVerifyPanelNoInput::init() {
    NOT_YET("UIIdVerifyPanelNoInput::init");
    return UIPanelBase::init(600, 400);
}
