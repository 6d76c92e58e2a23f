/*
 * Subscribes to events once, in the constructor, and turns each into a call on the HUD. Counter
 * events act as mere signals: their handlers read the current value from the model. Drops,
 * messages and turbo events go to the widget concerned, some of them bound straight to its method.
 * The HUD's top bar, bottom menu and happiness bar must therefore exist before create is called.
 */
#include "ui/UILayerMediator.h"

#include "BVResUtil.h"
#include "core/events/CustomerEvents.h"
#include "core/events/FeatureEvents.h"
#include "core/events/HudEvents.h"
#include "core/events/RestaurantEvents.h"
#include "core/events/SceneEvents.h"
#include "features/BVIAPModel.h"
#include "features/BVTurboMode.h"
#include "model/BVGameModel.h"
#include "ui/UIBottomMenu.h"
#include "ui/UIHappinessBar.h"
#include "ui/UIMain.h"
#include "ui/UITop.h"
#include "world/VWCustomer.h"

UILayerMediator* UILayerMediator::create(UIMain* hud) {
    // The static is initialised on the first call alone. Later calls return the same object and
    // ignore their argument, so the first HUD stays the one that is served.
    static auto* instance = new UILayerMediator(hud);
    return instance;
}

UILayerMediator::UILayerMediator(UIMain* hud) : hud_(hud), model_(BVGameModel::getInstance()) {
    listenForPanels();
    listenToCounters();
    listenToDrops();
    listenToMessages();
    listenToTurbo();
    BVIAPModel::getInstance();

    // Changes made before the subscription were not heard, so the display is brought up to date by
    // hand. Cash is set directly because onCashChanged would also play the coin sound.
    hud_->topBar()->cashRoll.to(model_->cash);
    onRenqiChanged();
    onCustomerNumChanged();
}

void UILayerMediator::listenToCounters() {
    listeners_.on(N_MODEL_CASH_CHANGED, this, &UILayerMediator::onCashChanged);
    listeners_.on(N_MODEL_RENQI_CHANGED, this, &UILayerMediator::onRenqiChanged);
    listeners_.on(N_MODEL_MPG_TICKET_CHANGED, this, &UILayerMediator::onMpgTicketChanged);
    listeners_.on(N_MODEL_CUSTOMER_NUM_CHANGED, [this] { onCustomerNumChanged(); });
    // A finished or removed machine refreshes the same display as a change in customers, since it
    // shows their number together with the capacity.
    listeners_.on(N_MODEL_MACHINE_FINISH, [this] { onCustomerNumChanged(); });
    listeners_.on(N_MODEL_MACHINE_REMOVED, [this] { onCustomerNumChanged(); });
    listeners_.on(N_MODEL_MACHINE_SETUP, [this] { hud_->showMainMenu(); });
}

void UILayerMediator::onCashChanged() {
    hud_->topBar()->cashRoll.to(model_->cash);
    BVResUtil::playSfx("coin.mp3");
}

void UILayerMediator::onRenqiChanged() {
    hud_->topBar()->renqiRoll.to(model_->renqi);
}

void UILayerMediator::onMpgTicketChanged() {
    hud_->topBar()->ticketRoll.to(model_->getMpgTicketCount());
}

void UILayerMediator::onCustomerNumChanged() {
    hud_->bottomMenu()->setPopulation(model_->getCustomerNum(), model_->getCustomerCapacity());
}

void UILayerMediator::listenToDrops() {
    // Makes one listener for each type of drop. The inner lambda copies the type and this, because
    // it is called long after this method has returned.
    const auto flyToTopBar = [this](eDropType type) {
        return [this, type](DropVO* drop) { hud_->topBar()->flyDrop(type, drop, false, false); };
    };
    listeners_.on(N_UI_COIN_FLY, flyToTopBar(DROP_COIN));
    listeners_.on(N_UI_RENQI_FLY, flyToTopBar(DROP_RENQI));
    listeners_.on(N_UI_MPG_TICKET_FLY, flyToTopBar(DROP_TICKET));
    // The target is looked up here, once, whereas the lambdas above ask the HUD for its top bar at
    // each event.
    listeners_.on(N_UI_CAPACITY_FLY, hud_->bottomMenu(), &UIBottomMenu::flyDropCapacity);
    listeners_.on(N_UI_HAPPINESS_FLY, hud_->happinessBar(), &UIHappinessBar::flyDrop);
}

void UILayerMediator::listenToMessages() {
    listeners_.on(N_ALERT_LABEL, hud_, &UIMain::showTextBarrage);
    listeners_.on(N_ALERT_LABEL_SHAKE, hud_, &UIMain::showTextBarrageWithShake);
    listeners_.on(N_ALERT_BOX, hud_, &UIMain::showAlertBox);
    listeners_.on(N_ADD_EXCLAMATION, this, &UILayerMediator::onAddExclamation);
    listeners_.on(N_MODEL_LEVEL_CHANGED, hud_, &UIMain::clearAllExclamation);
    listeners_.on(N_SHAKE_START, this, &UILayerMediator::onShakeStart);
    listeners_.on(N_SHAKE_STOP, this, &UILayerMediator::onShakeStop);
    listeners_.on(N_SHAKE_ONCE, this, &UILayerMediator::onShakeOnce);
}

void UILayerMediator::onAddExclamation(VWCustomer* customer) {
    // Only the tile is passed on, so the mark stays at the place where the customer stood at that
    // moment.
    hud_->addExclamation(customer->tilePos);
}

void UILayerMediator::onShakeStart() {
    // Start and stop act only when they change the state, so repeated events have no further
    // effect.
    if (!hud_->isShaking()) hud_->startShake();
}

void UILayerMediator::onShakeStop() {
    if (hud_->isShaking()) hud_->stopShake();
}

void UILayerMediator::onShakeOnce() {
    // A single shake is dropped while a lasting one runs, and so can't cut it short.
    if (!hud_->isShaking()) hud_->shakeOnce();
}

void UILayerMediator::listenToTurbo() {
    listeners_.on(N_TURBO_PICKED, this, &UILayerMediator::onTurboPercent);
    listeners_.on(N_TURBO_READY, hud_->happinessBar(), &UIHappinessBar::setTurboReady);
    listeners_.on(N_TURBO_ACTIVE, this, &UILayerMediator::onTurboActive);
    listeners_.on(N_TURBO_DEACTIVE, this, &UILayerMediator::onTurboDeactive);
    listeners_.on(N_GUIDE_UNLOCKED, this, &UILayerMediator::onUnlocked);
}

void UILayerMediator::onTurboPercent() {
    const BVTurboMode* turbo = BVTurboMode::getInstance();
    // The gauge works out the fraction itself and shows empty when the maximum is 0.
    hud_->happinessBar()->setPercent(turbo->getPart(), turbo->getMax());
}

void UILayerMediator::onTurboActive() {
    hud_->happinessBar()->setTurbo(true);
}

void UILayerMediator::onTurboDeactive() {
    hud_->happinessBar()->setTurbo(false);
}

void UILayerMediator::onUnlocked(const std::string& step) {
    // The bar begins hidden, and this step slides it in. Other steps have no effect here.
    if (step == "turbo") hud_->happinessBar()->show();
}
