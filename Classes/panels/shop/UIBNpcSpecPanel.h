// A member of staff and what they are good for. No screen opens it.
#pragma once

#include "ui/UIPanelBase.h"

class UIBNpcSpecPanel : public UIPanelBase {
public:
    bool init();
    void setBNpcName(const std::string& name);

private:
    stage::Sprite* picture_ = nullptr;
    stage::Label* name_ = nullptr;
    stage::Label* description_ = nullptr;
};
