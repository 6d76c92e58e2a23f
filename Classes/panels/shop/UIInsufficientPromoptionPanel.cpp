#include "panels/shop/UIInsufficientPromoptionPanel.h"

#include "core/NotYet.h"

bool UIInsufficientPromoptionPanel::init(const std::string&, int) {
    NOT_YET("UIInsufficientPromoptionPanel::init");
    return UIPanelBase::init(600, 400);
}
