#include "ui/UIPortraitDialog.h"

#include "core/NotYet.h"

bool UIPortraitDialog::init() {
    NOT_YET("UIPortraitDialog::init");
    return true;
}

void UIPortraitDialog::showGuide(const std::string&, bool, std::function<void()>) {
    NOT_YET("UIPortraitDialog::showGuide");
}

void UIPortraitDialog::showGuide(const std::vector<BVGuideData>&, std::function<void()>) {
    NOT_YET("UIPortraitDialog::showGuide");
}

void UIPortraitDialog::showGuideInternal(const std::string&, bool) {
    NOT_YET("UIPortraitDialog::showGuideInternal");
}

void UIProtraitDialogLong::showGuide(const std::vector<BVGuideData>&, std::function<void()>) {
    NOT_YET("UIProtraitDialogLong::showGuide");
}

void UIProtraitDialogLong::showGuideInternal(const std::string&, bool) {
    NOT_YET("UIProtraitDialogLong::showGuideInternal");
}

void UIPortraitDialog::dismiss() {
    NOT_YET("UIPortraitDialog::dismiss");
}
