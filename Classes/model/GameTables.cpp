/*
 * Loads the property lists into typed records and answers lookups with pointers into them. Small
 * row readers turn one DataRow into one record, and readList and readById run them over a whole
 * file; tables keyed by something other than a record's id have loops of their own. loadBalance
 * fills everything, starting with the machines, whose lists and indexes point into two row vectors
 * that must not change afterwards. Before loading, lookups give null; loading again makes earlier
 * pointers invalid.
 */
#include "model/GameTables.h"

#include <algorithm>
#include <sstream>

#include "engine/base/Format.h"
#include "model/DataRow.h"
#include "model/ModelSupport.h"

namespace {

using enum DataRow::Reading;

// The part that food and sauce machines share. The product's name comes from a different key in
// each table but lands in foodResId for both, which is why loadMachineKinds can index sauces by
// that field. Type and level are not read: they are worked out from the id.
void readMachine(const DataRow& row, const char* productKey, BVDetailedFoodMachineVO& machine) {
    machine.id = row.integer("id");
    machine.type = kindOf(machine.id);
    machine.level = levelOf(machine.id);
    machine.resId = row.text("resId");
    machine.foodResId = row.text(productKey);
    machine.buildPrice = row.integer("buildPrice");
    machine.buildDuration = row.integer("buildDuration");
}

BVDetailedFoodMachineVO readFoodMachine(const DataRow& row) {
    constexpr int kHour = 3600;
    constexpr int kTenMinutes = 600;
    BVDetailedFoodMachineVO machine;
    readMachine(row, "foodResId", machine);
    // Food machine times above an hour are cut down to a whole ten minutes: 4000 becomes 3600 and
    // 7300 becomes 7200, while 3600 or less stays as it is. Sauce machines keep their exact time.
    if (machine.buildDuration > kHour) machine.buildDuration -= machine.buildDuration % kTenMinutes;
    return machine;
}

BVDetailedSauceMachineVO readSauceMachine(const DataRow& row) {
    BVDetailedSauceMachineVO machine;
    readMachine(row, "sauceResId", machine);
    machine.productionRate = row.integer("productionRate");
    machine.speedUpNeeds = row.integer("speedUpNeeds");
    // Buffs are numbered from 1 and end at the first missing factor, so a row with buffFactor1 and
    // buffFactor3 but no buffFactor2 yields one buff. The test with has() comes first because
    // reading a missing factor would give 0, or throw in a strict row.
    for (int n = 1;; ++n) {
        const std::string factorKey = stage::format("buffFactor%d", n);
        if (!row.has(factorKey)) return machine;
        machine.buffs.push_back({row.text(stage::format("buffName%d", n)), row.real(factorKey)});
    }
}

// The five requirements keep their positions: in a lenient row a missing one becomes 0 and does
// not shift the others.
BVDetailedCustomerVO readCustomer(const DataRow& row) {
    const int id = row.integer("id");
    return {.id = id,
            .type = kindOf(id),
            .level = levelOf(id),
            .resId = row.text("resId"),
            .plateX = row.real("plateX"),
            .plateY = row.real("plateY"),
            .reqs = {row.integer("req1"), row.integer("req2"), row.integer("req3"), row.integer("req4"),
                     row.integer("req5")},
            .hungryCD = row.integer("hungryCD"),
            .checkoutDuration = row.integer("checkoutDuration"),
            .expMax = row.integer("expMax"),
            .sellPrice = row.integer("sellPrice"),
            .orderEarn = row.integer("orderEarn")};
}

BVDetailedCustomerResVO readRecruitKind(const DataRow& row) {
    return {.id = row.integer("id"),
            .buyPrice = row.integer("buyPrice"),
            .maxBuyPrice = row.integer("maxBuyPrice"),
            .harvest = row.integer("harvest"),
            .maxHarvest = row.integer("maxHarvest"),
            .brainWashingDuration = row.integer("brainWashingDuration")};
}

BVDetailedLineVO readLinePlace(const DataRow& row) {
    return {.id = row.integer("id"),
            .resId = row.text("resId"),
            .buildPrice = row.integer("buildPrice"),
            .buildDuration = row.integer("buildDuration")};
}

BVDetailedLevelVO readLevel(const DataRow& row) {
    return {.id = row.integer("id"),
            .conditionCustomerType = row.integer("conditionCustomerType"),
            .conditionCustomerNum = row.integer("conditionCustomerNum"),
            .conditionNumFood = row.integer("conditionNumFood"),
            .conditionNumMachine = row.integer("conditionNumMachine"),
            .conditionNumHappy = row.integer("conditionNumHappy"),
            .buildPrice = row.integer("buildPrice"),
            .maxLines = row.integer("maxLines")};
}

BVMedicalCartDetail readMedicalCart(const DataRow& row) {
    return {.id = row.integer("id"),
            .resId = row.text("resId"),
            .offsetX = row.real("offsetX"),
            .offsetY = row.real("offsetY"),
            .secureType = row.text("secureType"),
            .secureRate = row.real("secureRate"),
            .buildPrice = row.integer("buildPrice"),
            .buildDuration = row.integer("buildDuration"),
            .securePrice = row.integer("securePrice"),
            .secureTime = row.integer("secureTime"),
            .customerPosture = row.integer("customerPosture"),
            .customerPosX = row.real("customerPosX"),
            .customerPosY = row.real("customerPosY"),
            .lineOffsetX = static_cast<float>(row.integer("lineOffsetX")),
            .lineOffsetY = static_cast<float>(row.integer("lineOffsetY"))};
}

TVManRewardInfo readTVManReward(const DataRow& row) {
    return {.times = row.integer("times"), .reward = row.integer("reward"), .bonus = row.integer("bonus")};
}

// The table is read strictly, so these keys must match the file's spelling letter for letter or
// loading throws.
MPGGER readMpgRequirement(const DataRow& row) {
    return {.cash = row.integer("mgp_cash"), .ticket = row.integer("mpg_ticket")};
}

// Keeps the file's order, on which linePlace relies. An unreadable file gives an empty list in
// either reading, since strictness only applies to the keys of rows that exist.
template <class Record>
std::vector<Record> readList(const char* file, DataRow::Reading reading, Record (*read)(const DataRow&)) {
    std::vector<Record> list;
    for (const DataRow& row : DataRow::readAll(file, reading)) list.push_back(read(row));
    return list;
}

// When two rows share an id, the later one replaces the earlier.
template <class Record>
std::map<int, Record> readById(const char* file, DataRow::Reading reading, Record (*read)(const DataRow&)) {
    std::map<int, Record> table;
    for (const Record& record : readList(file, reading, read)) table[record.id] = record;
    return table;
}

// The id here is the customer's kind without its level; the two are joined into the same detailed
// id that customerKind(kind, level) looks up.
std::unordered_map<int, std::string> readSickTypes(DataRow::Reading reading) {
    std::unordered_map<int, std::string> table;
    for (const DataRow& row : DataRow::readAll("customer-sick.plist", reading)) {
        table[detailedIdOf(row.integer("id"), row.integer("level"))] = row.text("sickType");
    }
    return table;
}

std::unordered_map<std::string, std::map<int, BVDecorationPriceVO>> readDecorationPrices() {
    std::unordered_map<std::string, std::map<int, BVDecorationPriceVO>> table;
    for (const DataRow& row : DataRow::readAll("decoration.plist", Lenient)) {
        const BVDecorationPriceVO price{.resId = row.text("resId"),
                                        .mutantId = row.integer("mutantId"),
                                        .cashPrice = row.integer("cashPrice"),
                                        .oilPrice = row.integer("oilPrice")};
        // Indexed by resId, then by variant; a lenient row without mutantId is filed as variant 0.
        table[price.resId][price.mutantId] = price;
    }
    return table;
}

std::unordered_map<std::string, int> readNpcDialogAmounts() {
    std::unordered_map<std::string, int> table;
    for (const DataRow& row : DataRow::readAll("npc-dialog-amount.plist", Strict)) {
        table[row.text("npcID")] = row.integer("dialogAmount");
    }
    return table;
}

std::unordered_map<int, MpgTicketConfig> readTicketDrops() {
    std::unordered_map<int, MpgTicketConfig> table;
    for (const DataRow& row : DataRow::readAll("monopoly-tickets.plist", Strict)) {
        table[row.integer("cusId")] = {.dropAmountExplode = row.integer("drop_amount_expload"),
                                       .dropAmount = row.integer("drop_amount")};
    }
    return table;
}

}  // namespace

// Tables are replaced one after another, so when a strict one throws, those before it are already
// new and those after it are untouched.
void GameTables::loadBalance() {
    loadMachineKinds();
    customerKinds = readById("customer.plist", Lenient, readCustomer);
    recruitKinds = readList("customer-res.plist", Lenient, readRecruitKind);
    sickTypes = readSickTypes(Lenient);
    linePlaces = readList("line.plist", Lenient, readLinePlace);
    levels = readById("levels.plist", Lenient, readLevel);
    decorationPrices = readDecorationPrices();
    npcDialogAmounts = readNpcDialogAmounts();
    tvManRewards = readList("tvman-rewards.plist", Strict, readTVManReward);
    medicalCartKinds = readById("medical-carts.plist", Strict, readMedicalCart);
    mpgRequirements = readList("monopoly-requirements.plist", Strict, readMpgRequirement);
    mpgTicketDrops = readTicketDrops();
}

// The table is built completely before the assignment, so if a row throws, the sick types loaded
// earlier stay in place.
void GameTables::loadSickTypesStrictly() {
    sickTypes = readSickTypes(Strict);
}

// The indexes are emptied first because they point into the row vectors replaced below; otherwise
// a second load would leave dangling pointers and double the lists.
void GameTables::loadMachineKinds() {
    machineKindList.clear();
    setupList.clear();
    machineKinds_.clear();
    sauceKinds.clear();
    sauceMachineKinds_.clear();

    foodMachineRows_ = readList("foodmachine.plist", Strict, readFoodMachine);
    sauceMachineRows_ = readList("sauce-machine.plist", Lenient, readSauceMachine);
    // Addresses are taken only now that both vectors are complete, as adding a row could move the
    // others.
    for (const auto& machine : foodMachineRows_) machineKindList.push_back(&machine);
    for (const auto& machine : sauceMachineRows_) {
        machineKindList.push_back(&machine);
        sauceMachineKinds_[machine.id] = &machine;
        // If several rows make the same sauce, the last one in the file is kept.
        sauceKinds[machine.foodResId] = &machine;
    }
    for (const auto* machine : machineKindList) {
        machineKinds_[machine->id] = machine;
        if (machine->level == 1) setupList.push_back(machine);
    }
}

const BVDetailedFoodMachineVO* GameTables::machineKind(int detailedId) const {
    return findPointerIn(machineKinds_, detailedId);
}

const BVDetailedSauceMachineVO* GameTables::sauceMachineKind(int detailedId) const {
    return findPointerIn(sauceMachineKinds_, detailedId);
}

const BVDetailedCustomerVO* GameTables::customerKind(int detailedId) const {
    return findIn(customerKinds, detailedId);
}

const BVDetailedCustomerVO* GameTables::customerKind(int kind, int level) const {
    return customerKind(detailedIdOf(kind, level));
}

// Searches the list in file order, so the first row with the id wins, unlike in the tables built
// by readById.
const BVDetailedCustomerResVO* GameTables::recruitKind(int kind) const {
    const auto found = std::ranges::find(recruitKinds, kind, &BVDetailedCustomerResVO::id);
    return found == recruitKinds.end() ? nullptr : &*found;
}

// The argument is a position in the file counted from 0, not the record's id: with four rows, 0 to
// 3 are valid, and -1 or 4 gives null.
const BVDetailedLineVO* GameTables::linePlace(int lineX) const {
    return lineX >= 0 && lineX < std::ssize(linePlaces) ? &linePlaces[lineX] : nullptr;
}

const BVDetailedLevelVO* GameTables::restaurantLevel(int level) const {
    return findIn(levels, level);
}

const BVDecorationPriceVO* GameTables::decorationPrice(const std::string& resId, int mutantId) const {
    const auto* variants = findIn(decorationPrices, resId);
    return variants ? findIn(*variants, mutantId) : nullptr;
}

const BVMedicalCartDetail* GameTables::medicalCartKind(int id) const {
    return findIn(medicalCartKinds, id);
}

std::vector<int> parseNumberList(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream stream(text);
    // The number is stored only after a successful read, so "2 x 5" gives just 2, an empty text
    // gives nothing, and a number too large for an int ends the list.
    for (int number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}
