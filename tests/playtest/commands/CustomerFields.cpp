// What the restaurant's customers are doing.
#include "model/BVGameModel.h"
#include "tests/playtest/Tables.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/VWCustomer.h"

namespace playtest {
namespace {

// The model knows of a sickness before the customer has got anywhere to show it.
bool isSickening(const BVCustomerVO& customer) {
    if (customer.mood != CustomerMood::Sick) return false;
    const VWCustomer* figure = BVScene::getInstance()->getCustomerById(customer.id);
    return !figure || figure->getState() < CUSTOMER_SICK;
}

FieldValue moods(Driver&) {
    if (!BVSceneMediator::instance) return {};
    // In the order of CustomerMood.
    constexpr const char* kNames[] = {"fed", "shopping", "angry", "seeking-seat", "sick", "going-to-hospital"};
    std::vector<std::string> names;
    for (const BVCustomerVO* customer : BVGameModel::getInstance()->customers) {
        names.push_back(isSickening(*customer) ? "sickening" : kNames[static_cast<int>(customer->mood)]);
    }
    return names;
}

const Fields kFields{{"moods", moods, false}};

}  // namespace
}  // namespace playtest
