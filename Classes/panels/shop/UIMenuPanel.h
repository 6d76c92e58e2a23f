// The settings of the running game: sound, music, the upload of the save, the account and the way out.
#pragma once

#include "ui/UIPanelBase.h"

class UIMenuPanel : public UIPanelBase {
public:
    bool init();

private:
    stage::Button* addKey(stage::Vec2 at, stage::Vec2 anchor);
    void showCloudSaveButton();
    // The frame with "_off" added shows the other state.
    void addSwitch(const std::string& frame, stage::Vec2 at, stage::Vec2 anchor, bool (*isOn)(), void (*toggle)());
    void showAccountInfo();
};
