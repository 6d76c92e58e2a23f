/*
 * Handles what opens and closes over the main screen: panels on one shared stack, dialogs that are
 * tagged children of the screen, and the indicator. Panels come in through showPanelOnStack and
 * normally leave through their own closeMe, while popAllPanels empties the stack directly. A tap
 * on the mask and the back key share onPopPanelPressed, so a locked alert holds against both.
 * addPanelStack has to run before anything here touches the stack.
 */
#include "BVResUtil.h"
#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UIIncomeStatisticPanel.h"
#include "panels/restaurant/UIUnlockPanel.h"
#include "panels/restaurant/UIWareHousePanel.h"
#include "panels/shop/UIDailyClaimPanel.h"
#include "panels/shop/UIRealNamePanel.h"
#include "ui/UIAlert.h"
#include "ui/UIIndicator.h"
#include "ui/UIMain.h"
#include "ui/UIPanelStack.h"
#include "ui/UIPortraitDialog.h"

using namespace stage;

namespace {

constexpr int kMaskOpacity = 50;

// Fits the panels, which are laid out for 1139 x 640, into the screen; on a wide one they may grow a little.
double panelScale(Size screen) {
    const float aspect = screen.width / screen.height;
    // At an aspect of 1.5 the scale is 1.5 * 640 / 1139, about 0.84. Just above 1.78 it jumps to
    // about 1.1 and then falls as the screen widens: 2.0 gives about 0.98.
    return aspect <= 1.78 ? aspect * 640.0 / 1139 : 1.0 / aspect * 1139 / 640 * 1.1;
}

UIUnlockPanel* makeWareHouseOffer(BVGameModel* model) {
    auto* offer = make_auto<UIUnlockPanel>(true, 650, 400);
    offer->setAmount(model->getWareHouseUnlockNeed());
    offer->setDesctiptionString(tr("仓库解锁描述"));
    offer->setDescriptionPic("WareHouse1.0_00");
    offer->setDescriptionPicScale(0.95f);
    // Unlocking only closes the offer. The warehouse panel takes another touch, which goes through
    // onTouchWareHouse again.
    offer->setUnlockCallback([model, offer] {
        model->unlockWareHouse();
        offer->closeMe();
    });
    return offer;
}

}  // namespace

void UIMain::addPanelStack() {
    const Size screen = visibleSize();
    panelStack_ = make_auto<UIPanelStack>();
    panelStack_->setSize(screen);
    panelStack_->setAnchor(anchor::kCentre);
    panelStack_->setPosition(screen.centre());
    panelStack_->setScale(static_cast<float>(panelScale(screen)));
    panelStack_->addMask(kMaskOpacity, [this] { onPopPanelPressed(); });
    addChild(panelStack_, kPanelsZ);
}

void UIMain::showPanelOnStack(IStackablePanel* panel) {
    panelStack_->push(panel);
}

void UIMain::popPanel() {
    // The cast gives null for an empty stack and for a panel of another base, and then nothing
    // happens.
    if (auto* panel = dynamic_cast<UIPanelBase*>(panelStack_->top())) panel->closeMe();
}

void UIMain::onPopPanelPressed() {
    if (!dynamic_cast<UILockedAlert*>(panelStack_->top())) popPanel();
}

void UIMain::popAllPanels() {
    panelStack_->removeAll();
}

bool UIMain::hasPanelInStack() const {
    return panelStack_->top() != nullptr;
}

bool UIMain::isRealNamePanelOnTop() const {
    return dynamic_cast<UIRealNamePanel*>(panelStack_->top()) != nullptr;
}

void UIMain::releaseShowingDialog() {
    // Of several dialogs the player sees the latest.
    Node* dialog = nullptr;
    for (Node* child : children()) {
        if (child->tag() == kDialogTag) dialog = child;
    }
    // Until the "open" guide is done the dialog stays. The back key is still used up, because
    // onKeyPressed has already chosen the dialog branch.
    if (!dialog || !BVNewbeGuide::getInstance()->isGuided("open")) return;
    BVResUtil::playSfx("btn.wav");
    // A portrait dialog may only turn its page and stay open; other kinds are removed outright.
    if (auto* portrait = dynamic_cast<UIPortraitDialog*>(dialog)) return portrait->dismiss();
    dialog->removeFromParent();
}

void UIMain::showIndicator() {
    indicator_->show();
}

void UIMain::hideIndicator() {
    indicator_->hide();
}

void UIMain::onKeyPressed(int key) {
    // One press acts on one layer: first a dialog, then the top panel, and the exit request only
    // when neither is there. While the indicator shows, the key does nothing.
    if (key != kKeyBack || indicator_->isShowed()) return;
    if (isDialogShowing()) {
        releaseShowingDialog();
    } else if (hasPanelInStack()) {
        onPopPanelPressed();
    } else if (!Bridge::isAdPlaying()) {
        emit(N_EXIT_GAME);
    }
}

void UIMain::showIncomeStaticPanel() {
    showPanelOnStack(make_auto<UIIncomeStatisticPanel>());
}

void UIMain::onShowDailyClaimStatusPenel(BVDailyRewardVO* reward) {
    showPanelOnStack(make_auto<UIDailyClaimPanel>(reward));
}

void UIMain::onTouchWareHouse() {
    BVGameModel* model = BVGameModel::getInstance();
    if (!model->isWareHouseUnlocked()) return showPanelOnStack(makeWareHouseOffer(model));
    auto* panel = make_auto<UIWareHousePanel>();
    panel->setVO(&model->wareHouse);
    showPanelOnStack(panel);
}
