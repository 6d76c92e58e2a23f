// What the board game has won.
#pragma once

#include "ui/UIPanelBase.h"

class UIMonopolyGameReportPanel : public UIPanelBase {
public:
    bool init(const std::unordered_map<std::string, int>& results);
};
