#include "panels/shop/UIOfflineReport.h"

#include "core/NotYet.h"

bool UIOfflineReport::init() {
    NOT_YET("UIOfflineReport::init");
    return UIPanelBase::init(600, 400);
}
