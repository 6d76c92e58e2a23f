/*
 * Shows one customer and keeps the picture in step with the model while the panel is open. init
 * builds the empty widgets and subscribes to events, and setCustomerVO then supplies the customer
 * that nearly all other methods read, so it has to follow before any of them run. Model events
 * lead either to a full redraw in validateCustomer or to a change of state, which picks the lower
 * section. Digestion is computed from the clock, and a one-second tick repeats the check until the
 * time is up. Once the customer has exploded, a flag stops work that arrives late.
 */
#include "panels/restaurant/UICustomerInfoPanel.h"

#include <algorithm>
#include <cmath>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "core/events/HudEvents.h"
#include "features/BVNewbeGuide.h"
#include "features/BVTaskModel.h"
#include "features/BVTimeModel.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/CustomerViews.h"
#include "panels/restaurant/FoodPictures.h"
#include "panels/restaurant/UIStomach.h"
#include "panels/restaurant/UIUnavalibleFoodPanel.h"
#include "ui/BVProgressBar.h"
#include "ui/UIHints.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr Size kPanel{667, 501};
// Placed at x -311 a card ends at 312, which centres it on the panel's middle. The upper card
// spans y -85 to -280 and the lower one -290 to -485, so both fit into the height of 501.
constexpr Size kCard{623, 195};
// What a VIP's line of description adds to the panel and to its top card.
constexpr float kVipLine = 41;
constexpr float kFoodScale = 1.4f;
constexpr Color kMutationInk{0, 233, 203};
constexpr Color kNotOnThisLine{125, 125, 125};

constexpr int kStomachTag = 1;
constexpr const char* kDigestionKey = "validateStomachCD";

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

Sprite* addBody(Node* parent, float y) {
    return ui::addSprite(parent, {.at = {-230, y}, .anchor = anchor::kBottom, .scale = 2});
}

// Returns the label for the amount.
Label* addEarnings(Node* parent, const char* captionKey, float captionY, float iconY, float amountY) {
    ui::addLabel(parent, {.key = captionKey, .box = {190, captionY, 112, 33}, .bold = true});
    ui::addSprite(parent, {.frame = "icon_cash", .at = {206, iconY}, .scale = 0.6f});
    Label* amount = ui::addLabel(parent, {.type = BVLabel::NUMBER_FONT, .box = {230, amountY, 75, 33}});
    amount->setScale(0.9f);
    return amount;
}

// Only a shopping customer with a route can lack a food, and an unknown line counts as lacking
// nothing. The line serves the wish if it offers the same kind with an equal or higher id: a wish
// for level 2 is met by level 3, but not by level 1.
bool isMissingOnCurrentLine(const BVCustomerVO& customer, int foodId) {
    if (customer.mood != CustomerMood::Shopping || customer.route.empty()) return false;
    const BVLineVO* line = model().getLine(customer.route.back());
    return line && std::ranges::none_of(line->foods, [&](int offered) {
               return kindOf(offered) == kindOf(foodId) && offered >= foodId;
           });
}

}  // namespace

bool UICustomerInfoPanel::init() {
    UIPanelBase::init(kPanel.width, kPanel.height);
    setTitle("顾客信息UI");
    addTopCard();
    nextLevelSection_ = ui::addGroup(this);
    addDigestionSection();
    listen();
    return true;
}

void UICustomerInfoPanel::addTopCard() {
    topCard_ = addFrame({.box = {Vec2{-311, -85}, kCard}});
    body_ = addBody(this, -247);
    stateLabel_ = addLabel({.size = 22, .box = {-151, -105, 300, 38}, .align = HAlign::left, .bold = true});
    mutationLabel_ = addLabel({.key = "变异进度",
                               .size = 20,
                               .box = {-151, -230, 400, 38},
                               .align = HAlign::left,
                               .color = kMutationInk,
                               .bold = true});
    earningsLabel_ = addEarnings(this, "消费额", -154.5f, -204, -193);
    wantedFoods_ = ui::addGroup(this);
}

void UICustomerInfoPanel::addDigestionSection() {
    digestionSection_ = ui::addGroup(this);
    digestionBar_ = make_auto<BVProgressBar>(Vec2{-236, -315}, Size{531, 45}, digestionSection_);
    digestionBar_->setIcon("icon_stomach");
    resellButton_ = ui::addButton(
        digestionSection_, {.type = BTN_RED_CASH, .centre = {-157, -440}, .size = {310, 85}, .caption = "转卖按钮"},
        [this] { onResellClick(); });
    helpButton_ = ui::addButton(digestionSection_, {.centre = {159, -440}, .size = {310, 85}, .caption = "助消化按钮"});
    helpButton_->pressHandler = [this] {
        onStomachClick();
        return true;
    };
    helpButton_->longPressInterval = 0.1f;
    helpButton_->longPressHandler = [this] {
        // A long press has nothing to shake until a click has brought up the stomach.
        if (stomach()) stomach()->onShake();
    };
}

void UICustomerInfoPanel::listen() {
    using Self = UICustomerInfoPanel;
    // The events carry the customer they are about, so each handler is wrapped to run only if that
    // is the very object shown here.
    const auto forMine = [this](const auto& event, void (Self::*handler)()) {
        addCustomeListener(event, [this, handler](const BVCustomerVO* customer) {
            if (customer == customer_) (this->*handler)();
        });
    };
    forMine(N_MODEL_CUSTOMER_UPGRADED, &Self::validateCustomer);
    forMine(N_MODEL_CUSTOMER_ANGRY, &Self::onCustomerHungryIdle);
    forMine(N_MODEL_CUSTOMER_SHOPPING, &Self::onCustomerPurchasing);
    forMine(N_MODEL_CUSTOMER_EXPCHANGED, &Self::onCustomerExpChanged);
    forMine(N_MODEL_CUSTOMER_EXPLODE1, &Self::onCustomerExplode);
    forMine(N_CUSTOMER_FULL, &Self::onCustomerFull);
}

void UICustomerInfoPanel::onCustomerHungryIdle() {
    setState(CustomerMood::Angry);
}

void UICustomerInfoPanel::onCustomerPurchasing() {
    setState(CustomerMood::Shopping);
}

void UICustomerInfoPanel::onCustomerFull() {
    if (stomach()) validateStomachCD();
}

void UICustomerInfoPanel::setCustomerVO(BVCustomerVO* customer) {
    customer_ = customer;
    validateCustomer();
    // Must follow validateCustomer, whose digestion check may have set the state to Fed from the
    // clock alone. The customer's own mood has the last word.
    setState(customer->mood);
    if (customer->vipType != vip::kNone) growForVip();

    BVNewbeGuide* guide = BVNewbeGuide::getInstance();
    setTutorialMarks(resellButton_, guide->shouldGuide("cusS") && guide->talkState == BVNewbeGuide::kSellingCustomer);
    addSauceEffects();
}

// The top card grows by 41 and then reaches down to -321, which makes room for the description
// from -273 to -305. Both lower sections move down by the same 41 to keep their distance. A second
// call would add a second label.
void UICustomerInfoPanel::growForVip() {
    transToSize(kPanel.width, kPanel.height + kVipLine);
    topCard_->setSize({kCard.width, kCard.height + kVipLine});
    nextLevelSection_->setY(-kVipLine);
    digestionSection_->setY(-kVipLine);
    addLabel({.text = model().getVipCustomerDesc(customer_->vipType), .size = 26, .box = {-287, -273, 582, 32}});
}

void UICustomerInfoPanel::addSauceEffects() {
    if (customer_->sauceEffects.empty()) return;
    // The label is narrowed first, because the icons start 5 to the right of its edge.
    stateLabel_->setDimensions({100, stateLabel_->dimensions().height});
    Vec2 place = stateLabel_->position() + Vec2{stateLabel_->size().width + 5, -2};
    for (const std::string& effect : customer_->sauceEffects) {
        const Sprite* icon = addSprite({.frame = effect, .at = place, .anchor = anchor::kTopLeft, .scale = 0.65f});
        // The step is taken from the picture's width, rounded down to whole units: a width of 41
        // gives 32 + 1 = 33.
        place.x += std::trunc(0.8f * icon->size().width) + 1;
    }
}

// Runs for a new customer and again after an upgrade, so whatever it calls must be able to replace
// what it drew before.
void UICustomerInfoPanel::validateCustomer() {
    showWalkingBody(body_, *customer_->detailed, customer_->vipType);
    showWantedFoods();
    onCustomerExpChanged();
    earningsLabel_->setText(stage::format("+%d", customer_->getOrderEarn()));
    resellButton_->setValWithFlag(model().buffedCustomerSellPrice(customer_->detailed->sellPrice));
    showNextLevel();
    validateStomachCD();
}

void UICustomerInfoPanel::showWantedFoods() {
    wantedFoods_->removeAllChildren();
    // The list has to be emptied along with the pictures, or an upgrade would leave foods of the
    // old level in it and add others twice.
    unavailableFoods_.clear();
    Vec2 centre = addFoodSlots(wantedFoods_, {-150, -165});
    // Each mark's badge lies over the slot to its right.
    int zOrder = 10;
    for (const int foodId : customer_->detailed->reqs) {
        Sprite* icon = addFoodIcon(wantedFoods_, foodId, {.at = centre, .scale = kFoodScale});
        if (isMissingOnCurrentLine(*customer_, foodId)) icon->setColor(kNotOnThisLine);
        if (markIfUnavailable(wantedFoods_, foodId, centre, 2.4f, zOrder--)) {
            unavailableFoods_.push_back(foodId);
            // The tap area is given by its top-left corner, so it starts half a side to the left
            // of the centre and half a side above it.
            const Rect slot{centre.x - kFoodSlotSide / 2, centre.y + kFoodSlotSide / 2, kFoodSlotSide, kFoodSlotSide};
            ui::addTapArea(wantedFoods_, slot, [this, foodId] { onClickMadIcon(foodId); });
        }
        centre += kFoodSlotStep;
    }
}

void UICustomerInfoPanel::onCustomerExpChanged() {
    // Experience beyond the maximum shows as 0 instead of a negative count: 9 of 12 leaves 3, and
    // 13 of 12 leaves 0.
    mutationLabel_->setText(tr("再%d顿变异", std::max(0, customer_->detailed->expMax - customer_->exp)));
}

void UICustomerInfoPanel::showNextLevel() {
    Node* section = nextLevelSection_;
    section->removeAllChildren();
    ui::addFrame(section, {.box = {Vec2{-311, -290}, kCard}});
    // The next level has the id that follows this one. Without such an entry the customer is at
    // its top level, and the section shows the harvest and a closing text in place of the next
    // earnings, body and foods.
    const BVDetailedCustomerVO* next = model().tables.customerKind(customer_->detailedId + 1);
    addEarnings(section, next ? "消费额" : "customer_harvest_profit", -361, -411, -398)
        ->setText(stage::format("+%d", next ? customer_->tip + next->orderEarn : customer_->harvest));
    if (!next) {
        ui::addLabel(section, {.key = "customer_maxlevel_desc", .box = {-257, -360, 433, 58}});
        return;
    }

    ui::addLabel(section,
                 {.key = "下一级", .size = 22, .box = {-151, -315, 302, 38}, .align = HAlign::left, .bold = true});
    showWalkingBody(addBody(section, -455), *next, customer_->vipType);
    Vec2 centre = addFoodSlots(section, {-150, -366});
    for (const int foodId : next->reqs) {
        addFoodIcon(section, foodId, {.at = centre, .scale = kFoodScale});
        centre += kFoodSlotStep;
    }
}

void UICustomerInfoPanel::setState(CustomerMood mood) {
    using enum CustomerMood;
    switch (mood) {
        case Fed: stateLabel_->setText(tr("正在消化")); break;
        case Shopping: stateLabel_->setText(tr("正在消费")); break;
        case Angry: stateLabel_->setText(tr("饿了游荡")); break;
        case SeekingSeat: stateLabel_->setText(tr("找座位中")); break;
        default: stateLabel_->setText({});
    }
    // The two lower sections take up the same place, so their conditions must not overlap. A mood
    // that is in neither hides both.
    nextLevelSection_->setVisible(mood == Shopping || mood == SeekingSeat);
    digestionSection_->setVisible(mood == Fed || mood == Angry);
    // Empties the bar again after finishDigestion has filled it, as happens when setCustomerVO
    // opens the panel on an angry customer.
    if (mood == Angry) digestionBar_->setRatio(0);
}

float UICustomerInfoPanel::digestionSeconds() const {
    return static_cast<float>(customer_->detailed->hungryCD) * customer_->digestFactor;
}

std::int64_t UICustomerInfoPanel::secondsLeftToDigest() const {
    // Part seconds are rounded up, so digestion does not end early. A hungryCD of 50 with a factor
    // of 0.75 gives 37.5, hence 38 seconds: begun at 1000 it ends at 1038, and at 1010 there are
    // 28 left. Past the end the result is negative.
    const std::int64_t end = customer_->lastHungryTime + static_cast<int>(std::ceil(digestionSeconds()));
    return end - BVTimeModel::getInstance()->getLocalTimeStamp();
}

// Sets the state to Fed by the time left, whatever the mood says. While time remains it keeps
// itself going under kDigestionKey, and finishDigestion ends that tick.
void UICustomerInfoPanel::validateStomachCD() {
    if (exploded_) return;
    const std::int64_t left = secondsLeftToDigest();
    helpButton_->setEnabled(left > 0);
    if (left > 0) {
        setState(CustomerMood::Fed);
        digestionBar_->setRatio(1 - static_cast<float>(left) / digestionSeconds());
        scheduleEvery(kDigestionKey, 1, [this] { validateStomachCD(); });
    } else {
        finishDigestion();
    }
    emit(N_SHAKE_STOP);
}

void UICustomerInfoPanel::finishDigestion() {
    digestionBar_->setRatio(1);
    stopUsingStomach();
    unschedule(kDigestionKey);
    // Reads and clears the flag in one step. This method can run again for the same digestion, and
    // the help must count only once for the task and the mission.
    if (!std::exchange(customer_->digestHelped, false)) return;
    BVTaskModel::getInstance()->addTaskCountByKey("help_customers_degiest", 1);
    model().advanceMission(BVMissionVO::kHelpDigest);
}

// The widget is looked up by its tag and no pointer to it is kept, so nothing is left dangling
// when it is removed. Null means that no stomach is out.
UIStomach* UICustomerInfoPanel::stomach() const {
    return static_cast<UIStomach*>(childByTag(kStomachTag));
}

void UICustomerInfoPanel::stopUsingStomach() {
    removeChildByTag(kStomachTag);
}

void UICustomerInfoPanel::onStomachClick() {
    // One stomach at a time, since the tag has to find a single widget.
    if (stomach()) return;
    auto* widget = make_auto<UIStomach>();
    widget->setCallback([this] { onStomachSpeedUpOnce(); });
    widget->setPosition({0, -250});
    addChild(widget, 0, kStomachTag);
}

void UICustomerInfoPanel::onStomachSpeedUpOnce() {
    // The panel changes no time itself; it only asks for the speed-up, and not once the digestion
    // is over.
    if (!exploded_ && secondsLeftToDigest() > 0) emit(N_UI_STOMACH_SPEEDUP, customer_);
}

// A customer with a route is on its way to a line or served there and can't be sold. The alert is
// raised here, so a caller only has to return on true.
bool UICustomerInfoPanel::refuseResell() const {
    if (customer_->route.empty()) return false;
    emit(N_ALERT_BOX, tr("正在用餐中的顾客不能卖出"));
    return true;
}

void UICustomerInfoPanel::onResellClick() {
    if (refuseResell()) return;
    setTutorialMarks(resellButton_, false);
    UIMain::getInstance()->showConfirm(tr("确认要卖出顾客?"), whileAlive(this, [this](bool confirmed) {
                                           // The customer may have set off for a line while the question was open.
                                           if (!confirmed || exploded_ || refuseResell()) return;
                                           model().customerSell(customer_);
                                           closeMe();
                                       }));
}

void UICustomerInfoPanel::onClickMadIcon(int foodId) {
    UIMain::getInstance()->showPanelOnStack(make_auto<UIUnavalibleFoodPanel>(unavailableFoods_, foodId));
}

void UICustomerInfoPanel::onCustomerExplode() {
    // Set first and never cleared: a tick, a speed-up or a confirmed sale that still arrives
    // checks it before reading customer_.
    exploded_ = true;
    stopUsingStomach();
    closeMe();
}
