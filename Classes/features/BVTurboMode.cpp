/*
 * Fills a gauge in the save and turns a launch into a series of cash payments. pickSome raises the
 * gauge up to its maximum and announces when it is full. launchTurbo fixes the payout, starts the
 * throw timer through setTurboMode, sets the next maximum and empties the gauge. The end timer
 * pays whatever throws remain before it switches the mode off.
 */
#include "features/BVTurboMode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/BVTimer.h"
#include "core/events/FeatureEvents.h"
#include "engine/scene/Scheduler.h"
#include "features/BVTaskModel.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"

namespace {

constexpr const char* kPart = "part";
constexpr const char* kMax = "max";
constexpr int kFirstTarget = 3;
constexpr int kPartsPerPlace = 3;

constexpr const char* kEndTimer = "setTurboMode";
constexpr const char* kThrowTimer = "throwMoney";
constexpr int kThrows = 20;
constexpr float kSaveDelay = 0.5f;

// Grows ever more slowly, reaches 100000 at 150 places, and is a whole number of hundreds.
int payoutFor(int capacity) {
    // A capacity of 20 gives 17032 here and 17000 after rounding, which is 850 a throw. Whole
    // hundreds divide by twenty without a remainder, so the throws add up to the full payout.
    const double cash = std::ceil(std::log2(1 + capacity * 0.005) / std::log2(1.65) * 89485.4586);
    return static_cast<int>(cash / 100) * 100;
}

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

}  // namespace

BVTurboMode* BVTurboMode::getInstance() {
    static auto* instance = new BVTurboMode;
    return instance;
}

BVTurboMode::BVTurboMode() {
    // The gauge may have been saved full, and no pick would then announce it.
    if (getPart() >= getMax()) stage::scheduler().once(this, "DELAY_ONE_SEC", 1, [] { emit(N_TURBO_READY); });
}

int BVTurboMode::getPart() const {
    return saturated(model().getExtValue(ext::kTurbo, kPart));
}

int BVTurboMode::getMax() const {
    return saturated(model().getExtValue(ext::kTurbo, kMax, kFirstTarget));
}

void BVTurboMode::pickSome(int parts) {
    // Parts picked during a turbo are lost.
    if (turboOn_) return;
    // The gauge stops at its maximum: 58 parts plus 5 with a maximum of 60 leave 60.
    model().getExtData(ext::kTurbo)->setValFor(kPart, std::min(saturated(std::int64_t{getPart()} + parts), getMax()));
    emit(N_TURBO_PICKED);
    updateData();
    if (getPart() >= getMax()) emit(N_TURBO_READY);
}

// Picks come in bursts, and a burst shares one write.
void BVTurboMode::updateData() {
    if (std::exchange(savePending_, true)) return;
    BVTimer::after(kSaveDelay, "BVTurboMode", [this] {
        savePending_ = false;
        model().modifyExtData(model().getExtData(ext::kTurbo));
    });
}

void BVTurboMode::launchTurbo() {
    const int capacity = model().getCustomerCapacity();
    // Amount and throws are set before the mode goes on, since throwMoney draws on both.
    amount_ = payoutFor(capacity);
    throwsLeft_ = kThrows;
    setTurboMode(true);

    stage::scheduler().cancel(this, kEndTimer);
    stage::scheduler().once(this, kEndTimer, kSeconds, [this] {
        // The last throw is due at this very instant, and may not have come yet.
        while (throwsLeft_ > 0) throwMoney();
        setTurboMode(false);
    });

    // The next gauge grows with the restaurant: a capacity of 20 needs 60 parts.
    model().getExtData(ext::kTurbo)->setValFor(kMax, capacity * kPartsPerPlace);
    model().setExtValue(ext::kTurbo, kPart, 0);
    BVTaskModel::getInstance()->addTaskCountByKey("trigger_happy_mode", 1);
}

void BVTurboMode::setTurboMode(bool on) {
    // Events and the throw timer follow real changes only; switching to the present state does
    // nothing.
    if (std::exchange(turboOn_, on) == on) return;
    emit(on ? N_TURBO_ACTIVE : N_TURBO_DEACTIVE);
    if (on) {
        stage::scheduler().every(this, kThrowTimer, kSeconds / kThrows, [this] { throwMoney(); });
    } else {
        stage::scheduler().cancel(this, kThrowTimer);
    }
}

void BVTurboMode::throwMoney() {
    // Keeps the number of throws to twenty, whether they come from the timer or from the end of
    // the turbo.
    if (throwsLeft_ == 0) return;
    --throwsLeft_;
    model().setCash(model().cash + amount_ / kThrows, false);
}
