// The cover's road into the game: consent, the automatic login and its outcomes, and the tap that leaves.
#include "core/Analytics.h"
#include "core/BVTimer.h"
#include "core/Bridge.h"
#include "core/IronvaleBridge.h"
#include "core/Lifetime.h"
#include "core/SdkProtocol.h"
#include "core/ThinkingDataBridge.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/base/Clock.h"
#include "engine/events/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "features/BVTimeModel.h"
#include "model/BVGameModel.h"
#include "model/Login.h"
#include "net/BVNetworkService.h"
#include "panels/shop/UIPrivicyPolicesPanel.h"
#include "ui/UICover.h"

using namespace stage;

namespace {

void readyToCopyHash() {
    // A backup of 0 counts as none and leaves `ID_HASH` as it is.
    if (const int backUp = settings().getInt("ID_HASH_BACK_UP")) settings().set("ID_HASH", backUp);
}

void onEditionLogout(const std::string& /*json*/) {
    emit(N_UICOVER_SHOW_ALERT, "由于切换账号或注销操作, 游戏会在3秒后自动关闭应用，请手动重启。");
    // The delay has to match the three seconds that the message announces.
    BVTimer::after(3, "onLoginSuccessTolm", [] {
        BVGameModel::getInstance()->writesSuspended = false;
        director().end();
    });
}

void onConsentAnswered(bool accepted, std::int64_t askedAt) {
    // A refusal is not stored, so the question comes up again at the next start. Acceptance is
    // stored before anything else happens, and the login that was held back for it starts last.
    if (!accepted) return Bridge::exitGame();
    settings().set(kPrivacyConsentSetting, true);
    ThinkingDataBridge::setUserPorpertyOnce("first_open", std::to_string(askedAt));
    ThinkingDataBridge::setUserPorperty("version_name", Bridge::getVersionCode());
    ThinkingDataBridge::setUserPorpertyOnce("channel_name", Bridge::getPlatformName());
    ThinkingDataBridge::setUserPorpertyOnce("device_id", Bridge::getUniqueDeviceId());
    BVGameModel::getInstance()->logInAutomatically();
}

}  // namespace

void UICover::initStatusLogo() {
    const Size screen = size();
    statusIcon_ = ui::addSprite(this, {.at = {screen.width - 50, screen.height - 4}, .anchor = anchor::kTopRight});
    statusLabel_ = ui::addLabel(this, {.size = 34,
                                       .box = {screen.width - 158, screen.height - 3, 400, 80},
                                       .align = HAlign::right,
                                       .vAlign = VAlign::top,
                                       .anchor = anchor::kTopRight,
                                       .bold = true});
    statusLabel_->setOutline(color::kBlack, 3);
    // The icon and the label are made without a frame or text; this call gives them their first
    // ones.
    changeLogoStatus(false);
}

void UICover::changeLogoStatus(bool online) {
    online_ = online;
    statusIcon_->setFrame(online ? "online_status_connected_outside" : "offline_status_outside");
    statusLabel_->setText(tr(online ? "在线提示" : "离线提示"));
}

void UICover::startLogin() {
    accountLabel_ = addCornerText(login::accountForDisplay(), 40);
    listeners_.on(AUTO_LOGIN_SUCCESS, this, &UICover::onAutoLoginSuccessfully);
    listeners_.on(AUTO_LOGIN_FAILED, this, &UICover::onAutoLoginFailed);
    listeners_.on(AUTO_LOGIN_FAILED_PASSWORD_WRONG, this, &UICover::onPasswordWrong);
    listeners_.on(AUTO_LOGIN_FAILED_ACCOUNT_FORBIDDEN, this, &UICover::onAccountForbidden);
    // The listeners are registered before this call, because it may start the login at once and an
    // early outcome would otherwise go unheard.
    checkPrivicyPolices();
    if (Bridge::getPlatformName() == "Tolm") IronvaleBridge::setCallbackByEvent(sdk::kLogoutEvent, onEditionLogout);
}

void UICover::checkPrivicyPolices() {
    // Both conditions must hold for the question to be asked. If either fails, or consent is
    // already stored, the login starts without a panel.
    const bool needsConsent = UTLanguage::isSystemZH() && Bridge::needCheckPrivicyPolices();
    if (!needsConsent || settings().getBool(kPrivacyConsentSetting)) {
        return BVGameModel::getInstance()->logInAutomatically();
    }
    // The time is taken here, when the panel is about to be shown, and not when the player
    // answers.
    const auto onResult = [now = unixTime()](bool accepted) { onConsentAnswered(accepted, now); };
    if (Bridge::getFlavor() == "ironvaleRelease") {
        // Passing false keeps a tap on the mask from closing the panel, since without an answer no
        // login would start.
        showPanelOnStack(make_auto<UINewPrivicyPolicesPanel>(onResult), false);
    } else {
        showPanelOnStack(make_auto<UIPrivicyPolicesPanel>(onResult), false);
    }
}

void UICover::enableSingleTouch() {
    // The listener is gone once `gotoGame` has let the player through. The account button is
    // refreshed last, because it reads whether the listener is enabled.
    if (tapListener_) tapListener_->setEnabled(true);
    continueLabel_->setText(tr("点击继续"));
    refreshAccountButton();
}

void UICover::onTapContinue() {
    // Entering during a download would let its reply replace the save under the running game.
    if (lockLayer_) return;
    Bridge::logEvent("guest_mode_login");
    Analytics::LogEvent("guest_mode_login");
    gotoGame();
}

void UICover::gotoGame() {
    BVGameModel* model = BVGameModel::getInstance();
    // While the player is identified by the device, a tap starts another login instead of
    // entering. Taps are off until its outcome; a success clears the flag, so the next tap goes on
    // to the game.
    if (BVNetworkService::getInstance()->identifyByDeviceId) {
        tapListener_->setEnabled(false);
        continueLabel_->setText(tr("自动登陆中"));
        model->logInAutomatically();
        return refreshAccountButton();
    }

    model->loadExtData();
    // Read before it is cleared, since the event below still reports it.
    const int gameLength = model->getGameLengthForSecond();
    model->clearGameLength();
    ThinkingDataBridge::logUserEvent(
        "tap_continue", {{"time_stamp", BVTimeModel::getInstance()->getLocalTimeStamp()}, {"game_length", gameLength}});

    if (!model->checkSaveVersion()) {
        // The save store reports an unreadable file itself.
        if (model->isSaveReadable()) showAlertBox(tr("升级客户端提示"));
        // The tap listener is still in place here, so the player can tap again.
        return;
    }
    lockUI();
    // Removed before the event goes out, so that no further tap can send it twice. The field is
    // null from here on, which `enableSingleTouch` and `refreshAccountButton` check for.
    std::exchange(tapListener_, nullptr)->remove();
    emit(N_GOTO_GAME);
}

void UICover::onAutoLoginSuccessfully() {
    // First, so that the rebuilt menu offers the logout of an account that the login panel logged in to.
    BVNetworkService::getInstance()->identifyByDeviceId = false;
    accountLabel_->setText(login::account());
    login::setStatus(true);
    enableSingleTouch();
    initMenu();
    changeLogoStatus(true);
}

void UICover::onLoginRefused(const char* reasonKey) {
    enableSingleTouch();
    // Besides logging out, this sets `identifyByDeviceId`, so the next tap tries a login by device
    // rather than entering with the refused account.
    logoutForcely();
    showAlertBox(tr(reasonKey));
}

void UICover::logoutForcely() {
    readyToCopyHash();
    BVNetworkService::getInstance()->logOut();
    BVNetworkService::getInstance()->identifyByDeviceId = true;
    BVGameModel::getInstance()->changeToDefaultSavePath();
    login::setStatus(false);
    changeLogoStatus(false);
    // Refreshed after the flag is set, because `isOnEmailAccount` reads it: with the flag true,
    // the button offers the login again.
    refreshAccountButton();
}
