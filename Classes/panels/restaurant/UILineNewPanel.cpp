/*
 * Offers to build a line that does not exist yet, showing a picture, a description and a button
 * with the price. init() creates the button, so it must run before setLineVO(), which sets the
 * price or disables the button. A click sends the build event and closes the panel.
 */
#include "panels/restaurant/UILineNewPanel.h"

#include "BVResUtil.h"
#include "core/Palette.h"
#include "core/events/RestaurantEvents.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "model/BVDetailedVOs.h"
#include "ui/UIHints.h"

using namespace stage;

bool UILineNewPanel::init() {
    UIPanelBase::init(365, 554);
    setTitle("收银台UI");
    addFrame({.box = {-159, -81, 321, 447}});
    addSprite({.frame = BVResUtil::getStaticCashierFrame(), .at = {24, -266}, .anchor = anchor::kBottom, .scale = 2});
    addSprite({.frame = BVResUtil::getNewLineInitFrame(), .at = {-8, -348}, .anchor = anchor::kBottom, .scale = 2})
        ->run(act::forever(act::animate(BVResUtil::getCheckoutFinishAnim())));
    addLabel({.key = "未解锁的服务台介绍", .box = {-149, -357, 302, 80}, .color = palette::kLightGrey});
    buildButton_ = addButton({.type = BTN_YELLOW_CASH, .centre = {2, -482}, .size = {313, 85}, .caption = "建造按钮"},
                             [this] { onSetupClick(); });
    return true;
}

void UILineNewPanel::setLineVO(const BVDetailedLineVO* place) {
    // Null means that there is no place to build on; the button is then disabled and its price
    // left alone.
    buildButton_->setEnabled(place != nullptr);
    if (place) buildButton_->setVal(place->buildPrice);
}

void UILineNewPanel::onSetupClick() {
    emit(N_UI_BUILD_LINE);
    // The tutorial marks come off while the button still belongs to an open panel.
    setTutorialMarks(buildButton_, false);
    closeMe();
}
