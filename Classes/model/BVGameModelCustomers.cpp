// The customers who live in the restaurant: their arrival, growth, sickness and leaving.
#include <cmath>

#include "core/Analytics.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "core/events/HudEvents.h"
#include "features/BVTaskModel.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "model/rule.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"

namespace {

constexpr const char* kTable = "customer";
constexpr float kHarvesterBonus = 0.5f;

int withBonus(int amount, float bonus) {
    // The bonus is rounded up and the sum is made in 64 bits before being capped: 5 with a bonus
    // of 0.5 adds 3 and gives 8.
    return saturated(amount + static_cast<std::int64_t>(std::ceil(bonus * static_cast<float>(amount))));
}

// The experience that a kind needs to outgrow its first `levels` levels.
int experienceThrough(const GameTables& tables, int kind, int levels) {
    int total = 0;
    for (int level = 1; level <= levels; ++level) {
        const BVDetailedCustomerVO* detailed = tables.customerKind(kind, level);
        // A kind may have fewer levels than were asked for; the sum then covers those found before
        // the gap. Asking for 0 levels gives 0.
        if (!detailed) break;
        addSaturating(total, detailed->expMax);
    }
    return total;
}

// Adds up the current level's experience times visitEarn, the parting amount, and each earlier
// level's full experience times its orderEarn. At level 3 with exp 4, visitEarn 5 and a parting
// amount of 50, that is 70; earlier levels of 10 at 2 and 20 at 3 add 80, making 150.
int lifetimeIncome(const GameTables& tables, const BVCustomerVO& customer, int partingAmount) {
    int total = saturated(std::int64_t{customer.exp} * customer.visitEarn + partingAmount);
    for (int level = 1; level < customer.detailed->level; ++level) {
        if (const auto* earlier = tables.customerKind(customer.detailed->type, level)) {
            addSaturating(total, std::int64_t{earlier->expMax} * earlier->orderEarn);
        }
    }
    return total;
}

// The id is left out because insertRow returns it for a new row.
SaveFields rowOf(const BVCustomerVO& customer) {
    return {{"detailedId", customer.detailedId},
            {"name", customer.name},
            {"exp", customer.exp},
            {"tip", customer.tip},
            {"harvest", customer.harvest},
            {"vipType", customer.vipType},
            {"lastHungryTime", customer.lastHungryTime},
            {"sickType", customer.sickType},
            {"sickLevel", customer.sickLevel}};
}

// Leaves detailed unset; the caller must look it up from detailedId before the customer is used.
BVCustomerVO customerOf(const SaveRow& row) {
    BVCustomerVO customer;
    customer.id = row.integer("id");
    customer.detailedId = row.integer("detailedId");
    customer.name = row.text("name");
    customer.exp = row.integer("exp");
    customer.tip = row.integer("tip");
    customer.harvest = row.integer("harvest");
    customer.vipType = row.integer("vipType");
    customer.lastHungryTime = row.integer("lastHungryTime");
    customer.sickType = row.integer("sickType");
    customer.sickLevel = row.integer("sickLevel");
    return customer;
}

// Copies only what the recruit entry knows. Experience, sickness and the row's id are filled in by
// customerBuy.
BVCustomerVO customerOf(const BVCustomerResVO& entry) {
    BVCustomerVO customer;
    customer.detailed = entry.detailed;
    customer.detailedId = entry.detailed->id;
    customer.name = entry.name;
    customer.tip = entry.tip;
    customer.harvest = entry.harvest;
    customer.vipType = entry.vipType;
    return customer;
}

}  // namespace

void BVGameModel::loadCustomerList() {
    customers.clear();
    for (const SaveRow& row : selectRows(kTable)) {
        BVCustomerVO customer = customerOf(row);
        customer.detailed = tables.customerKind(customer.detailedId);
        // A row whose kind is no longer in the tables is skipped, not deleted.
        if (!customer.detailed) continue;
        // The scene places these itself; only newcomers step out of the booth.
        customer.spawned = true;
        if (gameTime() - customer.lastHungryTime < customer.detailed->hungryCD) customer.mood = CustomerMood::Fed;
        addCustomerRecord(customer);
    }
    // Loaded customers all lie before the cursor; newcomers are appended behind them.
    spawnCursor_ = customers.size();
    emit(REFRESH_LEFT_PANEL_CONTENT);
}

BVCustomerVO* BVGameModel::addCustomerRecord(const BVCustomerVO& customer) {
    // The list holds pointers into customerRecords_, so that container must keep its elements in
    // place as it grows.
    return customers.emplace_back(&customerRecords_.emplace_back(customer));
}

BVCustomerVO* BVGameModel::getCustomerById(int id) const {
    const auto found = std::ranges::find(customers, id, &BVCustomerVO::id);
    return found == customers.end() ? nullptr : *found;
}

bool BVGameModel::isCustomerPresent(const BVCustomerVO* customer) const {
    // Compares addresses without reading through the pointer, so null or a customer already
    // removed gives false.
    return std::ranges::find(customers, customer) != customers.end();
}

std::vector<BVCustomerVO*> BVGameModel::getCustomersByDetailedId(int detailedId) const {
    std::vector<BVCustomerVO*> found;
    for (BVCustomerVO* customer : customers) {
        if (customer->detailedId == detailedId) found.push_back(customer);
    }
    return found;
}

int BVGameModel::getCustomerCapacity() const {
    constexpr int kRoomPerMachine = 5;
    int capacity = 0;
    for (const auto& [id, machine] : machines) {
        // Sauce machines and those with no level in force give no room; three others that count
        // give 15.
        if (!machine->isSauceMachine() && machine->levelInForce() > 0) capacity += kRoomPerMachine;
    }
    return capacity;
}

int BVGameModel::getCustomerNum() const {
    int room = 0;
    // Counts room taken, not heads, since the VIP type decides how much a customer needs.
    for (const BVCustomerVO* customer : customers) room += rule::customerRoomNum(customer->vipType);
    return room;
}

int BVGameModel::getNumCustomerTypes() const {
    std::set<int> kinds;
    // Levels of one kind share a type and so count once.
    for (const BVCustomerVO* customer : customers) kinds.insert(customer->detailed->type);
    return static_cast<int>(kinds.size());
}

BVCustomerVO* BVGameModel::customerBuy(BVCustomerResVO* entry, bool headStart) {
    constexpr int kHeadStartExp = 4;
    // Room is checked before any money moves. An exact fit passes: with a capacity of 10 and 9
    // taken, a newcomer needing 1 gets in.
    if (getCustomerCapacity() < getCustomerNum() + rule::customerRoomNum(entry->vipType)) {
        // The set remembers entries already warned about, so repeated attempts on the same one
        // stay silent.
        if (warnedRecruitIds_.insert(entry->id).second) UIMain::getInstance()->showAlertLabel(tr("人口不足"));
        return nullptr;
    }

    BVCustomerVO newcomer = customerOf(*entry);
    newcomer.exp = headStart ? kHeadStartExp : 0;
    // Must come before the row is built, or the sickness would not be saved with the newcomer.
    setSickCustomer(&newcomer);
    // Handed to the purchase instead of being run here. It captures newcomer by reference, so the
    // id of the inserted row is in place when the record is added below.
    const auto write = [&] {
        recordCustomerRecurit(entry->buyPrice);
        if (isRecruitListed(entry)) deleteRecruitRow(*entry);
        newcomer.id = insertRow(kTable, rowOf(newcomer));
        setCustomerUnlocked(newcomer.detailedId, true);
    };
    const bool isVip = entry->vipType != vip::kNone;
    if (!(isVip ? buyWithRenqi(entry->buyPrice, write) : buyWithCash(entry->buyPrice, write))) return nullptr;

    std::erase(recruitList, entry);
    emit(N_MODEL_CUSTOMER_RES_BOUGHT, entry);
    BVCustomerVO* customer = addCustomerRecord(newcomer);
    announceRecruit(*customer);
    BVScene::getInstance()->checkRecruitCustomer(0);
    return customer;
}

void BVGameModel::announceRecruit(const BVCustomerVO& customer) {
    emit(N_MODEL_CUSTOMER_NUM_CHANGED, customer.detailedId);
    advanceMission(BVMissionVO::kBuyCustomers);
    emit(REFRESH_LEFT_PANEL_CONTENT);

    BVTaskModel* tasks = BVTaskModel::getInstance();
    if (customer.vipType != vip::kNone) tasks->addTaskCountByKey("recuit_elite_customers", 1);
    tasks->addTaskCountByKey("recruit_customers", 1);
    tasks->recurit_customer(1, customer.detailedId);

    constexpr const char* kFirstRecruitKey = "firstBuyCustomer";
    // A missing value reads as 1, meaning that no recruit has been announced yet; storing 0 keeps
    // the event from being logged again.
    if (getExtValue(ext::kPopulation, kFirstRecruitKey, 1) != 0) {
        Analytics::LogEvent("first_recruit");
        setExtValue(ext::kPopulation, kFirstRecruitKey, 0);
    }
}

void BVGameModel::setCustomerUnlocked(int detailedId, bool save) {
    BVExtVO* record = getExtData(ext::kCustomersUnlocked);
    record->setValFor(std::to_string(detailedId), 1);
    if (save) modifyExtData(record);
}

void BVGameModel::customerRemove(BVCustomerVO* customer) {
    if (!isCustomerPresent(customer)) return;
    deleteRow(kTable, customer->id);
    forgetCustomer(customer);
}

// Drops the pointer from the list but leaves the record in customerRecords_, which lets callers
// still pass the customer to listeners afterwards. The row is the caller's business.
void BVGameModel::forgetCustomer(BVCustomerVO* customer) {
    std::erase(customers, customer);
    if (spawnCursor_ > 0) --spawnCursor_;
    emit(N_MODEL_CUSTOMER_NUM_CHANGED, customer->detailedId);
}

// Returns true when the customer grew or exploded, and false when it is gone or its experience
// can't change.
bool BVGameModel::customerAddExp(BVCustomerVO* customer) {
    if (!isCustomerPresent(customer)) return false;
    if (customer->exploding) {
        customerExplode(customer);
        return true;
    }
    if (customer->expGain == 0 || customer->detailed->expMax == 0) {
        emit(N_MODEL_CUSTOMER_EXPUNCHANGED, customer);
        return false;
    }
    // Comes after the test for zero, so the extra point never turns a gain of 0 into growth.
    if (customer->vipType != vip::kMoreExperience && hasVipCustomer(vip::kMoreExperience)) ++customer->expGain;

    const int oldId = customer->detailedId;
    int exp = customer->exp + customer->expGain;
    // One meal can carry a customer through several levels, and the remainder moves on: exp 8 plus
    // 15 against a maximum of 10 leaves 13, which stays if the next level needs 20. The test for
    // exp above 0 ends the loop when nothing is left, even at a level whose maximum is 0.
    while (exp > 0 && exp >= customer->detailed->expMax) {
        exp -= customer->detailed->expMax;
        // With no further level the customer explodes, and its growth is not written because its
        // row is deleted.
        if (!promoteCustomer(*customer)) {
            customerExplode(customer);
            return true;
        }
        setCustomerUnlocked(customer->detailedId, true);
    }
    customer->exp = exp;
    writeCustomerGrowth(*customer);

    emit(REFRESH_LEFT_PANEL_CONTENT);
    if (customer->detailedId == oldId) {
        emit(N_MODEL_CUSTOMER_EXPCHANGED, customer);
    } else {
        emit(N_ALERT_LABEL, tr("有位顾客吃完后身体发生了某种变化"));
        emit(N_MODEL_CUSTOMER_UPGRADED, customer);
        // The customer left one detailedId for another, so the counts of both have changed.
        emit(N_MODEL_CUSTOMER_NUM_CHANGED, oldId);
        emit(N_MODEL_CUSTOMER_NUM_CHANGED, customer->detailedId);
    }
    customer->resetCustomerFlow();
    return true;
}

// Relies on a kind's levels having consecutive ids with a gap after the last one; otherwise a
// customer at the top would turn into another kind. On failure the customer is unchanged.
bool BVGameModel::promoteCustomer(BVCustomerVO& customer) const {
    const BVDetailedCustomerVO* next = tables.customerKind(customer.detailedId + 1);
    if (!next) return false;
    customer.detailed = next;
    customer.detailedId = next->id;
    return true;
}

void BVGameModel::writeCustomerGrowth(const BVCustomerVO& customer) {
    updateRow(kTable, customer.id, {{"detailedId", customer.detailedId}, {"exp", customer.exp}});
}

void BVGameModel::customerExplode(BVCustomerVO* customer) {
    if (!isCustomerPresent(customer)) return;
    // The income is recorded before the removal and the events follow it, so listeners find the
    // customer already off the list.
    recordCustomerExplod(customer, buffedCustomerHarvest(customer->harvest));
    customerRemove(customer);
    emit(N_MODEL_CUSTOMER_EXPLODE1, customer);
    emit(N_MODEL_CUSTOMER_EXPLODE2, customer);
    emit(N_ALERT_LABEL, tr("顾客升天"));
    BVTaskModel::getInstance()->addTaskCountByKey("satisfy_customers", 1);
    // Credited under the kind's level 1 id, whatever level the customer had reached.
    BVTaskModel::getInstance()->statifySpecificCustomer(1, detailedIdOf(customer->detailed->type, 1));
}

int BVGameModel::buffedCustomerHarvest(int harvest) const {
    return doesOwnNpc("harvester") ? withBonus(harvest, kHarvesterBonus) : harvest;
}

int BVGameModel::buffedCustomerSellPrice(int price) const {
    constexpr float kVipBonus = 0.1f;
    float bonus = doesOwnNpc("harvester") ? kHarvesterBonus : 0;
    if (hasVipCustomer(vip::kBetterSellPrice)) bonus += kVipBonus;
    // The two bonuses are added together before rounding: with both, a price of 12 gains 7.2,
    // rounded up to 8, and becomes 20.
    return withBonus(price, bonus);
}

int BVGameModel::getSickCustomerSellPrice(const BVCustomerVO* customer) const {
    constexpr std::int64_t kFeeFactor = 3;
    // The result is negative because the player pays: a maximum of 20 and a price of 5 give 100,
    // three times that is 300, so -300 is returned. The inner product is capped before the factor,
    // which keeps the last step within 64 bits.
    return -saturated(kFeeFactor * saturated(std::int64_t{customer->detailed->expMax} * customer->detailed->sellPrice));
}

bool BVGameModel::canSellCustomer(const BVCustomerVO* customer) const {
    // A customer with steps left on its route, or bound for the hospital, can't be sold until that
    // is over.
    return isCustomerPresent(customer) && customer->route.empty() && customer->mood != CustomerMood::GoingToHospital;
}

bool BVGameModel::customerSell(BVCustomerVO* customer) {
    if (!sellCustomer(customer)) return false;
    emit(N_MODEL_CUSTOMER_SOLD, customer);
    return true;
}

bool BVGameModel::customerSellInPopulation(BVCustomerVO* customer) {
    if (!sellCustomer(customer)) return false;
    emit(N_MODEL_CUSTOMER_SOLD_IN_POPULATION, customer);
    return true;
}

// Shared by both ways of selling, which differ only in the event they emit. The statistics and the
// row's deletion go with the payment, and the customer leaves the list only if the sale succeeds.
bool BVGameModel::sellCustomer(BVCustomerVO* customer) {
    if (!canSellCustomer(customer)) return false;
    const int price = buffedCustomerSellPrice(customer->detailed->sellPrice);
    const bool sold = sellForCash(price, [&] {
        recordCustomerResell(customer, price);
        deleteRow(kTable, customer->id);
    });
    if (sold) expelCustomer(customer);
    return sold;
}

bool BVGameModel::customerSickSell(BVCustomerVO* customer) {
    if (!canSellCustomer(customer)) return false;
    // The price is negative here, so it is negated into the amount to pay. If the purchase fails,
    // the customer stays.
    if (!buyWithCash(-getSickCustomerSellPrice(customer), [&] { deleteRow(kTable, customer->id); })) return false;
    expelCustomer(customer);
    emit(N_MODEL_CUSTOMER_SOLD, customer);
    return true;
}

void BVGameModel::expelCustomer(BVCustomerVO* customer) {
    forgetCustomer(customer);
    BVTaskModel::getInstance()->addTaskCountByKey("expel_customers", 1);
}

void BVGameModel::setSickCustomer(BVCustomerVO* customer) {
    constexpr int kLowestRestaurantLevel = 2;
    constexpr int kSickPercent = 30;
    if (level < kLowestRestaurantLevel) return;
    // Set first, so that a lucky roll or a kind with no listed sickness leaves the customer
    // healthy for good.
    customer->sickType = BVCustomerVO::kNeverSick;
    if (getRandomInt(0, 100) > kSickPercent) return;

    const int lifeExperience = experienceThrough(tables, kindOf(customer->detailedId), kTopLevel);
    // The threshold is measured in experience over the whole life and kept below the total, so it
    // can be met before the last level is full: a total of 60 allows at most 59. The inner max
    // keeps the range valid for totals of 0 or 1.
    customer->sickLevel = getRandomInt(1, std::max(lifeExperience - 1, 1));
    const std::string* listed = findIn(tables.sickTypes, customer->detailedId);
    const std::vector<int> sicknesses = parseNumberList(listed ? *listed : "");
    // The picked number is stored one higher than it is listed.
    if (!sicknesses.empty()) customer->sickType = pickOne(sicknesses) + 1;
}

bool BVGameModel::customerShouldSick(const BVCustomerVO* customer) const {
    if (customer->sickType < BVCustomerVO::kFirstSickness) return false;
    const int earlier = experienceThrough(tables, customer->detailed->type, customer->detailed->level - 1);
    // Adds the experience of finished levels, since exp counts only the current one: with 10
    // behind it and exp 15, a customer falls sick at a sickLevel of 25.
    return std::int64_t{earlier} + customer->exp >= customer->sickLevel;
}

void BVGameModel::recordCustomerRecurit(int price) {
    addExtValue(ext::kCustomerStats, "customer_recurit_num", 1);
    addExtValue(ext::kCustomerStats, "customer_recurit_price", price);
}

void BVGameModel::recordCustomerResell(const BVCustomerVO* customer, int amount) {
    addExtValue(ext::kCustomerStats, "customer_resell_num", 1);
    // A sale adds to the same income total as an explosion, with the price in place of the
    // harvest.
    recordCustomerExplod(customer, amount);
}

void BVGameModel::recordCustomerExplod(const BVCustomerVO* customer, int amount) {
    addExtValue(ext::kCustomerStats, "customer_income_total", lifetimeIncome(tables, *customer, amount));
}
