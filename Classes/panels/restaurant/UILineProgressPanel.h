// A line under construction.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

class UILineProgressPanel : public UIPanelBase {
public:
    bool init();
    void setLineVO(BVLineVO* line);
};
