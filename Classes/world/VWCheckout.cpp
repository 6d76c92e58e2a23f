/*
 * Draws a line's counter and takes it through construction, idleness and orders. While the line is
 * being built, digits count over the counter and the cashier is hidden; finishBuilding() plays an
 * animation that ends by bringing the cashier back. startOrder() puts a clock into the line's
 * record, and a timer polls it through onOrderProgress() until finishOrder() clears up and tells
 * the listeners. Since the clock lives in the record, a change made to it elsewhere shows at the
 * next poll.
 */
#include "world/VWCheckout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "core/UTMath.h"
#include "core/events/CustomerEvents.h"
#include "features/BVTaskModel.h"
#include "features/BVTimeModel.h"
#include "model/BVGameModel.h"
#include "model/rule.h"
#include "world/FixtureSprites.h"
#include "world/ProgressDigits.h"

using namespace stage;

namespace {

constexpr const char* kOrderKey = "onOrderProgress";
constexpr float kOrderTick = 0.5f;
constexpr float kFoodScale = 0.3f;

}  // namespace

VWCheckout* VWCheckout::create(BVLineVO* line) {
    return make_auto<VWCheckout>(line);
}

bool VWCheckout::initFromLine(BVLineVO* line) {
    lineVO = line;
    // The counter of an earlier build of the level may have gone in the middle of an order.
    lineVO->orderClock.reset();
    initFromTilePos(rule::tilePos4Checkout(line->lineX), 3, 2);
    cashier_ = addStanding(BVResUtil::getStaticCashierFrame(), nullptr, {0, 48});
    counter_ = addStanding(BVResUtil::getStaticCheckoutFrame());
    return true;
}

Rect VWCheckout::getHitArea() {
    return pictureArea(counter_);
}

void VWCheckout::bow() {
    play(cashier_, act::animate(BVResUtil::getCashierAnim()));
}

void VWCheckout::setDigitsWindow(bool refresh) {
    const std::int64_t start = lineVO->buildStartTimeStamp;
    // The window runs from the start of building to its planned end: a start of 1000 and a
    // duration of 60 give 1000 to 1060.
    digits_->setTimeData(start, start + lineVO->detailed->buildDuration, refresh);
}

void VWCheckout::validateIsBuilding() {
    if (!lineVO->isBuildPending()) return;
    // Digits that exist already get the new window here, because startBuilding() sets it just for
    // digits it creates.
    if (digits_) setDigitsWindow(true);
    startBuilding();
}

void VWCheckout::startBuilding() {
    if (!digits_) {
        digits_ = VWCheckoutNum::create();
        setDigitsWindow(false);
        digits_->building();
        addChild(digits_);
    }
    cashier_->setVisible(false);
    stopPlaying(counter_);
    counter_->setFrame(BVResUtil::getNewLineInitFrame());
}

void VWCheckout::finishBuilding() {
    removeChild(std::exchange(digits_, nullptr));
    cashier_->setVisible(false);
    play(counter_, act::sequence({act::animate(BVResUtil::getCheckoutFinishAnim()),
                                  act::call([this] { postFinishBuilding(); })}));
}

void VWCheckout::postFinishBuilding() {
    cashier_->setVisible(true);
    // The cashier pops up from almost nothing, overshoots and settles at normal size after half a
    // second.
    cashier_->setScale(0.0001f);
    cashier_->run(
        act::sequence({act::scaleTo(0.3f, 1.1f, 1.2f), act::scaleTo(0.05f, 1.2f, 1.1f), act::scaleTo(0.15f, 1)}));
}

// A food is ordered once for every machine of the line that makes it.
std::vector<int> VWCheckout::foodsServedTo(const BVCustomerVO& customer) const {
    std::vector<int> served;
    for (const int wanted : customer.missingFoods) {
        for (const int offered : lineVO->foods) {
            // A higher food of the same kind also serves. If 12 and 14 are of one kind, an offered
            // 14 meets a wanted 12, but not the reverse. The list receives the wanted id, here 12.
            if (offered >= wanted && kindOf(offered) == kindOf(wanted)) served.push_back(wanted);
        }
    }
    return served;
}

void VWCheckout::startOrder(BVCustomerVO* customer) {
    clearPlate();
    customer_ = customer;
    customer->orderFoods = foodsServedTo(*customer);
    const float rate = BVGameModel::getInstance()->getServiceEfficientIncreaseRateByLineX(lineVO->lineX);
    // Rounded up to whole units: a rate of 0.75 on a duration of 10 gives 7.5, stored as 8.
    customer->orderDuration = static_cast<int>(std::ceil(rate * customer->detailed->checkoutDuration));
    lineVO->orderClock =
        UTClock{.startTime = BVTimeModel::getInstance()->getLocalTimeStamp(), .duration = customer->orderDuration};
    scheduleEvery(kOrderKey, kOrderTick, [this] { onOrderProgress(); });
    emit(N_CHECKOUT_ORDER_START, lineVO);
    if (!headTimer_) {
        headTimer_ = addStanding("CD_00", BVResUtil::getHeadCDAnim(), {0, cashier_->y() + cashier_->size().height});
    }
}

void VWCheckout::onOrderProgress() {
    // validateOrderClock() may call this from outside the timer, when no order is running.
    if (!lineVO->orderClock || !customer_) return;
    const float progress = lineVO->orderClock->getPassedPercent();
    if (progress >= 1) return finishOrder();
    if (!plate_) layPlate();
    fadeFoodsIn(progress);
}

void VWCheckout::layPlate() {
    plate_ = Sprite::fromFrame("plate");
    plate_->setPosition({12, 53});
    addChild(plate_);
    foodTray_ = make_auto<Node>();
    foodTray_->setPosition({12, 43});
    addChild(foodTray_);

    for (const int foodId : foodsServedTo(*customer_)) {
        const BVDetailedFoodMachineVO* maker = BVGameModel::getInstance()->tables.machineKind(foodId);
        if (!maker) continue;
        // The place follows from the foods already on the tray, so a food skipped above leaves no
        // gap.
        const utmath::PlateOffset place = utmath::calcFoodInPlate(static_cast<int>(foodTray_->children().size()));
        Sprite* food = Sprite::fromFrame(BVResUtil::getFoodInitFrame(maker->foodResId));
        food->setScale(kFoodScale);
        food->setPosition({place.x, place.y});
        foodTray_->addChild(food, place.z);
    }
}

// Each food appears during its own share of the order's time.
void VWCheckout::fadeFoodsIn(float progress) {
    // With three foods at half time this starts at 1.5: the first food is fully visible, the
    // second gets 0.5, an opacity of 127, and the third is still invisible.
    float foodsDone = progress * static_cast<float>(foodTray_->children().size());
    for (const Ref<Node>& food : foodTray_->children()) {
        food->setOpacity(static_cast<int>(255 * std::clamp(foodsDone--, 0.0f, 1.0f)));
    }
}

// The counter is idle before anyone hears of it, so a listener may start the next order at once.
void VWCheckout::finishOrder() {
    // Read now, because the reset below destroys the clock.
    const bool spedUp = lineVO->orderClock->spedUp;
    unschedule(kOrderKey);
    lineVO->orderClock.reset();
    removeChild(std::exchange(headTimer_, nullptr));
    clearPlate();
    BVResUtil::playSfx("cooked.mp3");

    // The member is emptied before the listeners run, so a customer set by startOrder() during the
    // event is not wiped out afterwards.
    emit(N_CHECKOUT_ORDERED, std::exchange(customer_, nullptr));
    if (spedUp) {
        emit(N_CHECKOUT_ORDERED_WITH_SPEEDUP, lineVO);
        BVTaskModel::getInstance()->addTaskCountByKey("speed_up_customer_service", 1);
    }
}

void VWCheckout::clearPlate() {
    removeChild(std::exchange(foodTray_, nullptr));
    removeChild(std::exchange(plate_, nullptr));
}
