// A small panel with a message and one or two buttons, which reports the player's choice at most once.
#pragma once

#include "ui/UIPanelBase.h"

enum class ConfirmPanelClickEvent { Right = 0, Left = 1, Closed = 2 };

class UIAlert : public UIPanelBase {
public:
    bool init() { return init(kMessageHeight); }
    // Taller by what the message needs beyond the usual height, up to what the screen holds.
    bool init(float messageHeight);

    // One of these three, once. They take texts, not keys.
    void showAlert(const std::string& text);
    void showSelection(const std::string& text, const std::string& rightCaption, const std::string& leftCaption,
                       std::function<void(ConfirmPanelClickEvent)> callback);
    void showConfirm(const std::string& text, std::function<void(bool confirmed)> callback);
    // A message of the engine's: its title as it stands, and the text, with the one button of `showAlert`.
    void showMessage(const std::string& title, const std::string& text);
    // The height that the text takes in the message's box, at its size there.
    static float messageHeightOf(const std::string& text);

    void closeMe() override { answer(ConfirmPanelClickEvent::Closed); }

private:
    void addChoice(BVButton::eBVBtnType type, float x, const std::string& caption, ConfirmPanelClickEvent choice);
    void answer(ConfirmPanelClickEvent choice);

    static constexpr float kMessageHeight = 90;

    std::function<void(ConfirmPanelClickEvent)> resultCallback_;
    float buttonY_ = 0;
    stage::Label* messageLabel_ = nullptr;
};

// An alert that neither the back key nor a tap on the mask closes.
class UILockedAlert : public UIAlert {};
