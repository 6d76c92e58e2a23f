// The restaurant's level: what the next one takes, the upgrade itself, and the population milestones.

#include <algorithm>
#include <array>

#include "core/Analytics.h"
#include "core/Bridge.h"
#include "core/ThinkingDataBridge.h"
#include "core/UTLanguage.h"
#include "engine/base/Format.h"
#include "model/BVGameModel.h"
#include "world/UTShadowManager.h"

namespace {

constexpr const char* kPopulation = "population";
// Has to stay in descending order: recordPopulationLimit takes the first one within the capacity,
// which is then the highest.
constexpr std::array kMilestones{150, 100, 50, 30, 10};

struct Measure {
    int done = 0;
    int needed = 0;
};

// A needed value of 0 means that the level does not ask for this measure. If none is asked for,
// the result is all zeros, which canUpgradeRestaurant takes as the end of the levels.
Measure firstRequired(std::initializer_list<Measure> measures) {
    const auto found = std::ranges::find_if(measures, [](const Measure& measure) { return measure.needed > 0; });
    return found == measures.end() ? Measure{} : *found;
}

void logMilestone(const std::string& prefix, int number) {
    const std::string name = prefix + std::to_string(number);
    Analytics::LogEvent(name);
    Bridge::logEvent(name);
}

}  // namespace

// Besides answering, this refills upgradeSituation, which upgradeRestaurant reads for the price.
// Without a row for the level it returns early and leaves the old contents.
bool BVGameModel::canUpgradeRestaurant() {
    const BVDetailedLevelVO* row = tables.restaurantLevel(level);
    if (!row) return false;

    const Measure kinds{getNumCustomerTypes(), row->conditionCustomerType};
    const Measure heads{static_cast<int>(customers.size()), row->conditionCustomerNum};
    const Measure machineLevels{getMachineLevelCount(), row->conditionNumMachine};
    const Measure shown = firstRequired({kinds, heads, machineLevels});

    BVUpgradeSituationVO& situation = upgradeSituation;
    situation = {.ratio = 1.0f, .done = shown.done, .needed = shown.needed, .level = row};
    // Returning here also keeps the ratio below from dividing by zero.
    if (shown.needed == 0) {
        situation.text = tr("店已经升到顶级了");
        return false;
    }
    if (shown.done >= shown.needed) {
        situation.text = getUpgradeAcquired(level);
    } else {
        // Having 3 of 4 gives 0.75; a measure that is met keeps the 1.0 set above.
        situation.ratio = static_cast<float>(shown.done) / static_cast<float>(shown.needed);
        situation.text = stage::format(getUpgradeProgress(level), firstRequired({heads, kinds, machineLevels}).needed);
    }
    // The ratio follows a single measure, but the upgrade needs all three. One with nothing needed
    // passes by itself.
    situation.canUpgrade =
        kinds.done >= kinds.needed && heads.done >= heads.needed && machineLevels.done >= machineLevels.needed;
    return situation.canUpgrade;
}

void BVGameModel::upgradeRestaurant() {
    // Run again here even if the caller has just asked, because it also refreshes the row whose
    // price is charged below.
    if (!canUpgradeRestaurant()) return;
    // The new level and the cleared decoration variants are written as part of the purchase. The
    // level in memory stays old until setLevel, which is why level + 1 is written.
    const auto write = [this] {
        updateRow("resturant", kRestaurantRowId, {{"level", level + 1}});
        decoReset();
    };
    if (!buyWithCash(upgradeSituation.level->buildPrice, write)) return;

    // Reports the level being left, since setLevel has not run yet.
    ThinkingDataBridge::logUserEvent("restaurant_upgrade", {{"level", level}});
    UTShadowManager::getInstance()->clean();
    stopCheckLeftTime();
    setLevel(level + 1);
    // One above the new level: the names that the reports already go by.
    logMilestone("restaurant_level_", level + 1);
}

void BVGameModel::recordPopulationLimit() {
    const int capacity = getCustomerCapacity();
    const auto reached = std::ranges::find_if(kMilestones, [capacity](int milestone) { return milestone <= capacity; });
    // The highest milestone so far is stored, so a capacity that falls and rises again is not
    // reported twice. A jump from 10 to 120 reports 100 alone and passes over 30 and 50.
    if (reached == kMilestones.end() || *reached <= getExtValue(ext::kPopulation, kPopulation)) return;

    setExtValue(ext::kPopulation, kPopulation, *reached);
    logMilestone("pop_cap_", *reached);
    ThinkingDataBridge::logUserEvent("population_change", {{kPopulation, *reached}});
}
