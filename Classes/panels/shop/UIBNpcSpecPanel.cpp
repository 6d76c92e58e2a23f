/*
 * Shows the picture, name and description that belong to the name given to setBNpcName. init
 * creates the widgets without content, so it has to run first.
 */
#include "panels/shop/UIBNpcSpecPanel.h"

#include "BVResUtil.h"
#include "core/UTLanguage.h"

using namespace stage;

bool UIBNpcSpecPanel::init() {
    if (!UIPanelBase::init(618, 380)) return false;
    addFrame({.frame = "mainframe_2", .box = {-1, -217, 573, 270}, .anchor = anchor::kCentre});
    addFrame({.frame = "mainframe_2", .box = {-172, -231, 215, 220}, .anchor = anchor::kCentre});
    addSprite({.frame = "purchase_background", .at = {-172, -231}});
    picture_ = addSprite({.at = {-171, -250}, .scale = 2});
    name_ = addLabel({.size = 22, .box = {-272, -92, 209, 26}, .color = {126, 251, 211}});
    description_ = addLabel({.size = 24, .box = {-39, -137, 293, 187}, .align = HAlign::left, .vAlign = VAlign::top});
    return true;
}

void UIBNpcSpecPanel::setBNpcName(const std::string& name) {
    setTitle(format("bnpc_%s", name));
    // The text is taken from the title, so setTitle must come before it. For the name "x" the
    // title uses "bnpc_x" and the description "bnpc_x_desc".
    name_->setText(titleLabel_->text());
    description_->setText(tr(format("bnpc_%s_desc", name)));
    picture_->setFrame(BVResUtil::getBuffNpcFrame(name));
}
