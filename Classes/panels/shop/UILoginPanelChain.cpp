// The login panel's requests: sign-up, login, this device's right to the cloud save, and the two ways of ending.
#include "core/BVTimer.h"
#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "model/BVGameModel.h"
#include "model/Login.h"
#include "net/BVNetworkService.h"
#include "panels/shop/UILoginPanel.h"
#include "ui/UIAlert.h"

namespace {

using Self = stage::Ref<UILoginPanel>;

constexpr float kRestartSeconds = 3;

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

BVNetworkService& service() {
    return *BVNetworkService::getInstance();
}

}  // namespace

std::function<void(MetaResponse)> UILoginPanel::then(Step step, const Entry& entry) {
    return [self = Self(this), step, entry](const MetaResponse& response) {
        self->setBusy(false);
        (self.get()->*step)(entry, response);
    };
}

void UILoginPanel::onRegister(const Entry& entry) {
    setBusy(true);
    login::logEvent("zenvoro_signup_start");
    service().signUp(entry.email, entry.password, then(&UILoginPanel::onSignUpReply, entry));
}

void UILoginPanel::onSignUpReply(const Entry& entry, const MetaResponse& response) {
    login::logEvent(response.ok ? "zenvoro_signup_success" : "zenvoro_signup_failed");
    if (!response.ok) return showAlert(response.message);
    service().bindingInfoToAccounnt("email", entry.email, entry.email, entry.password,
                                    then(&UILoginPanel::onBindingReply, entry), false);
}

void UILoginPanel::onBindingReply(const Entry& entry, const MetaResponse& response) {
    const bool isBound = response.ok || response.code == ResultCode::ContactAlreadyBound;
    login::logEvent(isBound ? "zenvoro_bind_email_success" : "zenvoro_bind_email_failed");
    if (!isBound) return showAlert(response.message);
    Bridge::logRegister("mail", true);
    onLogin(entry);
}

void UILoginPanel::onLogin(const Entry& entry) {
    if (isRemoving) return;
    setBusy(true);
    login::logEvent("zenvoro_login_start");
    service().logIn(entry.email, entry.password, then(&UILoginPanel::onLoginReply, entry));
}

void UILoginPanel::onLoginReply(const Entry& entry, const MetaResponse& response) {
    if (response.ok) {
        service().setSaveServerSelectionCallback([self = Self(this), entry] { self->onSaveServerKnown(entry); });
    }
    if (isRemoving) return;

    login::logEvent(response.ok ? "zenvoro_login_success" : "zenvoro_login_failed");
    if (!response.ok && response.code != ResultCode::OtherLoginServer) return showAlert(response.message);
    setBusy(true);
    if (!response.ok) return service().validateGameSvr(entry.email, then(&UILoginPanel::onValidationReply, entry));
    if (inGame_) model().writesSuspended = true;
}

void UILoginPanel::onValidationReply(const Entry& entry, const MetaResponse& response) {
    response.ok ? onLogin(entry) : showAlert(response.message);
}

void UILoginPanel::onSaveServerKnown(const Entry& entry) {
    service().setSaveServerSelectionCallback(nullptr);
    if (!isRemoving) return service().checkCloudSaveAbility(then(&UILoginPanel::onAbilityReply, entry));
    setBusy(false);
    abandonLogin();
}

void UILoginPanel::onAbilityReply(const Entry& entry, const MetaResponse& response) {
    const bool isBoundElsewhere = response.code == ResultCode::DeviceBoundElsewhere;
    if (isBoundElsewhere || response.code == ResultCode::CloudSaveRefused) {
        abandonLogin();
        return isBoundElsewhere ? offerDeviceRelease(entry) : showAlert(response.message);
    }
    setBusy(true);
    login::openSave(entry.email, [self = Self(this), entry](bool opened) {
        self->setBusy(false);
        opened ? self->onLoginSuccess(entry) : self->onLoginDownloadFailed(entry);
    });
}

void UILoginPanel::offerDeviceRelease(const Entry& entry) {
    auto* question = make_auto<UIAlert>();
    question->showConfirm(tr("设备绑定重复提示"), [self = Self(this), entry](bool confirmed) {
        if (!confirmed) return;
        self->setBusy(true);
        service().releaseBindingInServer(entry.email, self->then(&UILoginPanel::onReleaseReply, entry));
    });
    showPanel(question);
}

void UILoginPanel::onReleaseReply(const Entry&, const MetaResponse& response) {
    showAlert(response.ok ? tr("email_verification_general") : response.message);
}

void UILoginPanel::onLoginSuccess(const Entry& entry) {
    closeMe();
    login::remember(entry.email, entry.password);
    login::setStatus(true);
    if (!inGame_) {
        emit(AUTO_LOGIN_SUCCESS);
        service().identifyByDeviceId = false;
        return;
    }
    showAlert(tr("游戏内登录强制重启提示"));
    BVTimer::after(kRestartSeconds, "onLoginSuccess", [] {
        model().writesSuspended = false;
        Bridge::onExitGame();
    });
}

void UILoginPanel::onLoginDownloadFailed(const Entry& entry) {
    showAlert(tr("登陆自动下载失败"));
    abandonLogin();
    // A running game can be stored only in the save that it was loaded from.
    if (!inGame_ || !model().changeToUserDir(BVGameModel::loggedInAccount())) model().changeToDefaultSavePath();
    login::remember(entry.email, entry.password);
    login::setStatus(false);
}

// The servers take this device for the new account by now, while the save in use is another's. Left so, the next upload
// would overwrite the new account's cloud save with it.
void UILoginPanel::abandonLogin() const {
    service().logOut();
    service().identifyByDeviceId = true;
    if (inGame_) model().writesSuspended = false;
}
