// The recruit booth: its list of candidates and the brainwashing slots at the head of that list.
#include <cmath>

#include "core/ThinkingDataBridge.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "core/events/HudEvents.h"
#include "model/BVGameModel.h"
#include "model/BVNameGenerator.h"
#include "model/ModelSupport.h"
#include "model/rule.h"
#include "world/BVScene.h"

namespace {

// Keeps the recruit list in memory and in its table, refills it, sells or expels candidates, and
// times the brainwashing of the first entries. A refresh deletes the old rows and draws a whole
// new list, while a single departure is followed by one new candidate at the end. The list holds
// pointers into recruitRecords_, so those records must keep their addresses as more are added.
// Slots are not separate objects: slot n is simply entry n of the list.
constexpr const char* kTable = "customerres";
constexpr const char* kSlotCountKey = "slot_num";
// Limits both the growth of the list and the shortening of the brainwashing wait.
constexpr int kMaxExtraPlaces = 30;
// The first lists of a new game hold only plain customers whom the restaurant can serve.
constexpr int kFirstSpecialRefresh = 4;

bool drawsVip(int refreshNumber) {
    constexpr float kChance = 0.15f;
    // The fourth refresh is certain to ask for a VIP; later ones do so with a chance of 15
    // percent.
    return refreshNumber == kFirstSpecialRefresh ||
           (refreshNumber > kFirstSpecialRefresh && stage::randomReal() < kChance);
}

// Teasers are candidates whom the restaurant cannot serve yet: about one entry in five, and never more.
int drawTeaserCount(int refreshNumber, int listSize) {
    constexpr int kOneIn = 5;
    if (refreshNumber < kFirstSpecialRefresh) return 0;
    int teasers = 0;
    // One draw is made per entry, and the loop ends early once the share is reached: a list of 10
    // stops at two teasers.
    for (int draw = 0; draw < listSize && teasers * kOneIn < listSize; ++draw) {
        if (BVGameModel::getRandomInt(1, kOneIn) == 1) ++teasers;
    }
    return teasers;
}

int drawBetween(int low, int high) {
    // If the upper bound lies below the lower one, the range shrinks to the lower value instead of
    // turning round.
    return BVGameModel::getRandomInt(low, std::max(low, high));
}

}  // namespace

void BVGameModel::loadCustomerResList() {
    // Only the pointers go; the records themselves stay in recruitRecords_.
    recruitList.clear();
    for (const SaveRow& row : selectRows(kTable)) {
        const BVDetailedCustomerVO* detailed = tables.customerKind(row.integer("detailedId"));
        // A row whose kind is no longer in the tables is left out, which makes the list too short
        // and leads to the refresh below.
        if (!detailed) continue;
        recruitList.push_back(
            &recruitRecords_.emplace_back(BVCustomerResVO{.id = static_cast<int>(row.integer("id")),
                                                          .name = row.text("name"),
                                                          .detailed = detailed,
                                                          .detailedId = detailed->id,
                                                          .buyPrice = static_cast<int>(row.integer("buyPrice")),
                                                          .harvest = static_cast<int>(row.integer("harvest")),
                                                          .tip = static_cast<int>(row.integer("tip")),
                                                          .vipType = static_cast<int>(row.integer("vipType"))}));
    }
    // Also true for a new game without rows. The refresh can still decline, for example when no
    // machine is working, and then the list stays as loaded.
    if (std::ssize(recruitList) != recruitListSize()) customerResRefresh();
    emit(N_MODEL_CUSTOMER_RES_LIST);
}

int BVGameModel::getCustomerResShopCapacity() const {
    return 10;
}

int BVGameModel::recruitListSize() const {
    // The size runs from 10 to 40, however large the extra capacity becomes.
    return getCustomerResShopCapacity() + std::min(customerResShopExtraCapacity, kMaxExtraPlaces);
}

BVCustomerResVO* BVGameModel::recruitAt(int index) const {
    return index >= 0 && index < std::ssize(recruitList) ? recruitList[index] : nullptr;
}

bool BVGameModel::isRecruitListed(const BVCustomerResVO* entry) const {
    // Compares addresses without reading the entry, so two candidates with equal data remain
    // distinct.
    return std::ranges::find(recruitList, entry) != recruitList.end();
}

void BVGameModel::customerResRefresh() {
    if (getWorkingMachineCount() < 1) {
        emit(N_ALERT_BOX, tr("需先建造食品机"));
        return;
    }
    // A clock that went back must not make the wait, and with it the price, any longer.
    const int wait = rule::customResRefreshDuration(level);
    // With a wait of 600 and a refresh 200 seconds ago, 400 seconds remain to be waited or paid
    // for.
    const std::int64_t secondsLeft = wait - std::max<std::int64_t>(gameTime() - lastRefreshCustomerTimestamp, 0);
    // After the wait the refresh is free. Before that it must be bought with renqi, and a failed
    // payment leaves the list as it is.
    if (secondsLeft > 0 && !instantFinish(secondsLeft)) return;

    // Groups the timestamp, the deleted rows and the new rows, so that the file does not end up
    // with half of a refresh.
    Transaction transaction(*this);
    setLastRefreshCustomerTimestamp(gameTime());
    // The rows are deleted while the list still knows their ids; clearing it first would leave
    // them behind in the table.
    for (const BVCustomerResVO* entry : recruitList) deleteRecruitRow(*entry);
    recruitList.clear();
    // The number of this refresh decides whether VIPs and teasers may appear yet.
    fillRecruitList(addStats("cusRefreshTimes", 1));
    transaction.commit();
    emit(N_MODEL_CUSTOMER_RES_LIST);
}

void BVGameModel::fillRecruitList(int refreshNumber) {
    constexpr int kVipPrice = 10;
    constexpr float kVipDiscount = 0.5f;
    const int vipType = drawsVip(refreshNumber) ? customerResRefreshVipType() : vip::kNone;
    // Teasers are drawn first so that the rest can fill the list exactly: two teasers in a list of
    // 10 leave 8 others. The size of the result is used, not the number asked for, because a draw
    // can come back empty.
    const RecruitKinds teasers = testAttractedCustomers(drawTeaserCount(refreshNumber, recruitListSize()), false);
    RecruitKinds kinds = testAttractedCustomers(recruitListSize() - static_cast<int>(teasers.size()), true);
    kinds.insert(kinds.end(), teasers.begin(), teasers.end());

    for (const BVDetailedCustomerResVO* kind : kinds) {
        BVCustomerResVO entry = drawRecruit(*kind);
        // Holds for the first entry only, so the list must be empty on entry for a VIP to appear.
        // The VIP has a fixed price that no discount lowers.
        if (recruitList.empty() && vipType != vip::kNone) {
            entry.vipType = vipType;
            entry.buyPrice = kVipPrice;
        } else if (hasVipCustomer(vip::kCheaperRecruits)) {
            // The discount never makes a candidate free.
            entry.buyPrice = std::max(1, discountedWithVip(entry.buyPrice, vip::kCheaperRecruits, kVipDiscount));
        }
        appendRecruit(entry);
    }
}

int BVGameModel::customerResRefreshVipType() const {
    std::vector<int> absent;
    for (const int vipType : vip::kAllTypes) {
        if (!hasVipCustomer(vipType)) absent.push_back(vipType);
    }
    const auto plain = std::ranges::count(customers, vip::kNone, &BVCustomerVO::vipType);
    // Counts VIP customers, not types, so two of the same type use up two places, and a type can
    // be absent although no room is left.
    const bool hasRoomForVip = std::ssize(customers) - plain < std::ssize(vip::kAllTypes);
    return hasRoomForVip && !absent.empty() ? pickOne(absent) : vip::kNone;
}

BVGameModel::RecruitKinds BVGameModel::grabCustomerResources(int count, bool attractable) const {
    constexpr std::size_t kTeaserKinds = 8;
    RecruitKinds pool;
    for (const BVDetailedCustomerResVO& kind : tables.recruitKinds) {
        const BVDetailedCustomerVO* firstLevel = tables.customerKind(kind.id, 1);
        // Attraction is judged at level 1, the level at which drawRecruit creates candidates. A
        // kind without that level never enters the pool, which drawRecruit depends on.
        if (firstLevel && canAttractDCustomer(firstLevel) == attractable) pool.push_back(&kind);
    }
    // Keeps the first eight in table order, so which teasers can appear depends on how the table
    // is sorted.
    if (!attractable && pool.size() > kTeaserKinds) pool.resize(kTeaserKinds);

    // Each pick leaves the pool unchanged, so the same kind can occur several times in one list.
    RecruitKinds drawn;
    while (!pool.empty() && std::ssize(drawn) < count) drawn.push_back(pickOne(pool));
    return drawn;
}

BVGameModel::RecruitKinds BVGameModel::testAttractedCustomers(int count, bool attractable) const {
    RecruitKinds drawn = grabCustomerResources(count, attractable);
    // If no kind of the wanted sort exists, the other sort fills the places. With a count of 0
    // both draws are empty.
    return drawn.empty() ? grabCustomerResources(count, !attractable) : drawn;
}

BVCustomerResVO BVGameModel::drawRecruit(const BVDetailedCustomerResVO& kind) const {
    constexpr int kMaxTip = 5;
    BVCustomerResVO entry;
    // Dereferenced on the next line without a check, so the kind must come from
    // grabCustomerResources, which admits only kinds with a first level.
    entry.detailed = tables.customerKind(kind.id, 1);
    entry.detailedId = entry.detailed->id;
    entry.buyPrice = drawBetween(kind.buyPrice, kind.maxBuyPrice);
    entry.harvest = drawBetween(kind.harvest, kind.maxHarvest);
    entry.name = BVNameGenerator::create();
    entry.tip = getRandomInt(0, kMaxTip);
    return entry;
}

void BVGameModel::appendRecruit(BVCustomerResVO entry) {
    // The row is inserted first because its id becomes the entry's id, and deleteRecruitRow later
    // needs it.
    entry.id = insertRow(kTable, {{"detailedId", entry.detailedId},
                                  {"name", entry.name},
                                  {"buyPrice", entry.buyPrice},
                                  {"harvest", entry.harvest},
                                  {"tip", entry.tip},
                                  {"vipType", entry.vipType}});
    recruitList.push_back(&recruitRecords_.emplace_back(std::move(entry)));
}

void BVGameModel::appendOneRecruit(int teaserOneIn) {
    // One number out of teaserOneIn asks for a teaser: with 10 that is one time in ten, with 3 one
    // time in three.
    const bool attractable = getRandomInt(1, teaserOneIn) != 1;
    for (const BVDetailedCustomerResVO* kind : testAttractedCustomers(1, attractable)) {
        appendRecruit(drawRecruit(*kind));
    }
}

void BVGameModel::deleteRecruitRow(const BVCustomerResVO& entry) {
    deleteRow(kTable, entry.id);
}

void BVGameModel::grabOneCustomerToList() {
    constexpr int kTeaserOneIn = 10;
    appendOneRecruit(kTeaserOneIn);
}

void BVGameModel::recuritCustomerByIndex(int index, bool headStart) {
    if (index < 0 || index >= getCustomerCapacity()) return;
    if (!recruitAt(index)) customerResRefresh();
    // Looked up again because the refresh may have replaced the whole list. If it was declined,
    // the entry is still null and nothing happens.
    BVCustomerResVO* entry = recruitAt(index);
    if (!entry) return;

    // The price is 0 while customerBuy runs and comes back if it fails, so the candidate stays on
    // offer at the old price.
    const int price = std::exchange(entry->buyPrice, 0);
    if (!customerBuy(entry, headStart)) {
        entry->buyPrice = price;
        return;
    }
    grabOneCustomerToList();
    emit(N_MODEL_CUSTOMER_RES_LIST);
}

void BVGameModel::customerExpel(BVCustomerResVO* entry) {
    constexpr int kTeaserOneIn = 3;
    // The list check comes first, so a pointer that has left the list is never dereferenced. The
    // row is deleted within the payment's transaction, and the list in memory changes only after
    // that has succeeded.
    if (!isRecruitListed(entry) || !buyWithCash(entry->buyPrice, [&] { deleteRecruitRow(*entry); })) return;
    std::erase(recruitList, entry);
    // An expelled candidate is replaced by a teaser more often than one taken in through
    // grabOneCustomerToList.
    appendOneRecruit(kTeaserOneIn);
    BVScene::getInstance()->checkRecruitCustomer(0);
    emit(N_MODEL_CUSTOMER_RES_LIST);
}

void BVGameModel::buyCustomerResShopCapacity(int places) {
    // The price follows from the capacity bought so far, before the new places are added.
    const int price = rule::requireRenQi4CustomerResCapacity(customerResShopExtraCapacity);
    // Added in 64 bits and then limited to the range of int.
    const int capacity = saturated(std::int64_t{customerResShopExtraCapacity} + places);
    const auto write = [&] { updateRow("resturant", kRestaurantRowId, {{"customerResShopExtraCapacity", capacity}}); };
    if (!buyWithRenqi(price, write)) return;
    // The member follows only after the payment and the row are stored, so a refused purchase
    // leaves the capacity as it was.
    customerResShopExtraCapacity = capacity;
    grabOneCustomerToList();
    emit(N_MODEL_CUSTOMER_RES_EXPAND);
    ThinkingDataBridge::logUserEvent("expand_BOOTH", {{"capacity", capacity}, {"oil_consumed", price}});
}

void BVGameModel::setLastRefreshCustomerTimestamp(std::int64_t timeStamp) {
    lastRefreshCustomerTimestamp = timeStamp;
    updateRow("resturant", kRestaurantRowId, {{"lastRefreshCustomerTimestamp", timeStamp}});
}

int BVGameModel::getBrainwashingSlotCount() const {
    // A missing record counts as one slot, and a smaller stored number is raised to 1, which lets
    // callers divide by the result.
    return static_cast<int>(std::max<std::int64_t>(getExtValue(ext::kBrainwashSlots, kSlotCountKey, 1), 1));
}

bool BVGameModel::unlockBrainwashingSlot(int slot) {
    constexpr int kMaxSlots = 3;
    const std::string slotKey = stage::format("slot_%d_unlocked", slot);
    const int slots = getBrainwashingSlotCount();
    BVExtVO* record = getExtData(ext::kBrainwashSlots);
    // Refuses a slot already unlocked, so the same one cannot raise the count twice, and also
    // refuses once three slots are open.
    if (record->getValFor(slotKey) >= 1 || slots >= kMaxSlots) return false;
    record->setValFor(slotKey, 1);
    record->setValFor(kSlotCountKey, slots + 1);
    modifyExtData(record);
    emit(N_MODEL_CUSTOMER_RES_LIST);
    return true;
}

int BVGameModel::getCustomerResShopRefreshCDByIndex(int index) const {
    constexpr int kDefaultWait = 60;
    constexpr double kFactorPerPlace = 0.97;
    const BVCustomerResVO* entry = recruitAt(index);
    const BVDetailedCustomerResVO* kind = entry ? tables.recruitKind(kindOf(entry->detailedId)) : nullptr;
    if (!kind) return kDefaultWait;
    // Every extra place, up to 30, takes three percent off the remaining wait. Ten places give a
    // factor of about 0.737, so a duration of 60 becomes 44.2 and is rounded up to 45.
    const auto factor =
        static_cast<float>(std::pow(kFactorPerPlace, std::min(customerResShopExtraCapacity, kMaxExtraPlaces)));
    return static_cast<int>(std::ceil(factor * static_cast<float>(kind->brainWashingDuration)));
}

int BVGameModel::getBrainwashingLeftTimeByIndex(int index) {
    BVCustomerResVO* entry = recruitAt(index);
    if (!entry) return 0;
    // The clock starts when the time is first asked for, so this query also writes. The start is
    // not part of the stored row, and after a load the wait begins again.
    if (entry->brainwashStart == 0) entry->brainwashStart = gameTime();
    return saturated(
        std::max<std::int64_t>(getCustomerResShopRefreshCDByIndex(index) - (gameTime() - entry->brainwashStart), 0));
}

bool BVGameModel::isAbleToFinishBrainWashingImmidiately() {
    for (int index = 0; index < getBrainwashingSlotCount(); ++index) {
        // Asking also starts the clock of an entry that had none. The loop stops at the first
        // unfinished slot, so later slots may remain unstarted.
        if (getBrainwashingLeftTimeByIndex(index) > 0) return true;
    }
    return false;
}

void BVGameModel::finishBrainWashingImmidiately() {
    for (int index = 0; index < getBrainwashingSlotCount() && recruitAt(index); ++index) {
        // Moves the start back by the full wait, which leaves exactly 0 seconds. The loop ends
        // early when the list is shorter than the number of slots.
        recruitAt(index)->brainwashStart = gameTime() - getCustomerResShopRefreshCDByIndex(index);
    }
}

bool BVGameModel::finishBrainWashingImmidiatelyByOil() {
    // Payment comes first, and without it no clock is touched.
    if (!payRenqi(kFinishBrainwashingPrice)) return false;
    finishBrainWashingImmidiately();
    return true;
}
