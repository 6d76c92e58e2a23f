// What the restaurant's customers are doing.
#include "model/BVGameModel.h"
#include "tests/playtest/Tables.h"

namespace playtest {
namespace {

FieldValue moods(Driver&) {
    // In the order of CustomerMood.
    constexpr const char* kNames[] = {"fed", "shopping", "angry", "seeking-seat", "sick", "going-to-hospital"};
    std::vector<std::string> names;
    for (const BVCustomerVO* customer : BVGameModel::getInstance()->customers) {
        names.push_back(kNames[static_cast<int>(customer->mood)]);
    }
    return names;
}

const Fields kFields{{"moods", moods, false}};

}  // namespace
}  // namespace playtest
