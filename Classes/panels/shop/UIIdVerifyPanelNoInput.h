// Real-name verification for the channels whose SDK has a dialog of its own: a notice and one button.
#pragma once

#include "panels/shop/UIRealNamePanel.h"

class UIIdVerifyPanelNoInput : public UIRealNamePanel {
public:
    bool init(std::function<void()> onConfirm, bool hideScene);
};
