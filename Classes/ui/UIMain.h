// The root of the HUD: its bars, the panel stack, and the alerts and confirms.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

class UIMain : public stage::Node {
public:
    static UIMain* getInstance();

    void showAlertLabel(const std::string& text);
    void showConfirm(const std::string& text, std::function<void(bool)> callback);
    void showConfirmLocked(const std::string& text, std::function<void(bool)> callback);
    void showGoldAlertDialog(int shortfall);
    void showGreenEssenceAlertDialog(int shortfall);
    void showPanelOnStack(stage::Node* panel);
    void showIndicator();
    void hideIndicator();
    void popAllPanels();
    void hideSideBars();
    void setRealNameBtnShow(bool show);
};
