// The title screen, and the only road into the game: it asks for consent where that is due, logs in, and lets a tap
// through once the login has succeeded. It has a panel stack of its own, since there is no HUD yet.
#pragma once

#include <functional>
#include <string>

#include "core/Events.h"
#include "engine/scene/Node.h"

namespace stage {
class Button;
class Label;
class Sprite;
}  // namespace stage

class IStackablePanel;
class UIIndicator;
class UIPanelStack;

class UICover : public stage::Layer {
public:
    ~UICover() override;

    bool init();

    void showPanelOnStack(IStackablePanel* panel, bool closeOnMask);
    void showAlertBox(const std::string& text);
    void showConfirm(const std::string& text, std::function<void(bool)> callback);

private:
    // UICover.cpp: the picture, the panel stack and the back key.
    void addDishes();
    void addLogo();
    void addTitle();
    void addContinueLabel();
    stage::Label* addCornerText(const std::string& text, float drop);
    void addPanelStack();
    void lockUI();
    void unlockUI();
    void handleKeyPress(int key);

    // UICoverLogin.cpp: consent, login and the way into the game.
    void initStatusLogo();
    void changeLogoStatus(bool online);
    void startLogin();
    void checkPrivicyPolices();
    void enableSingleTouch();
    void onTapContinue();
    void gotoGame();
    void onAutoLoginSuccessfully();
    void onAutoLoginFailed() { enableSingleTouch(); }
    void onPasswordWrong() { onLoginRefused("自动登陆失败-密码错误"); }
    void onAccountForbidden() { onLoginRefused("SVR_ERR_102"); }
    void onLoginRefused(const char* reasonKey);
    void logoutForcely();

    // UICoverMenu.cpp: the slide-out menu and the announcement.
    void initMenu();
    void showMenuUnlessLocked();
    void onClickSettingButton();
    void onLanguageClick();
    void onPanelLanguageChanged();
    void onZenvoroCloudLoadClick();
    void onCloudRecord(const std::string& recordTime);
    void downloadCloudSave();
    void checkIfHasAnnouncement();
    void onAnnouncementEvent(const std::string& text);

    // UICoverAccount.cpp: the column's account button, which opens the login panel or logs out.
    void addAccountButton(stage::Vec2 position);
    void refreshAccountButton();
    bool isOnEmailAccount() const;
    void onLogin();
    void onLogout();

    Listeners listeners_;
    stage::Ref<stage::InputListener> tapListener_;

    stage::Node* title_ = nullptr;
    stage::Label* continueLabel_ = nullptr;
    stage::Label* accountLabel_ = nullptr;
    stage::Sprite* statusIcon_ = nullptr;
    stage::Label* statusLabel_ = nullptr;
    bool online_ = false;

    stage::Button* settingsButton_ = nullptr;
    stage::Node* menuNode_ = nullptr;
    stage::Button* languageButton_ = nullptr;
    stage::Button* cloudButton_ = nullptr;
    bool menuOpen_ = false;
    stage::Button* accountButton_ = nullptr;

    UIPanelStack* panelStack_ = nullptr;
    UIIndicator* indicator_ = nullptr;
    // Null while the screen is unlocked.
    stage::Node* lockLayer_ = nullptr;
};
