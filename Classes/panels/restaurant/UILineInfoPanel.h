// A finished line.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

class UILineInfoPanel : public UIPanelBase {
public:
    bool init();
    void setLineVO(BVLineVO* line);
};
