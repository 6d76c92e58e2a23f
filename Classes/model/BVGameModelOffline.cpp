// What the restaurant earns while the player is away.
#include "core/events/RestaurantEvents.h"
#include "engine/base/Log.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"

namespace {

// Settles the time between the last save and now: meals, sauces eaten, cures, recruits and machine
// work are gathered in the offline profile. calcOfflineEarns applies the results to customers and
// stores, whereas calcFutureOfflineEarns only forecasts the income of a longer absence and changes
// nothing. Both use the same helpers for the route, the meal count and the plan of cures, so a
// change to one of these moves the forecast and the settlement together. Absences under 75 seconds
// earn nothing, and meals, cures and recruits are reckoned on 7200 seconds at most.
constexpr int kShortestAbsence = 75;
constexpr int kLongestAbsence = 7200;
constexpr int kSecondsPerLine = 60;
constexpr int kSecondsPerLineWithManager = 30;

bool isFullGrown(const BVCustomerVO& customer) {
    // Both conditions are needed: a customer with full experience below the top level can still be
    // promoted.
    return customer.exp >= customer.detailed->expMax && customer.detailed->level >= kTopLevel;
}

void markToExplode(BVCustomerVO& customer) {
    // Experience is set to exactly the maximum, so whatever the meals added beyond it is dropped.
    customer.exp = customer.detailed->expMax;
    customer.exploding = true;
}

int mealsIn(int seconds, const BVCustomerVO& customer, int linesVisited, int secondsPerLine) {
    // One meal takes the hunger pause plus the time for each line on the route. With a pause of
    // 30, three lines and 60 seconds a line, that is 210 seconds, so 7200 seconds hold 34 meals.
    // The lower bound of 1 keeps the division from failing on a zero pause and route.
    return seconds / std::max(customer.detailed->hungryCD + secondsPerLine * linesVisited, 1);
}

}  // namespace

bool BVGameModel::calcOfflineEarns() {
    // Must be read before the save below, which sets realTimestamp to the present and would make
    // the absence look like zero.
    const std::int64_t away = gameTime() - realTimestamp;
    saveRestaurantData(true);

    bool anyFullGrown = false;
    for (BVCustomerVO* customer : customers) {
        // This pass comes before the check for a short absence, so customers at their limit are
        // marked however brief the absence was.
        if (!isFullGrown(*customer)) continue;
        markToExplode(*customer);
        anyFullGrown = true;
    }
    if (away < kShortestAbsence) return anyFullGrown;

    // The limit is applied in 64 bits, so the cast to int cannot cut off a very long absence.
    const int seconds = static_cast<int>(std::min<std::int64_t>(away, kLongestAbsence));
    offline = {};
    countOfflineMachineWork();
    // The meals come first because their total decides how much sauce is taken from the lines.
    settleOfflineSauces(settleOfflineMeals(seconds));
    settleOfflineCures(seconds);
    settleOfflineRecruits(seconds);
    stage::log("offline customer recurit test %d", offline.offlineRecruits);
    updateSauceCounts();
    saveLineSauces();
    emit(N_MODEL_OFFLINE_PROFILE);
    return true;
}

std::int64_t BVGameModel::calcFutureOfflineEarns(std::int64_t secondsFromNow) const {
    // The argument is narrowed first, so that a huge value cannot overflow the sum.
    const std::int64_t away = gameTime() - realTimestamp + saturated(secondsFromNow);
    if (away < kShortestAbsence) return 0;
    const int seconds = std::min(saturated(away), kLongestAbsence);

    std::int64_t total = 0;
    for (const BVCustomerVO* customer : customers) {
        const int linesVisited = offlineLinesVisited(*customer);
        if (linesVisited == 0) continue;
        // Multiplied in 64 bits. Of 100 earned over three lines, 99 are credited and the remainder
        // of 1 is dropped.
        const std::int64_t earned =
            std::int64_t{customer->getOrderEarn()} * mealsIn(seconds, *customer, linesVisited, offlineSecondsPerLine());
        // Every line of the route is credited with an equal whole share.
        total += earned - earned % linesVisited;
    }
    // The plan is only read for its fees here; no patient is cured by a forecast.
    for (const auto& [patient, fee] : planOfflineCures(seconds)) total += fee;
    return total;
}

int BVGameModel::offlineSecondsPerLine() const {
    return doesOwnNpc("lobbymanager") ? kSecondsPerLineWithManager : kSecondsPerLine;
}

int BVGameModel::offlineLinesVisited(const BVCustomerVO& customer) const {
    // A result of 0 tells the callers to skip the customer, which also happens when no line fits
    // the customer's needs.
    if (isFullGrown(customer) || customerShouldSick(&customer)) return 0;
    return static_cast<int>(bestFitLinesFor(customer.detailed->reqs).size());
}

void BVGameModel::countOfflineMachineWork() {
    const std::int64_t now = gameTime();
    for (const auto& [id, machine] : machines) {
        const BVDetailedSauceMachineVO* sauceKind = tables.sauceMachineKind(machine->detailedId);
        if (machine->isBuildPending()) {
            // A machine whose building ended during the absence counts as finished, but adds no
            // sauces to the figure in this pass.
            if (machine->buildEndTime() <= now) ++offline.offlineMachinesDone;
        } else if (sauceKind && sauceKind->productionRate > 0) {
            // Production is counted from the machine's own start, not from the capped absence. A
            // clock that went back gives 0 instead of a negative time. At a rate of 600, a run of
            // 3600 seconds adds 6 sauces.
            const std::int64_t running = std::max<std::int64_t>(now - machine->productionStart, 0);
            addSaturating(offline.offlineSaucesMade, saturated(running / sauceKind->productionRate));
        }
    }
}

int BVGameModel::settleOfflineMeals(int seconds) {
    int allMeals = 0;
    Transaction transaction(*this);
    for (BVCustomerVO* customer : customers) {
        const int linesVisited = offlineLinesVisited(*customer);
        if (linesVisited == 0) continue;
        const int meals = mealsIn(seconds, *customer, linesVisited, offlineSecondsPerLine());
        // Read before growOffline can promote the customer, so all meals of the absence are valued
        // at one price.
        const std::int64_t earn = customer->getOrderEarn();
        addSaturating(offline.offlineIncome, earn * meals);
        // The base figure always uses the pace without the lobby manager, so its distance from
        // offlineIncome shows what the manager brought in.
        addSaturating(offline.offlineBaseIncome, earn * mealsIn(seconds, *customer, linesVisited, kSecondsPerLine));
        growOffline(*customer, meals);
        writeCustomerGrowth(*customer);
        allMeals += meals;
    }
    // Unlocks change in growOffline only together with a promotion, so without one there is
    // nothing to write.
    if (offline.offlineGrown > 0) modifyExtData(getExtData(ext::kCustomersUnlocked));
    transaction.commit();
    return allMeals;
}

// An absence gains one level at most; the experience beyond it is lost.
void BVGameModel::growOffline(BVCustomerVO& customer, int meals) {
    // With 90 experience, a maximum of 100 and 34 meals the customer is promoted and restarts at
    // 0, losing the 24 beyond the maximum. If promoteCustomer refuses, the customer is marked to
    // explode instead.
    if (customer.exp + meals < customer.detailed->expMax) {
        customer.exp += meals;
    } else if (promoteCustomer(customer)) {
        customer.exp = 0;
        // By now detailedId should be read as the kind after promotion, and the walk down also
        // covers the kinds below it.
        for (int id = customer.detailedId; levelOf(id) > 0; --id) setCustomerUnlocked(id, false);
        ++offline.offlineGrown;
    } else {
        markToExplode(customer);
    }
}

void BVGameModel::settleOfflineSauces(int meals) {
    for (const auto& [lineX, line] : lines) {
        // The total is spread evenly over the lines and the remainder is dropped: 100 meals on
        // three lines make 33 at each. Every sauce of a line is then used once per meal.
        const int mealsAtLine = meals / getLineCount();
        // A copy, because a stack that runs out leaves the line.
        for (const int uniqueID : std::vector(line->sauces)) {
            const SauceStackVO* stack = wareHouse.stackById(uniqueID);
            if (!stack) continue;
            // Has to be counted before the removal, while the stack still shows what it held. A
            // stack of 20 facing 33 meals counts as 20 used.
            offline.offlineSaucesUsed += std::min(stack->count, mealsAtLine);
            removeSauceFromWareHouse(uniqueID, mealsAtLine);
        }
    }
}

std::vector<BVGameModel::OfflineCure> BVGameModel::planOfflineCures(int seconds) const {
    std::vector<OfflineCure> cures;
    // Counts the patients this plan adds to each cart, since the method is const and the carts'
    // own lists do not change while it chooses.
    PlannedPatients planned;
    for (BVCustomerVO* customer : customers) {
        // A cure may start while at least one second is left, even if it needs more. With 100
        // seconds left, a lone cart that takes 300 still cures its patient, and then the loop
        // ends.
        if (seconds < 1) break;
        if (!customerShouldSick(customer) || !isCustomerGoingToHospital(customer->id)) continue;
        const auto [cart, several] = chooseMedicalCart(*customer, planned);
        if (!cart) continue;
        // A patient already lying in the cart is part of its own list and must not be counted
        // twice.
        if (!cart->patients.contains(customer->id)) ++planned[cart];
        // Carts that work side by side share the time.
        seconds = static_cast<int>(seconds - (several ? 0.5 : 1.0) * cart->detail->secureTime);
        cures.push_back({customer, cart->detail->securePrice});
    }
    return cures;
}

void BVGameModel::settleOfflineCures(int seconds) {
    // The plan is complete before the first patient is cured, so the cures cannot influence the
    // choice of carts.
    for (const auto& [patient, fee] : planOfflineCures(seconds)) {
        secureCustomer(patient);
        addSaturating(offline.offlineIncome, fee);
        addSaturating(offline.offlineHospitalIncome, fee);
        // Fees do not depend on the pace between lines, so they enter the base income in full.
        addSaturating(offline.offlineBaseIncome, fee);
        ++offline.offlineCured;
    }
}

void BVGameModel::settleOfflineRecruits(int seconds) {
    constexpr int kSlowerWhileAway = 2;
    for (int index = 0; index < std::ssize(recruitList); ++index) {
        // The wait is doubled and then shared among the slots: a wait of 60 with three slots costs
        // 40 seconds. Unlike a cure, a recruit counts only if the whole time fits.
        seconds -= getCustomerResShopRefreshCDByIndex(index) * kSlowerWhileAway / getBrainwashingSlotCount();
        if (seconds < 0) return;
        ++offline.offlineRecruits;
        recuritCustomerByIndex(0, false);
    }
}
