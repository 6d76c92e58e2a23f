#include "panels/shop/UILoginPanel.h"

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/base/Random.h"
#include "engine/widgets/Button.h"
#include "model/Login.h"
#include "model/SaveFiles.h"
#include "panels/shop/UIModifyPassPanel.h"
#include "ui/UIPlaceHolder.h"

using namespace stage;

namespace {

constexpr const char* kOpenEye = "pwprv1";
constexpr Color kLinkColor{220, 190, 255};

bool rollRareEye() {
    return randomInt(1, 100) <= 5;
}

const char* closedEye(bool rare) {
    return rare ? "pwprv3" : "pwprv2";
}

}  // namespace

bool UILoginPanel::init() {
    UIAccountForm::init(-223);
    emailBox_->setText(login::account());
    passwordBox_->setText(login::password());
    addButton({.centre = {-110, -335}, .size = {200, 60}, .caption = "登陆"},
              [this] { submit(&UILoginPanel::onLogin); });
    addButton({.type = BTN_BLUE, .centre = {100, -335}, .size = {200, 60}, .caption = "注册"},
              [this] { submit(&UILoginPanel::onRegister); });
    addForgottenPasswordLink();
    eyeButton_ = BTN(
        closedEye(rollRareEye()), {190, -203}, [this] { onTouchEyeButton(); }, this);
    return true;
}

void UILoginPanel::addForgottenPasswordLink() {
    const Rect box{49, passwordBox_->y() - passwordBox_->size().height + 15, 200, 40};
    addLabel({.key = "忘记密码", .size = 20, .box = box, .align = HAlign::right, .color = kLinkColor})->setUnderlined();
    ui::addTapArea(this, box, [this] { onTouchForgetPassword(); });
}

void UILoginPanel::onTouchEyeButton() {
    if (rollRareEye()) rareEyePending_ = true;
    const bool masked = !passwordBox_->isMasked();
    passwordBox_->setMasked(masked);
    eyeButton_->setFrames(masked ? closedEye(std::exchange(rareEyePending_, false)) : kOpenEye);
}

void UILoginPanel::onTouchForgetPassword() {
    auto* reset = make_auto<UIModifyPassPanel>();
    reset->setIndicator(indicator_.get());
    reset->setInGameLogin(inGame_);
    showPanel(reset);
}

void UILoginPanel::submit(void (UILoginPanel::*start)(const Entry&)) {
    const Entry entry{emailBox_->text(), passwordBox_->text()};
    if (entry.email.empty() || entry.password.empty()) return showAlert(tr("请将账号密码填写完整"));
    // The address becomes the name of the account's folder.
    if (!save::isFolderName(entry.email)) return showAlert(tr("SVR_ERR_106"));
    (this->*start)(entry);
}
