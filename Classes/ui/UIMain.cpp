#include "ui/UIMain.h"

#include "core/Lifetime.h"
#include "core/NotYet.h"
#include "engine/events/Input.h"
#include "ui/UIIndicator.h"
#include "ui/UITop.h"

UIMain* UIMain::getInstance() {
    static UIMain* instance = nullptr;
    if (!instance) {
        instance = (new stage::Ref<UIMain>(new UIMain))->get();
        instance->init();
    }
    return instance;
}

void UIMain::init() {
    addChild(topBar_ = make_auto<UITop>(), kTopBarZ);
    bottomMenu_ = stage::make<Node>();
    addPanelStack();
    addChild(indicator_ = make_auto<UIIndicator>());
    stage::listenToKeys(this, {.pressed = [this](int key) { onKeyPressed(key); }});
}

void UIMain::setSideBarsVisible(bool) {
    NOT_YET("UIMain::setSideBarsVisible");
}

void UIMain::setRealNameBtnShow(bool) {
    NOT_YET("UIMain::setRealNameBtnShow");
}

void UIMain::switchBottomType(BottomMenuType) {
    NOT_YET("UIMain::switchBottomType");
}

void UIMain::showEditModeUI(bool) {
    NOT_YET("UIMain::showEditModeUI");
}

void UIMain::setEditButtonsVisiable(bool) {
    NOT_YET("UIMain::setEditButtonsVisiable");
}

void UIMain::setMachineExchangingPrice(std::int64_t) {
    NOT_YET("UIMain::setMachineExchangingPrice");
}

void UIMain::onMissionButtonClick() {
    NOT_YET("UIMain::onMissionButtonClick");
}

void UIMain::onTaskFinished() {
    NOT_YET("UIMain::onTaskFinished");
}
