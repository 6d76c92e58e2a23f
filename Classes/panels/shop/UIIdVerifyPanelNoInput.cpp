#include "panels/shop/UIIdVerifyPanelNoInput.h"

#include "core/NotYet.h"

bool UIIdVerifyPanelNoInput::init(std::function<void()>, bool) {
    NOT_YET("UIIdVerifyPanelNoInput::init");
    return UIPanelBase::init(600, 400);
}
