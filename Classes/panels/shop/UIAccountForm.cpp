/*
 * Gives the forms built on it their two fields and one way to show alerts and panels. In the
 * running game showAlert and showPanel call UIMain directly; otherwise they emit an event for the
 * cover, so inGame_ has to be set before either is used.
 */
#include "panels/shop/UIAccountForm.h"

#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/base/Log.h"
#include "panels/shop/TextBox.h"
#include "ui/UIMain.h"

bool UIAccountForm::init(float passwordY) {
    UIPanelBase::init(600, 400);
    emailBox_ = addField("邮箱", -143, false);
    emailBox_->setTextBoxCallback1([] { stage::log("accountTextBox"); });
    passwordBox_ = addField("password", passwordY, true);
    return true;
}

UIPlaceHolder* UIAccountForm::addField(std::string_view captionKey, float y, bool masked) {
    addLabel({.text = tr(captionKey) + ": ", .size = 42, .box = {-160, y, 200, 60}, .anchor = stage::anchor::kCentre});
    return ui::addTextBox(this, {.centre = {100, y}, .masked = masked});
}

void UIAccountForm::setBusy(bool busy) const {
    // The indicator is held weakly and may be unset or gone, in which case nothing is done.
    if (UIIndicator* indicator = indicator_.get()) busy ? indicator->show() : indicator->hide();
}

void UIAccountForm::showAlert(const std::string& text) const {
    if (inGame_) return UIMain::getInstance()->showAlertBox(text);
    emit(N_UICOVER_SHOW_ALERT, text);
}

void UIAccountForm::showPanel(IStackablePanel* panel) const {
    if (inGame_) return UIMain::getInstance()->showPanelOnStack(panel);
    emit(N_UICOVER_SHOW_PANEL, panel);
}
