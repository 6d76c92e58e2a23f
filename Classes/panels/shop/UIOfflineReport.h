// What happened while the player was away.
#pragma once

#include "ui/UIPanelBase.h"

class UIOfflineReport : public UIPanelBase {
public:
    bool init();
};
