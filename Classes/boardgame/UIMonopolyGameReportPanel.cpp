#include "boardgame/UIMonopolyGameReportPanel.h"

#include "core/NotYet.h"

bool UIMonopolyGameReportPanel::init(const std::unordered_map<std::string, int>&) {
    NOT_YET("UIMonopolyGameReportPanel::init");
    return UIPanelBase::init(600, 400);
}
