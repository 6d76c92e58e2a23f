// The settings.
#pragma once

#include "ui/UIPanelBase.h"

class UIMenuPanel : public UIPanelBase {
public:
    bool init();
};
