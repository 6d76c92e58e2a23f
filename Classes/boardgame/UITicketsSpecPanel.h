// What the board game's tickets are.
#pragma once

#include "ui/UIPanelBase.h"

class UITicketsSpecPanel : public UIPanelBase {
public:
    bool init();
};
