// The offer of the next line.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

struct BVDetailedLineVO;

class UILineNewPanel : public UIPanelBase {
public:
    bool init();
    void setLineVO(const BVDetailedLineVO* line);
};
