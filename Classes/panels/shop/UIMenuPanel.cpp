#include "panels/shop/UIMenuPanel.h"

#include "core/NotYet.h"

bool UIMenuPanel::init() {
    NOT_YET("UIMenuPanel::init");
    return UIPanelBase::init(600, 400);
}
