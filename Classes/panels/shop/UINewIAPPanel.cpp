#include "panels/shop/UINewIAPPanel.h"

#include "core/NotYet.h"

bool UINewIAPPanel::init() {
    NOT_YET("UINewIAPPanel::init");
    return UIPanelBase::init(600, 400);
}

void UINewIAPPanel::showIapItemById(const std::string&) {
    NOT_YET("UINewIAPPanel::showIapItemById");
}
