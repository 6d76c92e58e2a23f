// The game's clock, and the times that the save keeps of it. The stored ones have no value until the restaurant has
// been loaded.
#include "features/BVTimeModel.h"
#include "model/BVExtVO.h"
#include "model/BVGameModel.h"
#include "tests/playtest/Tables.h"
#include "world/BVSceneMediator.h"

namespace playtest {
namespace {

constexpr char kTicksKey[] = "ticks";

// As the file holds it, not as the model remembers it.
FieldValue storedRow(const std::string& table, int id, const std::string& column) {
    if (!BVSceneMediator::instance) return {};
    for (const SaveRow& row : BVGameModel::getInstance()->selectRows(table)) {
        if (row.integer("id") == id) return row.text(column);
    }
    return {};
}

FieldValue savedClock(Driver&) {
    const FieldValue data = storedRow("ext", ext::kGameClock, "data");
    if (!std::holds_alternative<std::string>(data)) return {};
    return BVExtVO::create(ext::kGameClock, std::get<std::string>(data))->getValFor(kTicksKey);
}

FieldValue savedVisit(Driver&) {
    const FieldValue text = storedRow("resturant", BVGameModel::kRestaurantRowId, "realTimestamp");
    if (!std::holds_alternative<std::string>(text)) return {};
    return std::stoll(std::get<std::string>(text));
}

const Fields kFields{
    {"clock", [](Driver&) -> FieldValue { return BVTimeModel::getInstance()->getLocalTimeStamp(); }, false},
    {"saved-clock", savedClock, false},
    {"saved-visit", savedVisit, false},
};

}  // namespace
}  // namespace playtest
