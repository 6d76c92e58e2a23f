/*
 * Builds the HUD's top bar and keeps its parts in step with the game. init lays out each group
 * through a helper, with y = 0 at the top edge and negative values below it. The order of the
 * helpers matters, since later ones use cashFrame_ and accountantBar_. Game events arrive through
 * listeners_, while taps are passed on to UIMain, the model or the scene mediator. flyDrop sends
 * pictures to the counters' icons, and raisedFlights_ lets overlapping flights share one raising
 * of the bar.
 */
#include "ui/UITop.h"

#include "BVResUtil.h"
#include "boardgame/UITicketsSpecPanel.h"
#include "core/DurationText.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "model/BVGameModel.h"
#include "panels/shop/UINewIAPPanel.h"
#include "panels/shop/UIOilSpecPanel.h"
#include "ui/HudParts.h"
#include "ui/Layout.h"
#include "ui/UIAccountentBar.h"
#include "ui/UIMain.h"
#include "ui/UIOnLineStatusIcon.h"
#include "world/BVSceneMediator.h"

using namespace stage;

namespace {

constexpr const char* kCounterFrame = "frame_currency&oil";
constexpr const char* kCounterFormat = "%ld";
constexpr float kWideningStep = 10;
constexpr int kPackCountTag = 19;
constexpr int kRaisedBy = 100000;
constexpr float kFlyingScale = 0.8f;
constexpr float kAmountScale = 3;
constexpr float kAmountSeconds = 0.4f;

void widen(Node* node) {
    node->setSize({node->size().width + kWideningStep, node->size().height});
}

Button* addSpeedUpButton(Node* bar, const std::string& frame, float y, std::function<void()> onClick) {
    Button* button = ui::hang(bar, Button::fromFrames(frame, frame + "_down"), {visibleSize().width, y});
    button->setAnchor(anchor::kRight);
    button->setOnClick(std::move(onClick));
    Label* count = ui::addLabel(
        button,
        {.type = BVLabel::NUMBER_FONT, .box = {48, 17, 30, 20}, .align = HAlign::left, .anchor = anchor::kLeft});
    count->setScale(1.2f);
    // The tag lets showPackCount find this label from the button alone; its cast relies on the tag
    // belonging to a Label.
    count->setTag(kPackCountTag);
    return button;
}

void showPackCount(Button* button, int count) {
    static_cast<Label*>(button->childByTag(kPackCountTag))->setText(std::to_string(count));
    button->setVisible(count > 0);
}

void onOilBuyClick() {
    UIMain::getInstance()->showPanelOnStack(make_auto<UINewIAPPanel>());
}

void onTicketClick() {
    UIMain::getInstance()->showPanelOnStack(make_auto<UITicketsSpecPanel>());
}

void onLineSpeedNormalBtnClick() {
    BVGameModel::getInstance()->randomlySpeedUpLines();
}

void onLineSpeedSuperBtnClick() {
    BVGameModel::getInstance()->allLineSpeedUp();
}

void onRealNameClick() {
    BVSceneMediator::instance->showRealNameVerifyPanel();
}

}  // namespace

bool UITop::init() {
    setY(visibleSize().height);
    addCashCounter();
    addRenqiCounter();
    addStatusIcon();
    accountantBar_ = ui::hang(this, make_auto<UIAccountentBar>(), {cashFrame_->size().width + 15, 0});
    // onNpcActive can show the bar but never hides it, so the bar has to start hidden.
    accountantBar_->setVisible(false);
    onNpcActive();
    addTicketCounter();
    addSpeedUpButtons();
    addRealNameButton();
    return true;
}

void UITop::addCashCounter() {
    cashFrame_ = ui::addSprite(this, {.frame = kCounterFrame, .anchor = anchor::kTopLeft});
    cashIcon_ = ui::addSprite(this, {.frame = "icon_cash", .at = {10, 0}, .anchor = anchor::kTopLeft});
    Label* label = ui::addCounter(this, "000", {90, -5}, 194, HAlign::left);
    cashRoll = UTRollLabel::create(label, kCounterFormat);
    // Set after the assignment above, which replaces the whole roll, callback included. Each
    // rolling step that still wraps adds 10 to both nodes, so a label 194 wide is 214 after two
    // such steps, and the frame grows along with it.
    cashRoll.onWrapped = [this, label] {
        widen(label);
        widen(cashFrame_);
    };
}

void UITop::addRenqiCounter() {
    const float right = visibleSize().width;
    Sprite* frame = ui::addSprite(this, {.frame = kCounterFrame, .at = {right - 274, 0}, .anchor = anchor::kTopLeft});
    frame->setFlippedX(true);
    renqiIcon_ = ui::addSprite(this, {.frame = "icon_oil", .at = {right - 75, -5}, .anchor = anchor::kTopLeft});
    renqiRoll = UTRollLabel::create(ui::addCounter(this, "000", {right - 304, -5}, 224, HAlign::right), kCounterFormat);
    ui::addTapArea(this, {right - 224, 0, 224, frame->size().height}, [this] { onOilInfoClick(); });

    Button* buy = Button::fromFrames("oilpurchase_idle", "oilpurchase_pressed", "oilpurchase_pressed");
    buy->setPosition({right - 249, -24});
    buy->setOnClick(onOilBuyClick);
    addChild(buy);
}

void UITop::addTicketCounter() {
    const float right = visibleSize().width;
    // Puts the tickets in a second row, 5 below the height of the cash frame: with a frame 50
    // high, top is -55.
    const float top = -5 - cashFrame_->size().height;
    Sprite* frame =
        ui::addSprite(this, {.frame = kCounterFrame, .at = {right + 100, top}, .anchor = anchor::kTopRight});
    // The frame ends 100 past the screen's right edge, so one that is 274 wide shows just 174.
    frame->setFlippedX(true);
    ticketIcon_ = ui::addSprite(
        this, {.frame = "mpg_ticket", .at = {right - 75, top - 5.5f}, .anchor = anchor::kTopLeft, .scale = 0.9f});
    ticketRoll =
        UTRollLabel::create(ui::addCounter(this, "0", {right - 304, top - 7}, 224, HAlign::right), kCounterFormat);
    // The frame is placed by its right corner, so its left edge is read from the bounding box:
    // right - 174 for a frame 274 wide.
    ui::addTapArea(this, {{frame->boundingBox().x, top}, frame->size()}, onTicketClick);
}

void UITop::addStatusIcon() {
    statusIcon_ = ui::hang(this, make_auto<UIOnLineStatusIcon>(), {visibleSize().width - 289, -7});
    statusIcon_->setAnchor(anchor::kTopRight);
    statusIcon_->setVisible(BVGameModel::isUserOnLine());
    listeners_.on(AUTO_UPLOAD_SAVED, this, &UITop::onCloudSaved);
    listeners_.on(N_MODEL_OFFLINE, this, &UITop::onOffline);
}

void UITop::addSpeedUpButtons() {
    normalSpeedUp_ = addSpeedUpButton(this, "line_speed_up_normal_btn", -146, onLineSpeedNormalBtnClick);
    superSpeedUp_ = addSpeedUpButton(this, "line_speed_up_super_btn", -203, onLineSpeedSuperBtnClick);
    updateSpeedUpButtonCount();
}

void UITop::addRealNameButton() {
    realNameButton_ = ui::hang(this, Button::fromFrames("black_button", "black_button_pressed"), {280, -3});
    realNameButton_->setOnClick(onRealNameClick);
    realNameClock_ = ui::addLabel(realNameButton_, {.text = "00:00",
                                                    .size = 28,
                                                    .box = {50, 48, 100, 50},
                                                    .align = HAlign::left,
                                                    .color = {253, 241, 0},
                                                    .bold = true});
    realNameClock_->setShadow({0, 0, 0, 123}, {2, 2});
    // This also sets the accountant bar's height, so accountantBar_ and cashFrame_ must exist by
    // now.
    setRealNameBtnShow(false);
    listeners_.on(N_MODEL_REAL_TIME_UPDATE, this, &UITop::refreshRealNameLeftTime);
}

void UITop::onOilInfoClick() {
    UIMain* hud = UIMain::getInstance();
    // Tested before the sound is played, so a refused tap stays silent.
    if (!hud->canMainUITrigger()) return;
    BVResUtil::playSfx("btn.wav");
    hud->showPanelOnStack(make_auto<UIOilSpecPanel>());
}

void UITop::onCloudSaved(bool succeeded) {
    // Returning the void call ends the method, which leaves the offline state below to failed
    // saves alone.
    if (succeeded) return statusIcon_->playUploadAnimate();
    statusIcon_->setState(UIOnLineStatusIcon::kOffline);
}

void UITop::onOffline() {
    statusIcon_->setState(UIOnLineStatusIcon::kOffline);
    UIMain::getInstance()->showAlertBox(tr("纯离线模式提醒"));
}

void UITop::refreshRealNameLeftTime(int seconds) {
    // A negative count is shown as zero.
    seconds = std::max(seconds, 0);
    realNameClock_->setText(minutesText(seconds));
}

// Shows or hides the button and shifts the accountant bar to match: with a cash frame 50 high the
// bar drops to y = -50 while the button is shown, and returns to 0 when it is hidden.
void UITop::setRealNameBtnShow(bool show) {
    realNameButton_->setEnabled(show);
    realNameButton_->setVisible(show);
    // The two have the same place.
    accountantBar_->setY(show ? -cashFrame_->size().height : 0);
}

// The bar does not listen for changes in the packs, so the counts and the buttons' visibility stay
// as they are until this is called again.
void UITop::updateSpeedUpButtonCount() {
    const BVGameModel* model = BVGameModel::getInstance();
    showPackCount(normalSpeedUp_, model->getLineSpeedUpPackCount(false));
    showPackCount(superSpeedUp_, model->getLineSpeedUpPackCount(true));
}

void UITop::onNpcActive() {
    if (BVGameModel::getInstance()->doesOwnNpc("accountant")) accountantBar_->setVisible(true);
}

void UITop::addCashToAccountant(std::int64_t amount) {
    accountantBar_->pickUpAccountantTips(amount);
}

void UITop::flyDrop(eDropType type, const DropVO* drop, bool shortFlight, bool raise) {
    // The bar is raised just for the first of several overlapping flights: two of them take the
    // count to 2 but add kRaisedBy once. A flight without raise never touches the count.
    if (raise && raisedFlights_++ == 0) setZOrder(zOrder() + kRaisedBy);
    // A type that is neither coin nor renqi goes to the ticket icon.
    const Sprite* icon = type == DROP_COIN ? cashIcon_ : type == DROP_RENQI ? renqiIcon_ : ticketIcon_;
    // The flyer is a child of the bar, so the bar's own position is taken off: with the bar at y =
    // 720, a drop at y = 500 starts at -220.
    const Vec2 start = Vec2{drop->x, drop->y} - position();
    Sprite* flyer =
        ui::addSprite(this, {.frame = icon->frameName(), .at = start, .scale = shortFlight ? kFlyingScale : 2});

    Action* flight = nullptr;
    if (shortFlight) {
        flight = ui::flightInto(icon, flyer, {.easeRate = type == DROP_TICKET ? 1 : 1.2f});
    } else {
        if (drop->amount > 1) showAmount(drop->amount, start);
        flight = act::sequence({act::eased(ease::backInOut, act::scaleTo(0.3f, kFlyingScale)),
                                ui::flightInto(icon, flyer, {.seconds = 0.5f})});
    }
    // Each flight carries its own raise flag to the end, so that onFlyFinished undoes exactly what
    // this flight did.
    flyer->run(act::sequence({flight, act::call([this, raise] { onFlyFinished(raise); }), act::removeSelf()}));
}

void UITop::showAmount(int amount, Vec2 position) {
    Label* label = ui::addLabel(this, {.text = std::to_string(amount),
                                       .type = BVLabel::NUMBER_FONT,
                                       .box = {position, {100, 50}},
                                       .anchor = anchor::kCentre});
    // It grows and fades at once, a puff where the coin was; shown whole at three times its size, it would stand
    // over the counter long after the coin has gone.
    label->run(act::sequence({act::parallel({act::scaleTo(kAmountSeconds, kAmountScale), act::fadeOut(kAmountSeconds)}),
                              act::removeSelf()}));
}

void UITop::onFlyFinished(bool raised) {
    // The bar comes down with the last raised flight, not the first to land. Subtracting the same
    // amount, instead of restoring a saved depth, keeps a change made to the depth in the
    // meantime.
    if (raised && --raisedFlights_ == 0) setZOrder(zOrder() - kRaisedBy);
}
