#include "ui/UIAlert.h"

#include "core/UTLanguage.h"

using namespace stage;

bool UIAlert::init() {
    UIPanelBase::init(696, 307);
    addFrame({.box = {0, -188, 640, 196}, .anchor = anchor::kCentre});
    messageLabel_ = addLabel({.box = {-310, -97, 618, 90}});
    return true;
}

void UIAlert::showAlert(const std::string& text) {
    messageLabel_->setText(text);
    addChoice(BTN_GREEN, 0, tr("警告确认按钮"), ConfirmPanelClickEvent::Left);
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
    addButton({.type = type, .centre = {x, -233}, .size = {307, 81}}, [this, choice] {
        answer(choice);
    })->setString(caption);
}

void UIAlert::answer(ConfirmPanelClickEvent choice) {
    if (const auto callback = std::exchange(resultCallback_, nullptr)) callback(choice);
    UIPanelBase::closeMe();
}
