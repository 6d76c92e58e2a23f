#include "panels/shop/UIOilSpecPanel.h"

#include "core/NotYet.h"

bool UIOilSpecPanel::init() {
    NOT_YET("UIOilSpecPanel::init");
    return UIPanelBase::init(600, 400);
}
