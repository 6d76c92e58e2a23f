#include "ui/UIMain.h"

#include "core/NotYet.h"

UIMain* UIMain::getInstance() {
    NOT_YET("UIMain::getInstance");
    static auto* instance = new UIMain;
    return instance;
}

void UIMain::showAlertLabel(const std::string&) {
    NOT_YET("UIMain::showAlertLabel");
}

void UIMain::showConfirm(const std::string&, std::function<void(bool)>) {
    NOT_YET("UIMain::showConfirm");
}

void UIMain::showConfirmLocked(const std::string&, std::function<void(bool)>) {
    NOT_YET("UIMain::showConfirmLocked");
}

void UIMain::showGoldAlertDialog(int) {
    NOT_YET("UIMain::showGoldAlertDialog");
}

void UIMain::showGreenEssenceAlertDialog(int) {
    NOT_YET("UIMain::showGreenEssenceAlertDialog");
}

void UIMain::popAllPanels() {
    NOT_YET("UIMain::popAllPanels");
}

void UIMain::hideSideBars() {
    NOT_YET("UIMain::hideSideBars");
}

void UIMain::setRealNameBtnShow(bool) {
    NOT_YET("UIMain::setRealNameBtnShow");
}

void UIMain::showPanelOnStack(stage::Node*) {
    NOT_YET("UIMain::showPanelOnStack");
}

void UIMain::showIndicator() {
    NOT_YET("UIMain::showIndicator");
}

void UIMain::hideIndicator() {
    NOT_YET("UIMain::hideIndicator");
}
