#include "boardgame/UIMonopolyGameEntriesPanel.h"

#include "core/NotYet.h"

bool UIMonopolyGameEntriesPanel::init() {
    NOT_YET("UIMonopolyGameEntriesPanel::init");
    return UIPanelBase::init(600, 400);
}
