// Logs in to an account with an e-mail address and a password, or creates one, and puts its save in place.
#pragma once

#include "net/MetaResponse.h"
#include "panels/shop/UIAccountForm.h"

class UILoginPanel : public UIAccountForm {
public:
    bool init();

private:
    // The two texts as they were at the tap, so that an edit in mid-chain cannot switch accounts.
    struct Entry {
        std::string email;
        std::string password;
    };
    using Step = void (UILoginPanel::*)(const Entry&, const MetaResponse&);

    // UILoginPanel.cpp: the form.
    void addForgottenPasswordLink();
    void onTouchEyeButton();
    void onTouchForgetPassword();
    void submit(void (UILoginPanel::*start)(const Entry&));

    // UILoginPanelChain.cpp: the requests, in their order.
    // The callback keeps the panel alive, and ends the busy state before it takes the step.
    std::function<void(MetaResponse)> then(Step step, const Entry& entry);
    void onRegister(const Entry& entry);
    void onSignUpReply(const Entry& entry, const MetaResponse& response);
    void onBindingReply(const Entry& entry, const MetaResponse& response);
    void onLogin(const Entry& entry);
    void onLoginReply(const Entry& entry, const MetaResponse& response);
    void onValidationReply(const Entry& entry, const MetaResponse& response);
    void onSaveServerKnown(const Entry& entry);
    void onAbilityReply(const Entry& entry, const MetaResponse& response);
    void offerDeviceRelease(const Entry& entry);
    void onReleaseReply(const Entry& entry, const MetaResponse& response);
    void onLoginSuccess(const Entry& entry);
    void onLoginDownloadFailed(const Entry& entry);
    void abandonLogin() const;

    stage::Button* eyeButton_ = nullptr;
    bool rareEyePending_ = false;
};
