// The offer for missing "cash" or "oil".
#pragma once

#include "ui/UIPanelBase.h"

class UIInsufficientPromoptionPanel : public UIPanelBase {
public:
    bool init(const std::string& kind, int shortfall);
};
