/*
 * Builds a message panel whose height can follow its text, and turns the player's choice into a
 * single call of the stored callback. `init` has to run first, because it makes the message label
 * and fixes the height at which buttons are placed; a show method then sets the text and adds the
 * buttons. Button presses and `closeMe` both end in `answer`, which reports the choice and closes
 * the panel.
 */
#include "ui/UIAlert.h"

#include <algorithm>

#include "core/UTLanguage.h"

using namespace stage;

namespace {

constexpr float kWidth = 696;
constexpr float kHeight = 307;
constexpr float kTallest = 600;
constexpr float kMessageWidth = 618;
constexpr float kMessageFontSize = 32;
constexpr float kMessageSpare = 8;

}  // namespace

bool UIAlert::init(float messageHeight) {
    // The growth is held between 0 and 293 (600 - 307). A message height of 150 against the usual
    // 90 gives 60: the panel becomes 367 high and the buttons move from -233 to -293.
    const float extra = std::clamp(messageHeight - kMessageHeight, 0.f, kTallest - kHeight);
    UIPanelBase::init(kWidth, kHeight + extra);
    addFrame({.box = {0, -188 - extra / 2, 640, 196 + extra}, .anchor = anchor::kCentre});
    messageLabel_ = addLabel({.size = kMessageFontSize, .box = {-310, -97, kMessageWidth, kMessageHeight + extra}});
    buttonY_ = -233 - extra;
    return true;
}

float UIAlert::messageHeightOf(const std::string& text) {
    Label* probe = make<Label>(text, kMessageFontSize);
    probe->setDimensions({kMessageWidth, 0});
    // A little room, since the text is set in whole pixels once it is seen.
    return probe->size().height + kMessageSpare;
}

void UIAlert::showAlert(const std::string& text) {
    messageLabel_->setText(text);
    addChoice(BTN_GREEN, 0, tr("警告确认按钮"), ConfirmPanelClickEvent::Left);
}

void UIAlert::showMessage(const std::string& title, const std::string& text) {
    titleLabel_->setText(title);
    showAlert(text);
}

void UIAlert::showSelection(const std::string& text, const std::string& rightCaption, const std::string& leftCaption,
                            std::function<void(ConfirmPanelClickEvent)> callback) {
    setTitle("确认框UI");
    resultCallback_ = std::move(callback);
    messageLabel_->setText(text);
    addChoice(BTN_GREEN, 160, rightCaption, ConfirmPanelClickEvent::Right);
    addChoice(BTN_RED, -157, leftCaption, ConfirmPanelClickEvent::Left);
}

void UIAlert::showConfirm(const std::string& text, std::function<void(bool)> callback) {
    showSelection(text, tr("确定按钮"), tr("取消按钮"),
                  [callback = std::move(callback)](ConfirmPanelClickEvent choice) {
                      if (callback) callback(choice == ConfirmPanelClickEvent::Right);
                  });
}

void UIAlert::addChoice(BVButton::eBVBtnType type, float x, const std::string& caption, ConfirmPanelClickEvent choice) {
    addButton({.type = type, .centre = {x, buttonY_}, .size = {307, 81}}, [this, choice] {
        answer(choice);
    })->setString(caption);
}

void UIAlert::answer(ConfirmPanelClickEvent choice) {
    // The callback is taken out of the field before it runs, so a callback that closes this alert
    // again finds nothing left to call.
    if (const auto callback = std::exchange(resultCallback_, nullptr)) callback(choice);
    // Qualified, because the override of `closeMe` calls `answer` and would recurse without end.
    UIPanelBase::closeMe();
}
