#include "boardgame/UITicketsSpecPanel.h"

#include "core/NotYet.h"

bool UITicketsSpecPanel::init() {
    NOT_YET("UITicketsSpecPanel::init");
    return UIPanelBase::init(600, 400);
}
