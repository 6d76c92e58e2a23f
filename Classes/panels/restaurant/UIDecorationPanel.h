// The variants of a decoration.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

class UIDecorationPanel : public UIPanelBase {
public:
    bool init();
    void show(VWDecoration* decoration);
};
