// The model's side of a customer's visit, from stepping out of the booth to sitting down.
#include <cmath>

#include "core/events/CustomerEvents.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "world/BVScene.h"

// Handles one customer per call. The cursor stays on a customer who has just spawned and steps on
// at the next call, so two new customers need three calls: spawn, step, spawn.
void BVGameModel::customerSpawn() {
    if (spawnCursor_ >= customers.size()) return;
    BVCustomerVO* customer = customers[spawnCursor_];
    if (customer->spawned) {
        ++spawnCursor_;
        return;
    }
    customer->spawned = true;
    emit(N_MODEL_CUSTOMER_SPAWN, customer);
}

// The checks run in order: absent customers are ignored, sick ones are handed to the scene, and
// those without a fitting line turn angry. The order's fields are filled in only after all three.
void BVGameModel::customerBeginShopping(BVCustomerVO* customer) {
    if (!isCustomerPresent(customer)) return;
    if (customerShouldSick(customer)) {
        BVScene::getInstance()->customerSick(customer);
        return;
    }
    const Lines chosen = bestFitLinesFor(customer->detailed->reqs);
    if (chosen.empty()) {
        customer->mood = CustomerMood::Angry;
        emit(N_MODEL_CUSTOMER_ANGRY, customer);
        return;
    }

    // currentLineOf reads the back of the route, so the line chosen last is the current one at
    // first.
    for (const BVLineVO* line : chosen) customer->route.push_back(line->lineX);
    customer->mood = CustomerMood::Shopping;
    customer->expGain = doesOwnNpc("chef") ? 2 : 1;
    customer->visitEarn = customer->getOrderEarn();
    customer->visitRenqi = 0;
    customer->foodNames.clear();
    customer->missingFoods.clear();
    for (const int food : customer->detailed->reqs) {
        // Requirements of 0 or less are skipped in both lists, and an unknown kind still adds an
        // empty name, so the two lists keep matching indexes. Requirements 3, 0, 7 give two
        // entries in each.
        if (food <= 0) continue;
        const BVDetailedFoodMachineVO* machine = tables.machineKind(food);
        customer->foodNames.push_back(machine ? machine->foodResId : "");
        customer->missingFoods.push_back(food);
    }
    emit(N_MODEL_CUSTOMER_SHOPPING, customer);
}

BVLineVO* BVGameModel::currentLineOf(const BVCustomerVO* customer) const {
    return customer->route.empty() ? nullptr : getLine(customer->route.back());
}

void BVGameModel::customerGotoQueue(BVCustomerVO* customer) {
    BVLineVO* line = currentLineOf(customer);
    if (!line) return;
    // The line's incoming count is not raised here, because it already includes customers on their
    // way. customerPay lowers it when they leave the queue.
    line->queue.push_back(customer);
    emit(N_MODEL_CUSTOMER_QUEUE, customer);
}

void BVGameModel::customerPay(BVCustomerVO* customer) {
    BVLineVO* line = currentLineOf(customer);
    if (!line) return;
    // Removes the customer from wherever they stand, so the one who pays need not be at the head.
    std::erase(line->queue, customer);
    --line->incoming;
}

void BVGameModel::customerGotDiningArea(BVCustomerVO* customer) {
    if (!isCustomerPresent(customer)) return;
    // Every commit waits for the disk, and a full restaurant serves a meal a second.
    Transaction transaction(*this);
    customer->lastHungryTime = gameTime();
    updateRow("customer", customer->id, {{"lastHungryTime", customer->lastHungryTime}});
    customer->mood = CustomerMood::Fed;
    emit(N_CUSTOMER_FULL, customer);
    // Runs before the commit, so that whatever it saves goes to the disk together with the hungry
    // time.
    customerAddExp(customer);
    transaction.commit();
}

void BVGameModel::checkoutSpeedUp(BVLineVO* line) {
    if (!line->orderClock) return;
    line->orderClock->spedUp = true;
    // An earlier start makes the order look older: one started at 100 has run for 31 instead of 30
    // at 130. Every call takes off one more.
    --line->orderClock->startTime;
    emit(N_MODEL_CHECKOUT_SPEEDUP, line);
}

// Lines and customers are reset together, since the queues point to customers and the routes name
// lines. The order clock needs its own reset because the line's resetCustomerFlow leaves it alone.
void BVGameModel::clearCustomerFlow() {
    for (const auto& [lineX, line] : lines) {
        line->resetCustomerFlow();
        line->orderClock.reset();
    }
    for (BVCustomerVO* customer : customers) customer->resetCustomerFlow();
}

// The factors multiply and only shrink the result. Level 1 alone gives 1; level 3 with the lobby
// manager gives 0.5 * 0.81 = 0.405, and an ad boost brings that down to 0.0405.
float BVGameModel::getServiceEfficientIncreaseRateByLineX(int lineX) const {
    constexpr double kFactorPerLevel = 0.9;
    constexpr float kLobbyManagerFactor = 0.5f;
    constexpr float kBoostFactor = 0.1f;
    float factor = doesOwnNpc("lobbymanager") ? kLobbyManagerFactor : 1;
    if (isAdBoostService(lineX)) factor *= kBoostFactor;
    return factor * static_cast<float>(std::pow(kFactorPerLevel, level - 1));
}
