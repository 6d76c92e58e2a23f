/*
 * Builds an offer from a framed description, an optional picture and a priced button whose tap
 * runs the stored callback. init creates the widgets that the setters then change, so it has to
 * run before them. forOneMorePlace is the ready-made small form and adds the closing that the
 * plain panel leaves to its callback.
 */
#include "panels/restaurant/UIUnlockPanel.h"

#include "core/Lifetime.h"
#include "core/Palette.h"

using namespace stage;

UIUnlockPanel* UIUnlockPanel::forOneMorePlace(int price, const std::string& description, std::function<void()> unlock) {
    auto* offer = make_auto<UIUnlockPanel>(false, 600, 300);
    offer->setAmount(price);
    // This goes before the text and the alignment, because it puts a new, empty label in place of
    // the old one.
    offer->setDescriptionPos({-270, -85}, {540, 95});
    offer->setDesctiptionString(description);
    offer->setStringPositionY(-90);
    offer->setUnlockButtonPositionY(-230);
    offer->setUnlockCallback([offer, unlock = std::move(unlock)] {
        unlock();
        offer->closeMe();
    });
    return offer;
}

bool UIUnlockPanel::init(bool payInCash, float width, float height) {
    UIPanelBase::init(width, height);
    innerFrame_ = addFrame({.box = {20 - width / 2, -81, width - 40, 200}});
    button_ = addButton({.type = payInCash ? BTN_YELLOW_CASH : BTN_GREEN_OIL,
                         .centre = {2, -340},
                         .size = {313, 85},
                         .caption = "解锁按钮"},
                        [this] {
                            // A tap that comes while the panel is being removed is dropped, so the
                            // callback cannot run again during the closing.
                            if (onUnlock_ && !isRemoving) onUnlock_();
                        });
    description_ = addLabel(
        {.box = {-70, -90, 365, 182}, .align = HAlign::left, .vAlign = VAlign::top, .color = palette::kLightGrey});
    return true;
}

void UIUnlockPanel::setAmount(int amount) {
    button_->getValLabel()->setText(std::to_string(amount));
}

void UIUnlockPanel::setDescriptionPos(Vec2 topLeft, Size size) {
    removeChild(description_);
    // The new label does not take over the grey colour and the top-left alignment from init
    // either.
    description_ = addLabel({.box = {topLeft, size}});
}

void UIUnlockPanel::setStringPositionY(float y) {
    description_->setAlignment(HAlign::centre, VAlign::top);
    description_->setY(y);
}

void UIUnlockPanel::setDescriptionPic(const std::string& frameName) {
    picture_ = addSprite({.frame = frameName, .at = {-190, -181}});
}

void UIUnlockPanel::setDescriptionPicScale(float scale) {
    if (picture_) picture_->setScale(scale);
}
