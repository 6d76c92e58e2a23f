// The medical carts, and the record of who is on the way to them.
#include <limits>

#include "core/events/CustomerEvents.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"

namespace {

constexpr const char* kTable = "medicalCart";

// Both columns besides the id are always given, because writeCart replaces the whole row and would
// lose whatever is left out.
SaveFields rowOf(int id, CartState state, std::int64_t buildStartTime) {
    return {{"id", id}, {"buildState", static_cast<int>(state)}, {"buildStartTime", buildStartTime}};
}

// The detail pointer is not filled in here; addCartRecord looks it up by id and turns away carts
// that have none.
BVMedicalCartVO cartOf(const SaveRow& row) {
    BVMedicalCartVO cart;
    cart.id = row.integer("id");
    cart.buildState = static_cast<CartState>(row.integer("buildState"));
    cart.buildStartTime = row.integer("buildStartTime");
    return cart;
}

// Stores the state that a cart is about to have; an upgrade gives it a new id.
void writeCart(UTSaveGame& store, const BVMedicalCartVO& cart, int newId, CartState state,
               std::int64_t buildStartTime) {
    UTSaveGame::Transaction transaction(store);
    // The row is deleted under the cart's present id, so this has to run before the id in memory
    // changes. The transaction keeps a failure between the two statements from losing the cart.
    store.deleteRow(kTable, cart.id);
    store.insertRow(kTable, rowOf(newId, state, buildStartTime));
    transaction.commit();
}

// A cart started at 1000 with a duration of 60 has 20 seconds left at 1040. Zero or less means
// that the work is done.
std::int64_t secondsLeft(const BVMedicalCartVO& cart, const BVMedicalCartDetail& target) {
    return cart.buildStartTime + target.buildDuration - gameTime();
}

void finishBuild(BVMedicalCartVO& cart) {
    cart.buildState = CartState::Built;
    // Only a first build makes the cart idle. finishUpgrade leaves the flag alone, since a cart
    // goes on treating customers while it is upgraded and may be busy.
    cart.idle = true;
    emit(N_MODEL_FINISH_BUILDING_MEDICAL_CART, cart.id);
}

void finishUpgrade(BVMedicalCartVO& cart, const BVMedicalCartDetail& next) {
    // The new id is in place before the event, so listeners are told the upgraded cart's id and
    // not the one they knew.
    cart.id = next.id;
    cart.detail = &next;
    cart.buildState = CartState::Built;
    emit(N_MODEL_FINISH_UPGRADE_MEDICAL_CART, cart.id);
}

bool canTreat(const BVMedicalCartVO& cart, const BVCustomerVO& customer) {
    // Only a cart not yet built, or in its first build, is closed to customers; one in the
    // Upgrading state still treats them.
    const bool inFirstBuild = cart.buildState == CartState::Building && levelOf(cart.id) <= 1;
    if (cart.buildState == CartState::NotBuilt || inFirstBuild) return false;
    // The list counts sicknesses from 0 and sickType from 1, so a customer with sickType 3 needs a
    // cart that lists 2.
    return std::ranges::count(parseNumberList(cart.detail->secureType), customer.sickType - 1) > 0;
}

}  // namespace

void BVGameModel::loadHostipalData() {
    // Only the list of pointers is emptied. The earlier records stay in cartRecords_, and
    // isCartInState turns away pointers to them because they are no longer listed.
    medicalCarts_.clear();
    for (const SaveRow& row : selectRows(kTable)) addCartRecord(cartOf(row));
}

// An id without a detail row gives null and adds nothing, so every listed cart has its detail. The
// list points into cartRecords_, which must therefore not move its elements as it grows.
BVMedicalCartVO* BVGameModel::addCartRecord(const BVMedicalCartVO& cart) {
    const BVMedicalCartDetail* detail = tables.medicalCartKind(cart.id);
    if (!detail) return nullptr;
    BVMedicalCartVO& added = cartRecords_.emplace_back(cart);
    added.detail = detail;
    return medicalCarts_.emplace_back(&added);
}

BVMedicalCartVO* BVGameModel::addNewMedicalCart(const BVMedicalCartVO& cart) {
    BVMedicalCartVO* added = addCartRecord(cart);
    // Writes all carts again, the new one among them.
    if (added) saveHostipalDataToHardDrive();
    return added;
}

// Row by row, so that the rows of carts which this version's data does not know are kept.
bool BVGameModel::saveHostipalDataToHardDrive() {
    // The outer transaction makes the carts one unit, although writeCart also opens its own for
    // each.
    Transaction transaction(*this);
    for (const BVMedicalCartVO* cart : medicalCarts_) {
        writeCart(*this, *cart, cart->id, cart->buildState, cart->buildStartTime);
    }
    return transaction.commit();
}

void BVGameModel::cleanHostipalData() {
    deleteAllRows(kTable);
}

// Built anew on each call. An upgrade changes a cart's id, so a map kept from before it would list
// the cart under the old one.
std::map<int, BVMedicalCartVO*> BVGameModel::getMedicalCartMap() const {
    std::map<int, BVMedicalCartVO*> byId;
    for (BVMedicalCartVO* cart : medicalCarts_) byId[cart->id] = cart;
    return byId;
}

// The kind stays the same through upgrades while the id does not, which makes it the steadier way
// to find a cart.
BVMedicalCartVO* BVGameModel::getMedicalCartByKind(int kind) const {
    const auto found = std::ranges::find(medicalCarts_, kind, [](const auto* cart) { return kindOf(cart->id); });
    return found == medicalCarts_.end() ? nullptr : *found;
}

// The levels of a kind have consecutive ids, so the next level is the id plus one. At the top
// level the answer is null, which keeps id + 1 from reaching a row outside the kind.
const BVMedicalCartDetail* BVGameModel::getUpgradeDetailed(const BVMedicalCartVO* cart) const {
    return levelOf(cart->id) < kTopLevel ? tables.medicalCartKind(cart->id + 1) : nullptr;
}

bool BVGameModel::isCartInState(const BVMedicalCartVO* cart, CartState state) const {
    // The list is searched before the cart is read, so null or a pointer no longer listed gives
    // false without being followed.
    return std::ranges::count(medicalCarts_, cart) > 0 && cart->buildState == state;
}

// Price and duration come from the target: the cart's own detail for a build, the next level's for
// an upgrade. The row keeps the present id, since the new one is due only when the upgrade
// finishes. Memory changes after the payment went through, so a refused purchase leaves the cart
// as it was.
bool BVGameModel::startCartWork(BVMedicalCartVO& cart, CartState state, const BVMedicalCartDetail& target) {
    const std::int64_t start = buildStartFor(target.buildDuration);
    if (!buyWithCash(target.buildPrice, [&] { writeCart(*this, cart, cart.id, state, start); })) return false;
    cart.buildState = state;
    cart.buildStartTime = start;
    return true;
}

// The price depends on the seconds left. The saved row takes the finished state and the target's
// id at once, while the caller brings the cart in memory into line through finishBuild or
// finishUpgrade.
bool BVGameModel::skipCartWork(BVMedicalCartVO& cart, const BVMedicalCartDetail& target) {
    const auto write = [&] { writeCart(*this, cart, target.id, CartState::Built, 0); };
    if (!instantFinish(secondsLeft(cart, target), write)) return false;
    cart.buildStartTime = 0;
    return true;
}

void BVGameModel::buildMedicalCart(BVMedicalCartVO* cart) {
    if (isCartInState(cart, CartState::NotBuilt) && startCartWork(*cart, CartState::Building, *cart->detail)) {
        emit(N_MODEL_START_BUILDING_MEDICAL_CART, cart->id);
    }
}

void BVGameModel::finishBuildingMedicalCart(BVMedicalCartVO* cart) {
    // Calling this too early does nothing, so it can be tried repeatedly until the time is up.
    if (!isCartInState(cart, CartState::Building) || secondsLeft(*cart, *cart->detail) > 0) return;
    writeCart(*this, *cart, cart->id, CartState::Built, cart->buildStartTime);
    finishBuild(*cart);
}

void BVGameModel::finishBuildingMedicalCartOil(BVMedicalCartVO* cart) {
    if (isCartInState(cart, CartState::Building) && skipCartWork(*cart, *cart->detail)) finishBuild(*cart);
}

void BVGameModel::upgradeMedicalCart(BVMedicalCartVO* cart) {
    // Null covers both refusals, a cart that is not in the Built state and one already at the top
    // level, so no payment is tried for either.
    const BVMedicalCartDetail* next = isCartInState(cart, CartState::Built) ? getUpgradeDetailed(cart) : nullptr;
    if (next && startCartWork(*cart, CartState::Upgrading, *next)) emit(N_MODEL_UPGRADE_MEDICAL_CART, cart->id);
}

void BVGameModel::finishUpgradeMedicalCart(BVMedicalCartVO* cart) {
    const BVMedicalCartDetail* next = isCartInState(cart, CartState::Upgrading) ? getUpgradeDetailed(cart) : nullptr;
    if (!next) return;
    // Must precede finishUpgrade: writeCart finds the old row by the cart's id, which
    // finishUpgrade overwrites.
    writeCart(*this, *cart, next->id, CartState::Built, cart->buildStartTime);
    finishUpgrade(*cart, *next);
}

void BVGameModel::finishUpgradeMedicalCartOil(BVMedicalCartVO* cart) {
    const BVMedicalCartDetail* next = isCartInState(cart, CartState::Upgrading) ? getUpgradeDetailed(cart) : nullptr;
    if (next && skipCartWork(*cart, *next)) finishUpgrade(*cart, *next);
}

bool BVGameModel::isNeedHospitalGuide() const {
    // Also true when there are no carts at all.
    return std::ranges::all_of(medicalCarts_, [](const auto* cart) { return cart->buildState == CartState::NotBuilt; });
}

// Picks the cart with the shortest expected wait. The planned numbers let a caller place several
// customers in turn without registering any of them.
BVGameModel::CartChoice BVGameModel::chooseMedicalCart(const BVCustomerVO& customer,
                                                       const PlannedPatients& planned) const {
    CartChoice choice;
    std::int64_t leastLoad = std::numeric_limits<std::int64_t>::max();
    for (BVMedicalCartVO* cart : medicalCarts_) {
        if (!canTreat(*cart, customer)) continue;
        // The first cart that can treat the customer leaves this false and the second makes it
        // true. It then stays true, as a chosen cart is only ever replaced by another.
        choice.several = choice.cart != nullptr;
        const int* extra = findIn(planned, cart);
        const std::int64_t waiting = std::ssize(cart->queue) + std::ssize(cart->patients) + (extra ? *extra : 0);
        // Two people at 30 seconds each make 60, three at 15 make 45, so the longer line wins
        // here. On a tie the earlier cart keeps its place.
        const std::int64_t load = waiting * cart->detail->secureTime;
        if (load < leastLoad) {
            leastLoad = load;
            choice.cart = cart;
        }
    }
    return choice;
}

BVGameModel::CartChoice BVGameModel::selectMedicalCartFor(BVCustomerVO* customer) {
    const CartChoice choice = chooseMedicalCart(*customer, {});
    // Registered at once, so that the next choice already counts this customer. The id is the key,
    // so choosing the same cart twice does not count the customer double.
    if (choice.cart) choice.cart->patients[customer->id] = customer;
    return choice;
}

void BVGameModel::secureCustomer(BVCustomerVO* customer) {
    customer->sickType = BVCustomerVO::kCured;
    updateRow("customer", customer->id, {{"sickType", customer->sickType}});
}

void BVGameModel::recordCustomerGoToHospital(int customerId) {
    // The record outlives the session, keyed by customer id; releaseCustomerRecord sets the value
    // back to 0 and leaves the key.
    setExtValue(ext::kHospital, std::to_string(customerId), 1);
}

void BVGameModel::releaseCustomerRecord(int customerId) {
    // Every customer who leaves is released, and most were never sick.
    if (isCustomerGoingToHospital(customerId)) setExtValue(ext::kHospital, std::to_string(customerId), 0);
}

bool BVGameModel::isCustomerGoingToHospital(int customerId) const {
    return getExtValue(ext::kHospital, std::to_string(customerId)) == 1;
}
