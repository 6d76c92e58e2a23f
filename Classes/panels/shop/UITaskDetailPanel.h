// The daily mini-tasks.
#pragma once

#include "ui/UIPanelBase.h"

class UITaskDetailPanel : public UIPanelBase {
public:
    bool init();
};
