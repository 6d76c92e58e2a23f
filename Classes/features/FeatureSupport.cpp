/*
 * Helps the feature models to notice a new day and to hand out rewards. giveCash and giveRenqi
 * present the panel first and then credit the amount.
 */
#include "features/FeatureSupport.h"

#include "core/Lifetime.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"

bool isNewDay(std::time_t then, std::time_t now) {
    const std::tm earlier = localCalendar(then);
    const std::tm today = localCalendar(now);
    // The year is compared as well because the day number falls back to 0 on 1 January.
    return earlier.tm_year < today.tm_year || earlier.tm_yday < today.tm_yday;
}

UIGiftPanel* showLocalGift(UIGiftPanel::GiftType type, int amount, bool autoClose) {
    auto* panel = make_auto<UIGiftPanel>(type, amount, UIGiftPanel::kLocalReward);
    panel->setRealRelease(false, autoClose);
    panel->present();
    return panel;
}

void giveCash(int amount) {
    showLocalGift(UIGiftPanel::GiftType::Cash, amount);
    BVGameModel* model = BVGameModel::getInstance();
    model->setCash(model->cash + amount, false);
}

void giveRenqi(int amount) {
    showLocalGift(UIGiftPanel::GiftType::Renqi, amount);
    BVGameModel* model = BVGameModel::getInstance();
    model->setRenqi(model->renqi + amount);
}
