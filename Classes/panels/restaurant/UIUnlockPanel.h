// The offer to unlock something for cash or for renqi. It does not close itself after the button: the callback decides.
#pragma once

#include <functional>
#include <string>

#include "ui/UIPanelBase.h"

class UIUnlockPanel : public UIPanelBase {
public:
    // The small offer of one more place for renqi, which closes after `unlock` whether or not that succeeds.
    static UIUnlockPanel* forOneMorePlace(int price, const std::string& description, std::function<void()> unlock);

    bool init(bool payInCash, float width, float height);

    void setAmount(int amount);
    void setUnlockCallback(std::function<void()> callback) { onUnlock_ = std::move(callback); }
    void setUnlockButtonPositionY(float y) { button_->setY(y); }

    void setDesctiptionString(const std::string& text) { description_->setText(text); }
    // Empties the description.
    void setDescriptionPos(stage::Vec2 topLeft, stage::Size size);
    // Also centres the text.
    void setStringPositionY(float y);
    void setDescriptionPic(const std::string& frameName);
    void setDescriptionPicScale(float scale);

    void setFrameHeight(float height) { innerFrame_->setSize({innerFrame_->size().width, height}); }
    void setFrameEnabled(bool enabled) { innerFrame_->setVisible(enabled); }

private:
    stage::NineSlice* innerFrame_ = nullptr;
    BVButton* button_ = nullptr;
    stage::Label* description_ = nullptr;
    stage::Sprite* picture_ = nullptr;
    std::function<void()> onUnlock_;
};
