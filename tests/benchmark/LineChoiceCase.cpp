// How long a hungry customer's choice of lines takes in the largest restaurant.
#include <algorithm>
#include <stdexcept>

#include "model/BVGameModel.h"
#include "tests/benchmark/Benchmark.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr int kLines = 8;
constexpr int kLongestQueue = 25;
// An odd number, so that there is a middle sample for the median.
constexpr int kRounds = 21;
// One choice is too short to time well by itself, so a round times this many together.
constexpr int kChoicesPerRound = 20;

// Every slot holds a machine at the top level; the food kinds take turns.
void buildFullLines(BVGameModel& model) {
    std::vector<int> foods;
    for (const BVDetailedFoodMachineVO* kind : model.tables.machineKindList) {
        if (kind->level == kTopLevel && !isSauceMachineId(kind->id)) foods.push_back(kind->id);
    }
    model.deleteAllRows("line");
    for (int lineX = 0; lineX < kLines; ++lineX) {
        model.insertRow("line", {{"lineX", lineX}, {"numSlots", kSlotsPerLine}});
        for (int slotY = 0; slotY < kSlotsPerLine; ++slotY) {
            // Counts the slots through all the lines, so the kinds continue from one line to the
            // next. With 6 foods, the slot counted as 23 gets food 5.
            const int food = foods.at((lineX * kSlotsPerLine + slotY) % foods.size());
            model.insertRow("foodmachine", {{"detailedId", food}, {"lineX", lineX}, {"slotY", slotY}});
        }
    }
    // Until now the rows exist only in the database; these calls bring them into the model that
    // makes the choice.
    model.loadLineSlots();
    model.loadMachineList();
    // Makes sure that the figure is really for the number of lines its text names.
    if (model.getLineCount() != kLines) throw std::logic_error("The game data has too few lines");
}

// Gives the median over the rounds, each with queues of new random lengths, so that no single
// arrangement decides the figure.
double microsecondsPerChoice(BVGameModel& model, const BVDetailedCustomerVO& kind) {
    std::vector<double> samples;
    for (int round = 0; round < kRounds; ++round) {
        // Outside the timer, and left unchanged during the round's choices.
        for (const auto& [lineX, line] : model.lines) line->incoming = BVGameModel::getRandomInt(0, kLongestQueue);
        const double elapsed = benchmark::milliseconds([&] {
            for (int i = 0; i < kChoicesPerRound; ++i) {
                // A choice that finds nothing could end early and look fast, so it stops the case
                // instead.
                if (model.bestFitLinesFor(kind.reqs).empty()) throw std::logic_error("A customer is not served");
            }
        });
        // From milliseconds per round to microseconds per choice: 0.4 ms for 20 choices is 20 us
        // each.
        samples.push_back(elapsed * 1000 / kChoicesPerRound);
    }
    return benchmark::median(samples);
}

benchmark::Figures measureLineChoice() {
    const support::Sandbox sandbox;
    const support::RecordingPlatform platform;
    BVGameModel& model = *BVGameModel::getInstance();
    model.loadDetailedData();
    buildFullLines(model);

    std::vector<double> byKind;
    // One median for each kind of customer, since their requirements differ. The figures then take
    // the middle kind and the slowest.
    for (const auto& [id, kind] : model.tables.customerKinds) byKind.push_back(microsecondsPerChoice(model, kind));
    return {{"choosing among 8 full lines, median customer", benchmark::median(byKind), "us", 50},
            {"the same for the slowest customer", std::ranges::max(byKind), "us", 50}};
}

const benchmark::Case kCase{"line-choice", measureLineChoice};

}  // namespace
