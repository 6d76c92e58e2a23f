#include "panels/shop/UITaskDetailPanel.h"

#include "core/NotYet.h"

bool UITaskDetailPanel::init() {
    NOT_YET("UITaskDetailPanel::init");
    return UIPanelBase::init(600, 400);
}
