// The offer to unlock something.
#pragma once

#include "ui/UIPanelBase.h"

class UIUnlockPanel : public UIPanelBase {
public:
    bool init(bool payInCash, float width, float height);
    void setAmount(int amount);
    void setDesctiptionString(const std::string& text);
    void setDescriptionPic(const std::string& frameName);
    void setDescriptionPicScale(float scale);
    void setUnlockCallback(std::function<void()> callback);
    void setDescriptionPos(stage::Vec2, stage::Size);
    void setStringPositionY(float);
    void setUnlockButtonPositionY(float);
    void setFrameHeight(float);
};
