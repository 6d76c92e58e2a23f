// The warehouse and the stacks of sauce in it.
#include <charconv>
#include <optional>

#include "core/events/RestaurantEvents.h"
#include "engine/base/Format.h"
#include "features/BVTaskModel.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "net/BVNetworkService.h"
#include "world/BVScene.h"

namespace {

constexpr const char* kTable = "warehouseSauce";
constexpr const char* kLockedKey = "EXT_KEY_LOCKED";
constexpr const char* kCapacityKey = "BVWH_EXT_KEY_CAPACITY";
constexpr const char* kMultiItemKey = "BVWH_EXT_KEY_MUTIITEM";
constexpr const char* kUnlockNeedsKey = "BVWH_EXT_KEY_UNLOCKNEEDS";

// Reads the leading digits only, so "12x" gives 12. A text that is empty, starts with something
// else or does not fit an int is reported and gives no number.
std::optional<int> numberOrReport(const std::string& text) {
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{}) return number;
    BVNetworkService::getInstance()->logErrorToBackEnd(stage::format("parseDBDataError:(%s)", text));
    return std::nullopt;
}

}  // namespace

// The machines must be loaded first, since their production starts come from this record, and
// loadLineSauces must come later, since it looks for the stacks.
void BVGameModel::loadWareHouseData() {
    const BVExtVO* record = getExtData(ext::kWareHouse);
    // Back to the defaults, which then serve as the fallbacks below: a save without these keys
    // gets a locked warehouse with room for 5 stacks.
    wareHouse = {};
    wareHouse.locked = record->getValFor(kLockedKey, wareHouse.locked) != 0;
    wareHouse.capacity = saturated(record->getValFor(kCapacityKey, wareHouse.capacity));
    wareHouse.multiItem = record->getValFor(kMultiItemKey, wareHouse.multiItem) != 0;
    wareHouse.unlockNeeds = saturated(record->getValFor(kUnlockNeedsKey, wareHouse.unlockNeeds));
    loadSauceStacks();
    for (BVFoodMachineVO* machine : sauceMachines()) {
        machine->productionStart = record->getValFor(std::to_string(machine->id));
    }
}

// Drops rows with an unknown sauce or unreadable numbers. Of two rows with the same unique id the
// first wins, because lines refer to a stack by that id alone. The next updateSauceCounts removes
// the dropped rows from the table too.
void BVGameModel::loadSauceStacks() {
    for (const SaveRow& row : selectRows(kTable)) {
        const std::string& name = row.text("foodResID");
        if (!tables.sauceKinds.contains(name)) continue;
        const std::optional<int> count = numberOrReport(row.text("count"));
        if (!count) continue;
        const std::optional<int> uniqueID = numberOrReport(row.text("uniqueID"));
        if (uniqueID && !wareHouse.stackById(*uniqueID)) wareHouse.stacks.push_back({*uniqueID, name, *count});
    }
}

void BVGameModel::saveWareHouseData() {
    // Not cleared before writing, unlike the record of the line sauces, because the machines'
    // production starts are kept in it as well.
    BVExtVO* record = getExtData(ext::kWareHouse);
    record->setValFor(kLockedKey, wareHouse.locked);
    record->setValFor(kCapacityKey, wareHouse.capacity);
    record->setValFor(kMultiItemKey, wareHouse.multiItem);
    record->setValFor(kUnlockNeedsKey, wareHouse.unlockNeeds);
    modifyExtData(record);
    emit(N_MODEL_WAREHOUSE_DATA_CHANGED);
}

// True means that the warehouse is open, whether it was bought now or earlier; only a failed
// purchase gives false.
bool BVGameModel::unlockWareHouse() {
    if (!wareHouse.locked) return true;
    int rowId = 0;
    const bool bought = buyWithCash(wareHouse.unlockNeeds, [&] {
        setExtValue(ext::kWareHouse, kLockedKey, 0);
        rowId = insertLineRow(sauceLine);
    });
    if (!bought) return false;

    // The new row id waits in a local until the purchase has succeeded, so a failed one leaves the
    // sauce line without an id.
    sauceLine.id = rowId;
    // Must come before saveWareHouseData, which would otherwise write the lock back into the
    // record.
    wareHouse.locked = false;
    saveWareHouseData();
    BVScene::getInstance()->unlockWareHouse();
    emit(N_MODEL_WAREHOUSE_UNLOCKED);
    addSauceExample();
    return true;
}

// The price grows by 50 per stack: 50 at the initial capacity of 5, 100 at 6, 750 at 19. From 20
// on the answer is -1, and nothing more is sold.
int BVGameModel::getUnlockStackCostInWareHouse() const {
    constexpr int kMaxCapacity = 20;
    constexpr int kPriceStep = 50;
    constexpr int kRebate = 200;
    return wareHouse.capacity < kMaxCapacity ? kPriceStep * wareHouse.capacity - kRebate : -1;
}

bool BVGameModel::unlockOneMoreStackInWareHouse() {
    const int price = getUnlockStackCostInWareHouse();
    const auto write = [this] { setExtValue(ext::kWareHouse, kCapacityKey, wareHouse.capacity + 1); };
    if (price < 0 || !buyWithRenqi(price, write)) return false;
    ++wareHouse.capacity;
    saveWareHouseData();
    return true;
}

void BVGameModel::addSauceExample() {
    addSauceToWareHouseHard("SzeChuanSauce_04", 15);
}

// Tops up stacks of the same sauce first, then opens new ones while there is room. With 150 units
// and one stack of 90, that stack takes 9, a new one 99 and another 42. Units beyond the capacity
// are not stored. Only memory changes; addSauceToWareHouseHard also writes the rows.
void BVGameModel::addSauceToWareHouse(const std::string& name, int count) {
    const auto fill = [&count](SauceStackVO& stack) {
        // The lower bound of 0 matters for a stack loaded with more than 99 units: the negative
        // room would otherwise shrink the stack and raise the count still to be placed.
        const int added = std::max(std::min(count, SauceStackVO::kMaxCount - stack.count), 0);
        stack.count += added;
        count -= added;
    };
    for (SauceStackVO& stack : wareHouse.stacks) {
        if (stack.foodResID == name) fill(stack);
    }
    while (count > 0 && std::ssize(wareHouse.stacks) < wareHouse.capacity) {
        wareHouse.stacks.push_back({.uniqueID = getSauceStackUniqueId(), .foodResID = name});
        fill(wareHouse.stacks.back());
    }
}

void BVGameModel::addSauceToWareHouseHard(const std::string& name, int count) {
    addSauceToWareHouse(name, count);
    updateSauceCounts();
}

// Draws until the id is unused, which ends quickly with a few stacks among 10000 ids. 0 is a valid
// id, and the id of a vanished stack can come up again.
int BVGameModel::getSauceStackUniqueId() {
    constexpr int kLargestId = 9999;
    while (true) {
        const int id = getRandomInt(0, kLargestId);
        if (!wareHouse.stackById(id)) return id;
    }
}

// Replaces the whole table in one transaction, so the deletion is not saved without the new rows.
// The "id" column is just the position in the list and may change each time; the unique id is what
// identifies a stack.
void BVGameModel::updateSauceCounts() {
    Transaction transaction(*this);
    deleteAllRows(kTable);
    int position = 0;
    for (const SauceStackVO& stack : wareHouse.stacks) {
        insertRow(
            kTable,
            {{"id", position++}, {"foodResID", stack.foodResID}, {"count", stack.count}, {"uniqueID", stack.uniqueID}});
    }
    transaction.commit();
    emit(N_MODEL_WAREHOUSE_DATA_CHANGED);
}

void BVGameModel::takeFromStack(int uniqueID, int count) {
    if (SauceStackVO* stack = wareHouse.stackById(uniqueID)) {
        stack->count -= count;
        if (stack->count > 0) return;
        // The stack pointer is dead after this, so callers have to look the stack up again by its
        // id.
        std::erase_if(wareHouse.stacks, [uniqueID](const SauceStackVO& each) { return each.uniqueID == uniqueID; });
    }
    // Reached only when the stack is gone or never existed. Lines must forget the id, or a later
    // stack that draws the same one would appear on them.
    for (const auto& [lineX, line] : lines) removeSauceFromLine(uniqueID, lineX);
}

void BVGameModel::removeSauceFromWareHouse(int uniqueID, int count) {
    // Asked before the units are taken, because the stack may be gone afterwards. The rows and the
    // line record are left to the caller.
    if (wareHouse.stackById(uniqueID)) BVTaskModel::getInstance()->addTaskCountByKey("consume_sauces", count);
    takeFromStack(uniqueID, count);
}

void BVGameModel::removeSauceFromWareHouse(const std::vector<int>& uniqueIDs, const std::vector<int>& counts) {
    // If the lists differ in length, the surplus entries of the longer one are ignored.
    const std::size_t pairs = std::min(uniqueIDs.size(), counts.size());
    if (pairs == 0) return;
    const std::size_t stacksBefore = wareHouse.stacks.size();
    int consumed = 0;
    Transaction transaction(*this);
    for (std::size_t i = 0; i < pairs; ++i) {
        addSaturating(consumed, counts[i]);
        takeFromStack(uniqueIDs[i], counts[i]);
        // Looked up again because takeFromStack may have erased it. Only the rows of the named
        // stacks are touched, not the whole table.
        if (const SauceStackVO* stack = wareHouse.stackById(uniqueIDs[i])) {
            execSql("UPDATE warehouseSauce SET count = ? WHERE uniqueID = ?", {stack->count, stack->uniqueID});
        } else {
            execSql("DELETE FROM warehouseSauce WHERE uniqueID = ?", {uniqueIDs[i]});
        }
    }
    transaction.commit();

    BVTaskModel::getInstance()->addTaskCountByKey("consume_sauces", consumed);
    // Lines lose a sauce only when its stack vanishes, so a mere drop in counts needs no new line
    // record.
    if (wareHouse.stacks.size() < stacksBefore) saveLineSauces();
    emit(N_MODEL_WAREHOUSE_DATA_CHANGED);
}
