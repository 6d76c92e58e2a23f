#include "panels/shop/UIWatchAdConfirmPanel.h"

#include "core/NotYet.h"

bool UIWatchAdConfirmPanel::init() {
    NOT_YET("UIWatchAdConfirmPanel::init");
    return UIPanelBase::init(600, 400);
}

void UIWatchAdConfirmPanel::setIcon(const std::string&) {
    NOT_YET("UIWatchAdConfirmPanel::setIcon");
}

void UIWatchAdConfirmPanel::setLabel(const std::string&) {
    NOT_YET("UIWatchAdConfirmPanel::setLabel");
}

void UIWatchAdConfirmPanel::setAdId(const std::string&) {
    NOT_YET("UIWatchAdConfirmPanel::setAdId");
}

void UIWatchAdConfirmPanel::setRewardVideoCallback(std::function<void()>) {
    NOT_YET("UIWatchAdConfirmPanel::setRewardVideoCallback");
}

void UIWatchAdConfirmPanel::setCancelBtnCallback(std::function<void()>) {
    NOT_YET("UIWatchAdConfirmPanel::setCancelBtnCallback");
}
