// The ways into the board game.
#pragma once

#include "ui/UIPanelBase.h"

class UIMonopolyGameEntriesPanel : public UIPanelBase {
public:
    bool init();
};
