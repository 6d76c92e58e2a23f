// Real-name verification through the SDK.
#pragma once

#include "ui/UIPanelBase.h"

class UIIdVerifyPanelNoInput : public UIPanelBase {
public:
    bool init(std::function<void()> onConfirm, bool hideScene);
};
