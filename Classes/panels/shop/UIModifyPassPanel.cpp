/*
 * Turns the shared account form into a password reset: the address and new password go to the
 * server, and its message is shown on success and failure alike.
 */
#include "panels/shop/UIModifyPassPanel.h"

#include "core/UTLanguage.h"
#include "net/BVNetworkService.h"
#include "ui/UIPlaceHolder.h"

bool UIModifyPassPanel::init() {
    UIAccountForm::init(-235);
    setTitle("重设密码");
    passwordBox_->setPlaceholder(tr("新密码"));
    passwordBox_->setPlaceholderColor({128, 128, 128});
    addButton({.centre = {0, -335}, .size = {200, 60}, .caption = "重设密码"}, [this] { onReset(); });
    return true;
}

void UIModifyPassPanel::onReset() {
    setBusy(true);
    // The Ref keeps the panel alive until the answer, even if it is closed meanwhile.
    const auto onReply = [self = stage::Ref<UIModifyPassPanel>(this)](const MetaResponse& response) {
        self->setBusy(false);
        self->showAlert(response.message);
    };
    BVNetworkService::getInstance()->resetPassword(emailBox_->text(), passwordBox_->text(), onReply);
}
