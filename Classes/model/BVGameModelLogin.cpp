// The automatic login: from the remembered account, through the servers' questions, to the right save being in place.
#include "core/Bridge.h"
#include "core/Events.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "model/BVGameModel.h"
#include "model/Login.h"
#include "net/BVNetworkService.h"

using login::kAccountSetting;

namespace {

constexpr const char* kSdkUserSetting = "ironvaleUserId";

// A login may need a move to another server, a sign-up and an unbinding, each followed by a new attempt.
constexpr int kMaxAttempts = 5;

// One attempt. Each step hands a copy of it to the next reply's callback.
struct Login {
    std::string account;
    int attempt = 1;

    static BVGameModel& model() { return *BVGameModel::getInstance(); }
    static BVNetworkService& service() { return *BVNetworkService::getInstance(); }

    static void fail(const std::string& message) {
        model().showAlert(message);
        model().onLoginDownloadFailed();
    }

    void start() const {
        login::logEvent("zenvoro_login_start");
        service().logIn(account, "", [*this](const MetaResponse& response) { onLogIn(response); });
    }

    // The callback of a request that is to remove what stood in this attempt's way.
    BVNetworkService::Callback thenAgain(const MetaResponse& obstacle, const std::string& failureText = {}) const {
        return [*this, obstacle, failureText](const MetaResponse& response) {
            if (!response.ok) return fail(failureText.empty() ? response.message : failureText);
            if (attempt >= kMaxAttempts) return fail(obstacle.message);
            Login{account, attempt + 1}.start();
        };
    }

    void onLogIn(const MetaResponse& response) const {
        login::logEvent(response.ok ? "zenvoro_login_success" : "zenvoro_login_failed");
        if (response.ok) return service().setSaveServerSelectionCallback([*this] { Login(*this).onSaveServerKnown(); });
        switch (response.code) {
            case ResultCode::OtherLoginServer: return service().validateGameSvr(account, thenAgain(response));
            case ResultCode::UnknownUser:
            case ResultCode::NoSuchAccount:
            case ResultCode::AccountNotCreated: return service().signUpForcelly(account, thenAgain(response));
            default: return fail(response.message);
        }
    }

    // Runs on a copy, since it clears the callback that holds the original.
    void onSaveServerKnown() const {
        service().setSaveServerSelectionCallback(nullptr);
        service().checkCloudSaveAbility([*this](const MetaResponse& response) { onCloudAbility(response); });
    }

    void onCloudAbility(const MetaResponse& response) const {
        if (!response.ok && response.code == ResultCode::DeviceBoundElsewhere) {
            return service().releaseBindingInServerAuto(
                thenAgain(response, "解绑账户失败, 请尝试使用原账号或设备登录"));
        }
        if (!response.ok && response.code == ResultCode::CloudSaveRefused) return fail(response.message);

        login::openSave(account, [](bool opened) { opened ? model().onLoginSuccess() : fail(tr("登陆自动下载失败")); });
    }
};

}  // namespace

void BVGameModel::logInAutomatically() {
    BVNetworkService::getInstance()->identifyByDeviceId = true;
    stage::log("ironvaleUserId=call log in");
    stage::settings().set(kSdkUserSetting, "");
    stage::settings().set(kAccountSetting, "");

    Bridge::onIronvaleLogin([this](bool success) {
        const std::string userId = success ? stage::settings().getString(kSdkUserSetting) : "";
        if (success) stage::log("ironvaleUserId=%s", userId);
        stage::settings().set(kAccountSetting, userId.empty() ? "" : userId + "-" + Bridge::getPlatformKey());
        logInAutomaticallyOld();
    });
}

void BVGameModel::logInAutomaticallyOld() {
    const std::string account = login::account();
    if (account.empty()) return onLoginDownloadFailed();
    Login{account}.start();
}

void BVGameModel::onLoginSuccess() {
    emit(AUTO_LOGIN_SUCCESS);
}

void BVGameModel::onLoginDownloadFailed() {
    emit(AUTO_LOGIN_FAILED);
}

void BVGameModel::showAlert(const std::string& text) {
    emit(N_UICOVER_SHOW_ALERT, text);
}

void BVGameModel::showPanel(IStackablePanel* panel) {
    emit(N_UICOVER_SHOW_PANEL, panel);
}

bool BVGameModel::isUserOnLine() {
    return !loggedInAccount().empty();
}
