// Which lines together serve a customer's foods, and which of those combinations is the least busy.
#include <algorithm>
#include <limits>

#include "model/BVGameModel.h"

namespace {

using Lines = BVGameModel::Lines;

// Finds the lines that can feed a customer by working out beforehand what each group of lines can
// make together. refreshLinesCombination lists the groups and refreshFoodsCombination their foods;
// lineCombinations_ and combinationFoods_ share one index and must be rebuilt together whenever a
// line's foods change. bestFitLinesFor then searches the groups for the least load, while
// scoreOfLineFor judges a single line from its own foods.
constexpr int kFullScore = 100;
// Below zero, so that a line without foods fails the "score > 0" tests.
constexpr int kNothingServedScore = -10000;

// Appends every way of bringing `chosen` up to `size` lines with lines from `rest`.
void appendCombinations(Lines& chosen, std::size_t size, std::span<BVLineVO* const> rest, std::vector<Lines>& out) {
    if (chosen.size() == size) {
        out.push_back(chosen);
        return;
    }
    for (std::size_t i = 0; i < rest.size(); ++i) {
        chosen.push_back(rest[i]);
        // Passing on just the lines after i keeps a group from coming up twice in another order:
        // A, B, C at size 2 give AB, AC and BC. The pop afterwards leaves `chosen` as it was,
        // which dfsLines relies on when it reuses it for the next size.
        appendCombinations(chosen, size, rest.subspan(i + 1), out);
        chosen.pop_back();
    }
}

// A food meets a wish of the same kind at its own or a lower level. Wishes below 1 are empty
// places and count as met.
bool servesEveryWish(const std::vector<int>& foods, const BVDetailedCustomerVO& kind) {
    return std::ranges::all_of(kind.reqs, [&foods](int wish) {
        return wish < 1 ||
               std::ranges::any_of(foods, [wish](int food) { return kindOf(food) == kindOf(wish) && food >= wish; });
    });
}

}  // namespace

// Lists groups by growing size, so n lines give 2^n - 1 of them: three lines give 7, and a further
// line doubles the work. The group of all lines has to stay last for isFoodAvaliable.
std::vector<Lines> BVGameModel::dfsLines(const Lines& servingLines) {
    std::vector<Lines> combinations;
    Lines chosen;
    for (std::size_t size = 1; size <= servingLines.size(); ++size) {
        appendCombinations(chosen, size, servingLines, combinations);
    }
    return combinations;
}

void BVGameModel::refreshLinesCombination() {
    Lines serving;
    for (const auto& [lineX, line] : lines) {
        if (!line->foods.empty()) serving.push_back(line);
    }
    lineCombinations_ = dfsLines(serving);
    refreshFoodsCombination();
}

void BVGameModel::refreshFoodsCombination() {
    combinationFoods_.clear();
    for (const Lines& combination : lineCombinations_) {
        // Added even if it were to stay empty, to keep the index in step with lineCombinations_.
        std::vector<int>& served = combinationFoods_.emplace_back();
        for (const BVLineVO* line : combination) {
            // A machine also makes the foods of its lower levels.
            for (const int best : line->foods) {
                // A best food of level 3 adds the ids of levels 3, 2 and 1 and stops at level 0.
                for (int food = best; levelOf(food) > 0; --food) served.push_back(food);
            }
        }
        // The lookups are binary searches and need sorted ids; two lines may make the same food,
        // hence the removal of doubles.
        std::ranges::sort(served);
        served.erase(std::unique(served.begin(), served.end()), served.end());
    }
}

Lines BVGameModel::bestFitLinesFor(std::span<const int> foods) const {
    // The list ends at its first id of 0 or less; whatever follows is ignored.
    const std::span wanted(foods.begin(), std::ranges::find_if(foods, [](int food) { return food <= 0; }));
    const Lines* best = nullptr;
    int leastLoad = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < lineCombinations_.size(); ++i) {
        int load = 0;
        for (const BVLineVO* line : lineCombinations_[i]) load += line->incoming;
        const auto isServed = [&](int food) { return std::ranges::binary_search(combinationFoods_[i], food); };
        // With "less than", a tie goes to the earlier group, which has no more lines than the
        // later one. Without wishes the least busy group wins; if no group serves them, the result
        // is empty.
        if (load < leastLoad && std::ranges::all_of(wanted, isServed)) {
            best = &lineCombinations_[i];
            leastLoad = load;
        }
    }
    return best ? *best : Lines{};
}

BVGameModel::LineScore BVGameModel::scoreOfLineFor(const BVLineVO* line, const BVDetailedCustomerVO* kind) const {
    if (line->foodCount == 0) return {kNothingServedScore, kNothingServedScore};
    const int score = servesEveryWish(line->foods, *kind) ? kFullScore : 0;
    // A line that serves the customer with 7 on their way scores 100 and 93, one that does not
    // scores 0 and -7.
    return {score, score - line->incoming};
}

bool BVGameModel::canAttractDCustomer(const BVDetailedCustomerVO* kind) const {
    return !bestFitLinesFor(kind->reqs).empty();
}

// Stricter than the overload without a line: this one line has to meet the wishes alone.
bool BVGameModel::canAttractDCustomer(const BVDetailedCustomerVO* kind, int lineX) const {
    const BVLineVO* line = getLine(lineX);
    return line && scoreOfLineFor(line, kind).score > 0;
}

bool BVGameModel::canAttractDCustomerWithMachineUpgrade(const BVDetailedCustomerVO* kind, int lineX, int slotY) const {
    const BVLineVO* line = getLine(lineX);
    const BVFoodMachineVO* machine = getMachineBySlotId(lineX, slotY);
    if (!line || !machine || levelOf(machine->detailedId) >= kTopLevel) return canAttractDCustomer(kind, lineX);
    // Tried on a copy, so the real line and the groups built from it stay as they are.
    BVLineVO upgraded = *line;
    upgraded.foods.push_back(machine->detailedId + 1);
    return scoreOfLineFor(&upgraded, kind).score > 0;
}

std::vector<const BVDetailedCustomerVO*> BVGameModel::getAttractedNormalCustomerList() const {
    std::vector<const BVDetailedCustomerVO*> attracted;
    for (const BVDetailedCustomerResVO& kind : tables.recruitKinds) {
        const BVDetailedCustomerVO* firstLevel = tables.customerKind(kind.id, 1);
        if (firstLevel && canAttractDCustomer(firstLevel)) attracted.push_back(firstLevel);
    }
    return attracted;
}

bool BVGameModel::isFoodAvaliable(int foodId) const {
    // The last combination is that of all lines.
    return !combinationFoods_.empty() && std::ranges::binary_search(combinationFoods_.back(), foodId);
}
