// The fields that the game model holds. They have no value until the restaurant has been loaded.
#include "model/BVGameModel.h"
#include "tests/playtest/Tables.h"
#include "world/BVSceneMediator.h"

namespace playtest {
namespace {

Field modelField(std::string name, std::function<std::int64_t(const BVGameModel&)> read) {
    return {std::move(name), [read = std::move(read)](Driver&) {
                return BVSceneMediator::instance ? FieldValue(read(*BVGameModel::getInstance())) : FieldValue();
            }};
}

const Fields kFields{
    modelField("cash", &BVGameModel::cash),
    modelField("renqi", &BVGameModel::renqi),
    modelField("level", &BVGameModel::level),
    modelField("tickets", &BVGameModel::getMpgTicketCount),
    modelField("lines", [](const BVGameModel& model) { return std::ssize(model.lines); }),
    modelField("machines", [](const BVGameModel& model) { return std::ssize(model.machines); }),
    modelField("customers", [](const BVGameModel& model) { return std::ssize(model.customers); }),
};

}  // namespace
}  // namespace playtest
