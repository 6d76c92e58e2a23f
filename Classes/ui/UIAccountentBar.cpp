/*
 * Collects tips in pending_ and moves them to the model's cash in small steps. Each pickup raises
 * the debt, shows the amount and starts the timer afresh; decreaserUpdate then pays one step per
 * tick until nothing is left. N_UI_SETTLE_UP pays the whole rest at once. Until paid, an amount is
 * not part of the model's cash.
 */
#include "ui/UIAccountentBar.h"

#include <algorithm>

#include "BVResUtil.h"
#include "core/events/HudEvents.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr const char* kPayOutKey = "ACCOUNTANT_DECREASE_SHCEDULER";
constexpr Timing kPayOutTiming{.interval = 0.05f, .delay = 0.8f};
constexpr int kPayOutSteps = 20;

}  // namespace

bool UIAccountentBar::init() {
    // The sprite is made only to measure the frame; y runs downwards from the top as negative
    // values.
    const float middle = -Sprite::fromFrame("frame_accountent")->size().height / 2;
    icon_ = ui::addSprite(this, {.frame = "accountant_icon0", .at = {10, middle}, .anchor = anchor::kLeft});
    amountLabel_ = ui::addLabel(this, {.text = "0",
                                       .type = BVLabel::NUMBER_FONT,
                                       .box = {50, middle - 5, 300, 30},
                                       .align = HAlign::left,
                                       .anchor = anchor::kLeft});
    amountLabel_->setVisible(false);
    listeners_.on(N_UI_SETTLE_UP, [this] {
        if (pending_ > 0) payOut(pending_);
    });
    return true;
}

void UIAccountentBar::pickUpAccountantTips(std::int64_t amount) {
    addCoin(amount);
    amountLabel_->setVisible(true);
    setAnimiated(true);
    // Restarting brings back the 0.8 second delay, so tips picked up in quick succession gather
    // before the payout begins.
    unschedule(kPayOutKey);
    scheduler().schedule(this, kPayOutKey, kPayOutTiming, [this] { decreaserUpdate(); });
}

void UIAccountentBar::addCoin(std::int64_t amount) {
    pending_ += amount;
    // A debt of 100 gives steps of 5 and takes 20 ticks. Below 20 the division yields 0, and the
    // minimum of 1 keeps the payout moving.
    step_ = std::max<std::int64_t>(pending_ / kPayOutSteps, 1);
    amountLabel_->setText(std::to_string(pending_));
}

void UIAccountentBar::setAnimiated(bool animated) {
    // The icon's running action serves as the flag, so another pickup does not restart the
    // animation.
    if (animated == icon_->hasActions()) return;
    icon_->stopAllActions();
    if (animated) icon_->run(act::forever(act::animate(BVResUtil::getAnimation("accountant_icon%d", 0.1f, 2))));
}

void UIAccountentBar::decreaserUpdate() {
    // Reached one tick after the last payment, or after a settle-up, so the label shows 0 briefly
    // before it hides.
    if (pending_ <= 0) {
        unschedule(kPayOutKey);
        amountLabel_->setVisible(false);
        return setAnimiated(false);
    }
    // The last step may be smaller: 119 pays 5 for 23 ticks and then 4.
    payOut(std::min(step_, pending_));
}

void UIAccountentBar::payOut(std::int64_t amount) {
    // Taken off before the cash is set, so whatever setCash sets off already sees the reduced
    // debt.
    pending_ -= amount;
    amountLabel_->setText(std::to_string(pending_));
    BVGameModel* model = BVGameModel::getInstance();
    model->setCash(model->cash + amount);
}
