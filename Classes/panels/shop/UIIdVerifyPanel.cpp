#include "panels/shop/UIIdVerifyPanel.h"

#include "core/NotYet.h"

bool UIIdVerifyPanel::init(std::function<void(const std::string&, const std::string&)>, bool) {
    NOT_YET("UIIdVerifyPanel::init");
    return UIPanelBase::init(600, 400);
}
