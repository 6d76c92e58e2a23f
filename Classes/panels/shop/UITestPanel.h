// The developer's panel: shows the counters of the minors' rules, and sets them, the currencies and the login server
// by hand. No screen opens it, and its captions are not translated.
#pragma once

#include "ui/UIPanelBase.h"

class UIPlaceHolder;

class UITestPanel : public UIPanelBase {
public:
    bool init();

private:
    void addValues();
    void addServerControls();
    void addCurrencyControls();
    void addLimitControls();
    void addControl(const char* caption, stage::Vec2 centre, stage::Size size, std::function<void()> onClick);
};
