#include "panels/restaurant/UIUnlockPanel.h"

#include "core/NotYet.h"

bool UIUnlockPanel::init(bool, float, float) {
    NOT_YET("UIUnlockPanel::init");
    return UIPanelBase::init(600, 400);
}

void UIUnlockPanel::setAmount(int) {
    NOT_YET("UIUnlockPanel::setAmount");
}

void UIUnlockPanel::setDesctiptionString(const std::string&) {
    NOT_YET("UIUnlockPanel::setDesctiptionString");
}

void UIUnlockPanel::setDescriptionPic(const std::string&) {
    NOT_YET("UIUnlockPanel::setDescriptionPic");
}

void UIUnlockPanel::setDescriptionPicScale(float) {
    NOT_YET("UIUnlockPanel::setDescriptionPicScale");
}

void UIUnlockPanel::setUnlockCallback(std::function<void()>) {
    NOT_YET("UIUnlockPanel::setUnlockCallback");
}

void UIUnlockPanel::setDescriptionPos(stage::Vec2, stage::Size) {
    NOT_YET("UIUnlockPanel::setDescriptionPos");
}

void UIUnlockPanel::setStringPositionY(float) {
    NOT_YET("UIUnlockPanel::setStringPositionY");
}

void UIUnlockPanel::setUnlockButtonPositionY(float) {
    NOT_YET("UIUnlockPanel::setUnlockButtonPositionY");
}

void UIUnlockPanel::setFrameHeight(float) {
    NOT_YET("UIUnlockPanel::setFrameHeight");
}
