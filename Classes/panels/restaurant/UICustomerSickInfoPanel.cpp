/*
 * Shows one sick customer, with its animated body and sickness on the left, its description and
 * total income on the right, and two buttons below. Selling asks for confirmation and leaves the
 * closing to the model's sold event, while the hospital button sends its event and closes the
 * panel at once. Both buttons work only if the customer is sick when the panel opens, and a sale
 * tests this again after the answer. The customer is held as a pointer that every part reads, so
 * init stores it before building anything.
 */
#include "panels/restaurant/UICustomerSickInfoPanel.h"

#include "BVResUtil.h"
#include "core/Palette.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/CustomerViews.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

// From the first sickness on.
constexpr const char* kBubbles[] = {"hallucination_bubble", "pigeon_bubble", "digestion_bubble", "dlusion_bubble"};
constexpr Color kHeadingOutline{0, 0, 0, 125};

}  // namespace

bool UICustomerSickInfoPanel::init(BVCustomerVO* customer) {
    UIPanelBase::init(667, 501);
    setTitle("顾客信息UI");
    customer_ = customer;
    initLeft();
    initRight();
    addButtons();
    // Compared by id, since the event may be about another customer. This is also how the panel
    // goes away after its own sale, because onSellClick does not close it.
    addCustomeListener(N_MODEL_CUSTOMER_SOLD, [this](const BVCustomerVO* sold) {
        if (sold->id == customer_->id) closeMe();
    });
    return true;
}

void UICustomerSickInfoPanel::initLeft() {
    addFrame({.box = {-310, -85, 200, 300}});
    Sprite* body = addSprite({.at = {-210, -150}, .anchor = anchor::kTop, .scale = 2.2f});
    showWalkingBody(body, *customer_->detailed, vip::kNone);
    // The flies are a child of the body, so they take on its scale and place.
    ui::addSprite(body, {.frame = "customerSickFlies_0", .anchor = {0.25, 0}})
        ->run(act::forever(act::animate(BVResUtil::getCustomerSickFliesAnimate())));
    addSicknessBubble();

    addLabel(
        {.key = "消费额", .box = {-236, -352, 64, 40}, .align = HAlign::right, .anchor = anchor::kRight, .bold = true});
    addSprite({.frame = "icon_cash", .at = {-230, -352}, .anchor = anchor::kLeft, .scale = 0.6f});
    addLabel({.text = stage::format("+%d", customer_->detailed->orderEarn),
              .type = BVLabel::NUMBER_FONT,
              .box = {-180, -340, 75, 33},
              .align = HAlign::left})
        ->setScale(0.9f);
}

// The bubbles are listed from the first sickness on, so the type is shifted to start at 0: the
// type after the first gives 1, the pigeon bubble. A type outside the list gets no bubble, and the
// rest of the panel is built as usual.
void UICustomerSickInfoPanel::addSicknessBubble() {
    const int sickness = customer_->sickType - BVCustomerVO::kFirstSickness;
    if (sickness < 0 || sickness >= std::ssize(kBubbles)) return;
    const std::string base = kBubbles[sickness];
    // The still frame 0 gives the sprite its picture before the animation, whose frames share the
    // same base name, takes over.
    addSprite({.frame = base + "_0", .at = {-210, -100}, .anchor = anchor::kTop})
        ->run(act::forever(act::animate(BVResUtil::getAnimation(base + "_%d", 0.05f, 50))));
}

void UICustomerSickInfoPanel::initRight() {
    // Takes the layout by value, so it can set the colour on its own copy.
    const auto addHeading = [this](ui::LabelLayout layout) {
        layout.color = palette::kAccent;
        addLabel(layout)->setOutline(kHeadingOutline, 1);
    };
    addFrame({.frame = "mainframe_2", .box = {-93, -85, 405, 300}});
    addHeading({.key = "生病中", .size = 28, .box = {100, -110, 300, 50}, .anchor = anchor::kTop});
    // The texts are numbered one lower than the types: type 3 reads sick_desc_2.
    addLabel({.key = stage::format("sick_desc_%d", customer_->sickType - 1),
              .size = 25,
              .box = {100, -180, 300, 100},
              .anchor = anchor::kTop});

    // What the finished levels brought in, plus the meals at the present level times their price:
    // 4 meals at 250 add 1000. One factor is widened before the multiplication, so that the
    // product is worked out in 64 bits and cannot overflow an int.
    const std::int64_t income =
        incomeOfLowerLevels(customer_->detailedId) + std::int64_t{customer_->exp} * customer_->detailed->orderEarn;
    addHeading({.key = "当前累计收益",
                .size = 25,
                .box = {100, -300, 200, 40},
                .align = HAlign::right,
                .anchor = anchor::kTopRight});
    addSprite({.frame = "icon_cash", .at = {120, -320}, .anchor = anchor::kLeft, .scale = 0.6f});
    addLabel({.text = std::to_string(income),
              .type = BVLabel::NUMBER_FONT,
              .box = {170, -301, 130, 40},
              .align = HAlign::left});
}

void UICustomerSickInfoPanel::addButtons() {
    BVButton* sell = addButton({.type = BTN_RED_CASH, .centre = {-160, -440}, .size = {303, 84}, .caption = "转卖按钮"},
                               [this] { onSellClick(); });
    sell->setValWithFlag(BVGameModel::getInstance()->getSickCustomerSellPrice(customer_));
    BVButton* hospital =
        addButton({.centre = {160, -440}, .size = {303, 84}, .caption = "送医院"}, [this] { onHospitalClick(); });
    // Decided once, when the panel is built; a later change of mood does not alter the buttons.
    for (BVButton* button : {sell, hospital}) button->setEnabled(customer_->mood == CustomerMood::Sick);
}

void UICustomerSickInfoPanel::onSellClick() {
    // The price is negative when the player has to pay, and the question names the amount without
    // its sign: -500 is asked as 500.
    const int fee = -BVGameModel::getInstance()->getSickCustomerSellPrice(customer_);
    // Captures the customer and not the panel, so the answer does not depend on the panel still
    // being open. The mood is tested again because the customer may have been cured or sent away
    // while the question was up.
    UIMain::getInstance()->showConfirm(tr("sick_cus_sell_promoption", fee), [customer = customer_](bool confirmed) {
        if (confirmed && customer->mood == CustomerMood::Sick) BVGameModel::getInstance()->customerSickSell(customer);
    });
}

void UICustomerSickInfoPanel::onHospitalClick() {
    // Sent before closing, while customer_ can still be read from the panel.
    emit(N_MODEL_SEND_SICK_CUSTOMER_TO_HOSTIPAL, customer_->id);
    closeMe();
}
