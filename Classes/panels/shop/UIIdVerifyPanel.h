// Real-name verification by name and number.
#pragma once

#include "ui/UIPanelBase.h"

class UIIdVerifyPanel : public UIPanelBase {
public:
    bool init(std::function<void(const std::string& name, const std::string& idNumber)> onSubmit, bool hideScene);
};
