// What the login and the password reset share: a box for the address, one for a password, and the choice between the
// cover and the running game as the screen for their alerts.
#pragma once

#include "ui/UIIndicator.h"
#include "ui/UIPanelBase.h"

class UIPlaceHolder;

class UIAccountForm : public UIPanelBase {
public:
    // The opener's busy indicator.
    void setIndicator(UIIndicator* indicator) { indicator_ = indicator; }
    void setInGameLogin(bool inGame) { inGame_ = inGame; }

protected:
    bool init(float passwordY);
    void setBusy(bool busy) const;
    void showAlert(const std::string& text) const;
    void showPanel(IStackablePanel* panel) const;

    stage::Weak<UIIndicator> indicator_;
    bool inGame_ = false;
    UIPlaceHolder* emailBox_ = nullptr;
    UIPlaceHolder* passwordBox_ = nullptr;

private:
    UIPlaceHolder* addField(std::string_view captionKey, float y, bool masked);
};
