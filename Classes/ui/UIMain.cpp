/*
 * Builds the HUD and runs its bars, side panel and off-screen markers. The one instance is made on
 * first request; its init adds the parts, then connects keys and events to them, and last brings
 * the happiness bar in line with the turbo mode. Afterwards other code calls the instance to show,
 * hide or refresh the parts. Hiding the bars for a while and detaching the bottom menu are
 * separate switches.
 */
#include "ui/UIMain.h"

#include "core/Lifetime.h"
#include "core/events/FeatureEvents.h"
#include "core/events/HudEvents.h"
#include "core/events/RestaurantEvents.h"
#include "core/events/SceneEvents.h"
#include "engine/events/Input.h"
#include "features/BVNewbeGuide.h"
#include "features/BVTurboMode.h"
#include "ui/UIBottomMenu.h"
#include "ui/UICustomerInfoView.h"
#include "ui/UIExclamation.h"
#include "ui/UIHappinessBar.h"
#include "ui/UIIndicator.h"
#include "ui/UILeftPanel.h"
#include "ui/UITop.h"

UIMain* UIMain::getInstance() {
    // Stored before `init`, because the tutorial and the HUD ask for each other while they are made.
    static stage::Ref<UIMain>* instance = nullptr;
    if (!instance) {
        // A getInstance call from inside init finds the pointer set and does not start a second
        // HUD, but the instance it gets may still lack some parts. The reference is never deleted
        // here, so the HUD is held until the program ends.
        instance = new stage::Ref<UIMain>(new UIMain);
        instance->get()->init();
    }
    return instance->get();
}

void UIMain::init() {
    addBars();
    addPanelStack();
    addLeftPanel();
    indicator_ = make_auto<UIIndicator>();
    addChild(indicator_);
    addMissionButton();
    // Has to follow addBars, since one listener is registered on topBar_ itself.
    listen();

    const BVTurboMode* turbo = BVTurboMode::getInstance();
    happinessBar_->setPercent(turbo->getPart(), turbo->getMax());
    if (BVNewbeGuide::getInstance()->isGuided("turbo")) happinessBar_->show();
}

void UIMain::addBars() {
    topBar_ = make_auto<UITop>();
    addChild(topBar_, kTopBarZ);
    bottomMenu_ = make_auto<UIBottomMenu>();
    showMainMenu();
    happinessBar_ = make_auto<UIHappinessBar>();
    addChild(happinessBar_, kGaugeZ);
}

void UIMain::addLeftPanel() {
    leftPanel_ = make_auto<UILeftPanel>();
    addChild(leftPanel_);
    leftPanel_->hide(false);
    customerInfoView_ = make_auto<UICustomerInfoView>();
    // The view is sized to the frame's inside because the panel's addChild places it there, not on
    // the panel's outer node.
    customerInfoView_->setSize(leftPanel_->getInnerSize());
    leftPanel_->addChild(customerInfoView_);
}

void UIMain::listen() {
    stage::listenToKeys(this, {.pressed = [this](int key) { onKeyPressed(key); }});
    listeners_.on(PROMOTE_DAILY_CLAIM, this, &UIMain::onShowDailyClaimStatusPenel);
    listeners_.on(N_SCENE_CLICK_WAREHOUSE, this, &UIMain::onTouchWareHouse);
    listeners_.on(N_SCENE_CLICK_CAMERAMAN, this, &UIMain::showIncomeStaticPanel);
    listeners_.on(N_MODEL_TASK_ADDED, this, &UIMain::onNewTaskArragement);
    listeners_.on(N_MODEL_TASK_FINISHED, this, &UIMain::onTaskFinished);
    listeners_.on(N_MODEL_UPDATE_SPEED_UP_PACK_NUM, topBar_, &UITop::updateSpeedUpButtonCount);
    listeners_.on(N_SCENE_RAISE_STARTED, this, &UIMain::onRaiseStarted);
    listeners_.on(N_SCENE_RAISE_FINISHED, this, &UIMain::onRaiseFinished);
    listeners_.on(UI_BULLET_TEXT, this, &UIMain::onTextBarrageEvent);
}

UIBottomMenu* UIMain::bottomMenu() const {
    // The member is kept as a plain Node, as the header only declares the menu's type. The cast
    // holds because addBars assigns nothing but a UIBottomMenu.
    return static_cast<UIBottomMenu*>(bottomMenu_.get());
}

void UIMain::switchBottomType(BottomMenuType type) {
    const bool attached = bottomMenu_->parent() != nullptr;
    // Detaching does not destroy the menu, because bottomMenu_ holds a reference of its own. The
    // attached checks make repeated calls harmless, so the menu is not added twice.
    if (type == BOTTOM_NONE && attached) bottomMenu_->detach();
    if (type == BOTTOM_MAIN && !attached) addChild(bottomMenu_, kBottomMenuZ);
}

void UIMain::setSideBarsVisible(bool visible) {
    topBar_->setVisible(visible);
    bottomMenu_->setVisible(visible);
    leftPanel_->setVisible(visible);
    // Showing the bars again must not reveal this one before the tutorial has covered turbo.
    happinessBar_->setVisible(visible && BVNewbeGuide::getInstance()->isGuided("turbo"));
    refreshMissionButton();
}

void UIMain::setRealNameBtnShow(bool show) {
    topBar_->setRealNameBtnShow(show);
}

void UIMain::showLeftPanel() {
    // Content is refreshed on the way in only. During a slide the panel ignores both calls, so a
    // quick second press does not turn it round.
    if (!leftPanel_->isHidden()) return leftPanel_->hide(true);
    refreshLeftPanel();
    leftPanel_->show(true);
}

void UIMain::refreshLeftPanel() {
    customerInfoView_->refreshDataContent();
}

void UIMain::addExclamation(stage::Vec2 tile) {
    auto* mark = make_auto<UIExclamation>();
    mark->pointTo(tile);
    exclamations_.push_back(mark);
    addChild(mark, kExclamationZ);
}

void UIMain::removeExclamation(UIExclamation* mark) {
    // The list holds plain pointers, so the mark leaves it before the HUD lets go of the node. A
    // mark that is not listed is left alone, which makes removing it twice a no-op.
    if (std::erase(exclamations_, mark) > 0) mark->removeFromParent();
}

void UIMain::clearAllExclamation() {
    while (!exclamations_.empty()) removeExclamation(exclamations_.back());
}
