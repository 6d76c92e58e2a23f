/*
 * Shows a line's current order and lets the player hurry it by clicks or by watching a video.
 * init() builds the widgets without a line; setLineVO() then supplies it, fills them in and starts
 * listening, so it must come before any handler runs. Events about orders and boosts refresh the
 * parts they affect. The countdown drives the progress bar and ordering_, which decides whether a
 * click speeds up an order or only plays the effect.
 */
#include "panels/restaurant/UILineInfoPanel.h"

#include <algorithm>

#include "BVResUtil.h"
#include "core/AdManager.h"
#include "core/Bridge.h"
#include "core/CustomActions.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "core/events/RestaurantEvents.h"
#include "engine/base/Random.h"
#include "engine/platform/Audio.h"
#include "engine/render/Animation.h"
#include "model/BVGameModel.h"
#include "model/rule.h"
#include "panels/restaurant/UICheckoutGlass.h"
#include "panels/restaurant/UILineFoodInfoPanel.h"
#include "panels/restaurant/UILineSauceRow.h"
#include "ui/BVProgressBar.h"
#include "ui/UICommonProgressBar.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr Rect kBar{9.6f, -240, 272, 45};
constexpr float kButtonHeight = 85;
constexpr float kSpeedUpRepeatSeconds = 0.3f;
constexpr const char* kGlassKey = "showGlassesShaking";

}  // namespace

bool UILineInfoPanel::init() {
    // Read once and kept, because the panel's height, the position of the buttons and the row
    // added in setLineVO() must agree.
    hasSauceRow_ = BVGameModel::getInstance()->isWareHouseUnlocked();
    UIPanelBase::init(667, hasSauceRow_ ? 574 : 436);
    setTitle("收银台UI");
    addFrame({.box = {-311, -84, 623, 241}});
    addCounter();
    addOrderRow();
    addButtons(hasSauceRow_ ? -505 : -380);
    return true;
}

void UILineInfoPanel::addCounter() {
    cashier_ = addSprite({.frame = BVResUtil::getStaticCashierFrame(), .at = {-133, -164}, .scale = 2});
    addSprite({.frame = BVResUtil::getStaticCheckoutFrame(), .at = {-165, -218}, .scale = 2});
}

void UILineInfoPanel::addOrderRow() {
    status_ = addLabel({.size = 32, .box = {-45, -113, 180, 40}, .align = HAlign::left});
    order_ = ui::addGroup(this, {}, 1);
    for (std::size_t i = 0; i < foods_.size(); ++i) {
        // The five centres run from x -14 in steps of 65 to 246. The scale of 62/45 brings a
        // picture 45 wide to the 62 of its frame.
        const Vec2 centre{-14 + 65.f * i, -196};
        addFrame({.frame = "mainframe_2", .box = {centre, {62, 62}}, .anchor = anchor::kCentre});
        foods_[i] = ui::addSprite(order_, {.at = centre, .scale = 62.f / 45});
    }
    ui::addSprite(order_, {.frame = "icon_cash", .at = {145, -122}, .anchor = anchor::kTopLeft, .scale = 0.6f});
    earn_ = ui::addLabel(order_, {.type = BVLabel::NUMBER_FONT, .box = {190, -125, 115, 28}, .align = HAlign::left});

    auto* bar = make_auto<BVProgressBar>(kBar.origin(), kBar.size(), order_);
    efficiency_ = ui::addLabel(order_, {.size = 24, .box = kBar});
    countdown_ = make_auto<UICommonProgressBar>();
    // A ratio below 1 means that an order is still running. This callback is the only place that
    // sets ordering_, so the speed-up button depends on the countdown being kept up to date.
    countdown_->onRatio = [this, bar](float ratio) {
        bar->setRatio(ratio);
        ordering_ = ratio < 1;
    };
    addChild(countdown_);
}

void UILineInfoPanel::addButtons(float y) {
    // Three buttons must share the row with advertisements and two without. With them, widths of
    // 140, 303 and 140 leave gaps of 18.5; without them, 200 and 408 fill about the same span.
    const bool withAds = !Bridge::needHideAdBtn();
    const auto add = [&](BVButton::eBVBtnType type, float x, float width, const char* caption, auto handler) {
        return addButton({.type = type, .centre = {x, y}, .size = {width, kButtonHeight}, .caption = caption},
                         [this, handler] { (this->*handler)(); });
    };
    lineInfoButton_ =
        add(BTN_YELLOW, withAds ? -240 : -210, withAds ? 140 : 200, "产线info按钮", &UILineInfoPanel::onLineInfoButton);
    speedUpButton_ =
        add(BTN_YELLOW, withAds ? 0 : 110, withAds ? 303 : 408, "加速按钮", &UILineInfoPanel::onSpeedUpClick);
    // Holding the button repeats the same handler as a click, every 0.3 seconds, so the click
    // handler must be set first.
    speedUpButton_->longPressHandler = speedUpButton_->clickHandler;
    speedUpButton_->longPressInterval = kSpeedUpRepeatSeconds;
    if (withAds) adButton_ = add(BTN_YELLOW_TV, 240, 140, "看广告加速配餐按钮", &UILineInfoPanel::onAdSpeedUpButton);
}

void UILineInfoPanel::setLineVO(BVLineVO* line) {
    const auto* model = BVGameModel::getInstance();
    // Set first, since the refreshes below read it. A second call would add another sauce row and
    // register the listeners again.
    line_ = line;
    onValidateOrderingFood();
    restartCountdown();
    refreshEfficientTf();
    refreshAdFlashing();
    // The menu panel refuses to open on a line without machines, so the button is enabled only if
    // some machine stands on this line.
    lineInfoButton_->setEnabled(
        std::ranges::any_of(model->machines, [&](const auto& entry) { return entry.second->lineX == line->lineX; }));
    if (hasSauceRow_) addChild(make_auto<UILineSauceRow>(line), 1);
    // A boost may have begun before the panel opened, and its start event will not come again, so
    // the handler is called directly.
    if (model->isAdBoostService(line->lineX)) onLineSpeedUpStart(line->lineX);
    listen();
}

void UILineInfoPanel::listen() {
    addCustomeListener(N_CHECKOUT_ORDER_START, this, &UILineInfoPanel::onOrderStart);
    addCustomeListener(N_CHECKOUT_ORDERED, this, &UILineInfoPanel::onOrdered);
    addCustomeListener(N_UI_CUSTOMER_SERVICE_AD_PLAY_CANCEL, this, &UILineInfoPanel::onPlayAdCancel);
    addCustomeListener(N_UI_LINE_START_SPEED_UP_SERVICE, this, &UILineInfoPanel::onLineSpeedUpStart);
    addCustomeListener(N_UI_LINE_FINISHED_SPEED_UP_SERVICE, this, &UILineInfoPanel::onLineSpeedUpFinished);
}

void UILineInfoPanel::onRemoveFromStack() {
    listeners_.clear();
    // Once the listeners are gone, the end of a boost no longer reaches onLineSpeedUpFinished, so
    // the timer has to be stopped here as well.
    unschedule(kGlassKey);
}

void UILineInfoPanel::onValidateOrderingFood() {
    const bool serving = !line_->queue.empty();
    status_->setText(tr(serving ? "正在配餐" : "正在卖呆"));
    order_->setVisible(serving);
    // Enabling it anew would let go of a button that the player is holding.
    if (serving == (speedUpButton_->getState() == BTN_STATE_UNAVAILABLE)) speedUpButton_->setEnabled(serving);
    // An empty queue has no front customer to read.
    if (!serving) return;

    const BVCustomerVO* customer = line_->queue.front();
    for (std::size_t i = 0; i < foods_.size(); ++i) {
        // A slot is hidden if the order has fewer foods or if its name is empty. With three names
        // of which the second is empty, only the first and third slots show.
        const bool ordered = i < customer->foodNames.size() && !customer->foodNames[i].empty();
        foods_[i]->setVisible(ordered);
        if (ordered) foods_[i]->setFrame(customer->foodNames[i]);
    }
    earn_->setText(stage::format("+%s", rule::toNum(customer->getOrderEarn())));
}

void UILineInfoPanel::restartCountdown() {
    // The clock lives inside the line and exists only with an order; null tells the countdown that
    // there is none.
    countdown_->setProgressData(line_->orderClock ? &*line_->orderClock : nullptr);
}

void UILineInfoPanel::refreshEfficientTf() {
    const float timeFactor = BVGameModel::getInstance()->getServiceEfficientIncreaseRateByLineX(line_->lineX);
    // The rate is a factor on time, so its inverse gives the gain in speed: 0.5 shows as 100
    // percent and 1 as 0.
    efficiency_->setText(tr("配餐效率提升提示", static_cast<int>((1 / timeFactor - 1) * 100)));
}

void UILineInfoPanel::refreshAdFlashing() {
    if (!adButton_) return;
    if (BVGameModel::getInstance()->isAdBoostService(line_->lineX)) return adButton_->hideFlashing();
    adButton_->showFlashing();
}

void UILineInfoPanel::showGlassesShaking() {
    constexpr Vec2 kCentre{-115, -161};
    constexpr int kScatter = 70;
    // One glass is made at the first hit and reused after that. Its order of 2 puts it above the
    // order group and the sauce row, which use 1.
    if (!glass_) {
        glass_ = make_auto<UICheckoutGlass>();
        addChild(glass_, 2);
    }
    // Each hit lands up to 70 away from the centre on either axis, with a new size and angle, so
    // that repeated hits look different.
    glass_->setPosition(kCentre + Vec2{randomInt(-kScatter, kScatter), randomInt(-kScatter, kScatter)});
    glass_->setScale(randomReal(1, 1.2f));
    glass_->setRotation(static_cast<float>(randomInt(0, 360)));
    glass_->hit();
    // Stopping the running animation first keeps quick clicks from piling up several on the
    // cashier.
    cashier_->stopAllActions();
    cashier_->run(act::animate(BVResUtil::getCashierSpeedUpAnim()));
}

void UILineInfoPanel::onOrderStart(const BVLineVO* line) {
    // Orders of other lines send this event too.
    if (line != line_) return;
    restartCountdown();
    onValidateOrderingFood();
}

// Whichever line it was: by now the customer's route no longer tells.
void UILineInfoPanel::onOrdered() {
    onValidateOrderingFood();
}

void UILineInfoPanel::onSpeedUpClick() {
    if (ordering_) return onSpeedUpOnce();
    showGlassesShaking();
}

void UILineInfoPanel::onSpeedUpOnce() {
    showGlassesShaking();
    emit(N_UI_CHECKOUT_SPEEDUP, line_);
    // The countdown gets the clock again after the event, to pick up what the listeners did to it.
    restartCountdown();
}

void UILineInfoPanel::onAdSpeedUpButton() {
    // Without a video ready, nothing is paused or boosted.
    if (!AdManager::IsRewardReady()) return UIMain::getInstance()->showAlertBox(tr("ad_not_enough_tip"));

    // The player has earned the boost even if this panel is gone by the end of the video.
    const auto onRewarded = [lineX = line_->lineX, button = Weak<BVButton>(adButton_)](const std::string&) {
        // The model records the boost before the event goes out, so listeners that ask it find the
        // boost on. Only the line number and a weak button are captured, never the panel.
        BVGameModel::getInstance()->adBoostService(lineX);
        if (button) {
            button->setEnabled(false);
            button->setString(tr("看广告加速配餐按钮加速中"));
        }
        emit(BOOST_CHECKOUT_MOVEMENT, lineX);
    };
    const auto onClosed = [](const std::string&) {
        audio::resumeMusic();
        // Sent on every close, whether or not there was a reward; onPlayAdCancel asks the model
        // about the boost and sets the flashing to match.
        emit(N_UI_CUSTOMER_SERVICE_AD_PLAY_CANCEL);
    };
    // A skipped video is never closed.
    const auto onCancelled = [](const std::string&) { audio::resumeMusic(); };
    // Both the closed and the cancelled callback resume the music, and one of them has to come for
    // it to return.
    audio::pauseMusic();
    AdManager::ShowRewardAd("ad_boost_service_video", {AdManager::RewardEvent::Rewarded, onRewarded},
                            {AdManager::RewardEvent::Closed, onClosed},
                            {AdManager::RewardEvent::Cancelled, onCancelled});
}

void UILineInfoPanel::onPlayAdCancel() {
    refreshAdFlashing();
}

void UILineInfoPanel::onLineSpeedUpStart(int lineX) {
    if (lineX != line_->lineX) return;
    for (Node* child : children()) child->run(make_auto<UTShake>(2, 0.5f));
    // The key is the one that onLineSpeedUpFinished and onRemoveFromStack use to stop the hits.
    scheduleEvery(kGlassKey, 1, [this] { showGlassesShaking(); });
    refreshEfficientTf();
}

void UILineInfoPanel::onLineSpeedUpFinished(int lineX) {
    if (lineX != line_->lineX) return;
    // This ends every action on the panel's children, not only the shake.
    for (Node* child : children()) child->stopAllActions();
    unschedule(kGlassKey);
    refreshEfficientTf();
}

void UILineInfoPanel::onLineInfoButton() {
    UIMain::getInstance()->showPanelOnStack(make_auto<UILineFoodInfoPanel>(line_->lineX));
}
