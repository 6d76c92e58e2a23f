// The account button at the top of the cover's column: it opens the login panel while the player is known by the
// device alone or by the automatic account, and logs out of an account that was logged in to with an address.
#include "core/Lifetime.h"
#include "engine/events/Input.h"
#include "engine/widgets/Button.h"
#include "model/Login.h"
#include "net/BVNetworkService.h"
#include "panels/shop/UILoginPanel.h"
#include "ui/BVButton.h"
#include "ui/UICover.h"
#include "ui/UIIndicator.h"

using namespace stage;

void UICover::addAccountButton(Vec2 position) {
    accountButton_ = BTN(
        "login", position, [this] { isOnEmailAccount() ? onLogout() : onLogin(); }, menuNode_);
    accountButton_->setAnchor(anchor::kBottomLeft);
    accountButton_->setScale(settingsButton_->scaleX());
    refreshAccountButton();
}

void UICover::refreshAccountButton() {
    if (!accountButton_) return;
    if (isOnEmailAccount()) {
        accountButton_->setFrames("logout", "logout_pressed", "logout_pressed");
    } else {
        accountButton_->setFrames("login", "login_pressed", "login_pressed");
    }
    // Two logins at once would each put their own account's save in place.
    const bool automaticLoginRuns = tapListener_ && !tapListener_->isEnabled();
    accountButton_->setEnabled(!automaticLoginRuns);
}

bool UICover::isOnEmailAccount() const {
    // The automatic account has no password; the login panel refuses to log in without one.
    return !BVNetworkService::getInstance()->identifyByDeviceId && !login::password().empty();
}

void UICover::onLogin() {
    auto* panel = make_auto<UILoginPanel>();
    if (!panel) return;
    panel->setIndicator(indicator_);
    showPanelOnStack(panel, true);
}

void UICover::onLogout() {
    logoutForcely();
}
