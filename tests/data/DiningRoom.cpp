/*
 * Moves customers through a cycle of stages by the clock. runOneSecond finds each customer's Visit
 * and, once its until has come, hands the finished stage to next, which makes the model calls due
 * then and returns the following stage with its end. An empty Visit means strolling and due at
 * once, which suits both a new customer and one back from a seat or treatment. Cash comes in
 * through pay, endTreatment and the listener for exploding customers.
 */
#include "tests/data/DiningRoom.h"

#include <algorithm>
#include <cmath>

#include "core/events/CustomerEvents.h"
#include "engine/scene/Scheduler.h"
#include "features/BVTurboMode.h"

namespace {

// At 0.4 s a tile: 30 tiles in the first restaurant, 10 more in each larger one.
constexpr int kFirstWalk = 12;
constexpr int kWalkPerLevel = 4;
// The wait before another try when no line or no medical cart could be found.
constexpr int kSulk = 10;

}  // namespace

DiningRoom::DiningRoom(BVGameModel& model) : model_(model) {
    listeners_.on(N_MODEL_CUSTOMER_EXPLODE1,
                  [this](BVCustomerVO* customer) { model_.setCash(model_.cash + customer->harvest); });
}

void DiningRoom::runOneSecond(int now) {
    if (model_.getBrainwashingLeftTimeByIndex(0) <= 0) model_.recuritCustomerByIndex(0, false);
    for (BVCustomerVO* customer : model_.getAllCustomerInfo()) {
        Visit& visit = visits_[customer->id];
        // A customer changes stage at most once in a call, even if the new stage is already due.
        if (now >= visit.until) visit = next(*customer, visit.stage, now);
    }
    BVTurboMode* disco = BVTurboMode::getInstance();
    if (disco->getPart() >= disco->getMax()) disco->launchTurbo();
    stage::scheduler().advance(1);
}

void DiningRoom::close() {
    model_.clearCustomerFlow();
    for (BVMedicalCartVO* cart : model_.getMedicalCartList()) cart->patients.clear();
    visits_.clear();
}

DiningRoom::Visit DiningRoom::next(BVCustomerVO& customer, Stage finished, int now) {
    switch (finished) {
        case Stage::Strolling: return getHungry(customer, now);
        case Stage::ToLine: model_.customerGotoQueue(&customer); return {Stage::Queueing, now};
        case Stage::Queueing: {
            // route is worked off from the back. Whoever is not yet at the front of that queue is
            // asked again in the next second.
            const int lineX = customer.route.back();
            if (model_.getLine(lineX)->queue.front() != &customer) return {Stage::Queueing, now};
            const float rate = model_.getServiceEfficientIncreaseRateByLineX(lineX);
            return {Stage::Ordering, now + static_cast<int>(std::ceil(rate * customer.detailed->checkoutDuration))};
        }
        case Stage::Ordering: return pay(customer, now);
        case Stage::ToSeat: model_.customerGotDiningArea(&customer); break;
        case Stage::InTreatment: endTreatment(customer); break;
    }
    return {};
}

DiningRoom::Visit DiningRoom::getHungry(BVCustomerVO& customer, int now) {
    if (now - customer.lastHungryTime < customer.detailed->hungryCD) return {};
    // Illness is checked before shopping, so a sick customer sets out for no line.
    if (model_.customerShouldSick(&customer)) return seekTreatment(customer, now);
    model_.customerBeginShopping(&customer);
    return customer.route.empty() ? Visit{Stage::Strolling, now + kSulk} : walkToLine(customer, now);
}

DiningRoom::Visit DiningRoom::walkToLine(BVCustomerVO& customer, int now) {
    ++model_.getLine(customer.route.back())->incoming;
    return {Stage::ToLine, now + walk()};
}

DiningRoom::Visit DiningRoom::pay(BVCustomerVO& customer, int now) {
    model_.customerPay(&customer);
    // Removed after customerPay, which still finds the current line at the end of route. visitEarn
    // is credited once, after the last line, and ordersPaid_ counts such visits and not the single
    // lines.
    customer.route.pop_back();
    if (!customer.route.empty()) return walkToLine(customer, now);
    model_.setCash(model_.cash + customer.visitEarn);
    // Coins that are left to the sweep fill the gauge at half the rate.
    if (++ordersPaid_ % 2 == 1) BVTurboMode::getInstance()->pickOne();
    return {Stage::ToSeat, now + walk()};
}

DiningRoom::Visit DiningRoom::seekTreatment(BVCustomerVO& customer, int now) {
    const BVMedicalCartVO* cart = model_.selectMedicalCartFor(&customer).cart;
    if (!cart) return {Stage::Strolling, now + kSulk};
    model_.recordCustomerGoToHospital(customer.id);
    // The walk counts for both ways, and each patient in the cart at this moment adds secureTime:
    // at level 1, with two patients and a secureTime of 30, that is 24 + 60 = 84 seconds.
    return {Stage::InTreatment, now + 2 * walk() + cart->detail->secureTime * static_cast<int>(cart->patients.size())};
}

void DiningRoom::endTreatment(BVCustomerVO& customer) {
    for (BVMedicalCartVO* cart : model_.getMedicalCartList()) {
        if (cart->patients.erase(customer.id) == 0) continue;
        model_.releaseCustomerRecord(customer.id);
        // Credited before the draw, so a failed cure brings in the same price; the customer then
        // keeps the sickType.
        model_.setCash(model_.cash + cart->detail->securePrice);
        if (BVGameModel::getRandomInt(0, 99) > cart->detail->secureRate * 100) continue;
        customer.sickType = BVCustomerVO::kCured;
        model_.secureCustomer(&customer);
    }
}

// 12 seconds at level 1, 20 at level 3.
int DiningRoom::walk() const {
    return kFirstWalk + kWalkPerLevel * (model_.level - 1);
}
