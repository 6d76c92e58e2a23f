// Asks whether the player wants to watch an advertisement for a benefit.
#pragma once

#include <functional>
#include <string>

#include "ui/UIPanelBase.h"

class UIWatchAdConfirmPanel : public UIPanelBase {
public:
    bool init();

    void setIcon(const std::string& frameName);
    void setLabel(const std::string& text);
    void setAdId(const std::string& placementId);
    void setRewardVideoCallback(std::function<void()> callback);
    void setCancelBtnCallback(std::function<void()> callback);
};
