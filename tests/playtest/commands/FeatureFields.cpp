// How the tutorial stands.
#include "features/BVNewbeGuide.h"
#include "tests/playtest/Tables.h"

namespace playtest {
namespace {

// Reads the tutorial from the guide: one field tells whether it is done as a whole, the other
// lists the steps still unguided, in the order of allSteps.
FieldValue tutorial(Driver&) {
    return BVNewbeGuide::getInstance()->isGuideDone() ? "done" : "open";
}

FieldValue openSteps(Driver&) {
    std::vector<std::string> steps = BVNewbeGuide::allSteps();
    std::erase_if(steps, [](const std::string& step) { return BVNewbeGuide::getInstance()->isGuided(step); });
    return steps;
}

const Fields kFields{{"tutorial", tutorial, false}, {"open-steps", openSteps, false}};

}  // namespace
}  // namespace playtest
