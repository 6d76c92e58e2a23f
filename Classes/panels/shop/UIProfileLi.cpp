/*
 * Lays out a strip with an icon at the left and a line of text beside it. Both are created blank
 * by init, which must run before setContent or setString fills them.
 */
#include "panels/shop/UIProfileLi.h"

using namespace stage;

bool UIProfileLi::init() {
    ui::addFrame(this, {.frame = "mainframe_2", .box = {0, 0, 692, 48}, .anchor = anchor::kCentre});
    icon_ = ui::addSprite(this, {.at = {-322, 0}});
    label_ =
        ui::addLabel(this, {.size = 22, .box = {-296, 0, 600, 50}, .align = HAlign::left, .anchor = anchor::kLeft});
    return true;
}

void UIProfileLi::setContent(const std::string& iconFrame, const std::string& text, float iconScale) {
    setString(text);
    icon_->setFrame(iconFrame);
    icon_->setScale(iconScale);
}
