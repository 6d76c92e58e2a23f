// Goods that rewards and purchases hand out, the one-tap machine, and the player's analytics profile.
#include <array>

#include "core/ThinkingDataBridge.h"
#include "core/events/FeatureEvents.h"
#include "core/events/RestaurantEvents.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "net/BVNetworkService.h"

namespace {

constexpr const char* kTicketsKey = "MPG_TICKET_COUNT";
constexpr const char* kWelcomePackKey = "welcomePackGot";
// Stands in while no count is stored: a player who first collects 5 tickets ends up with 85 on
// record.
constexpr int kStarterTickets = 80;
// addCustomer can hand out kind 27 but not 28 or above.
constexpr int kLastGrantedKind = 27;

const char* packKey(bool super) {
    return super ? "LINE_SPEED_UP_SUPER" : "LINE_SPEED_UP_NORMAL";
}

}  // namespace

int BVGameModel::getRandomInt(int min, int max) {
    return stage::randomInt(min, max);
}

// Gives customers away through the ordinary purchase path, at a price of zero. Nothing happens
// when no attracted kind is left after the filter.
void BVGameModel::addCustomer(int count, bool asVip) {
    std::vector<const BVDetailedCustomerVO*> candidates = getAttractedNormalCustomerList();
    std::erase_if(candidates, [](const auto* candidate) { return candidate->type > kLastGrantedKind; });
    if (candidates.empty()) return;

    // Free room is measured once, before the first purchase. With 18 customers, a capacity of 20
    // and a count of 5, two are added; with no room left the loop does not start.
    for (int left = std::min(count, getCustomerCapacity() - getCustomerNum()); left > 0; --left) {
        // The kind is drawn again for every customer, so one grant can mix kinds or repeat them.
        // Each attracted type needs a recruit row in the tables, as the pointer is used at once.
        const BVDetailedCustomerResVO& kind = *tables.recruitKind(pickOne(candidates)->type);
        BVCustomerResVO& entry = recruitRecords_.emplace_back(drawRecruit(kind));
        entry.id = entry.detailedId;
        entry.buyPrice = 0;
        entry.harvest = kind.harvest;
        // Set before customerBuy, which receives the finished entry.
        if (asVip) entry.vipType = pickOne(vip::kAllTypes);
        customerBuy(&entry, false);
    }
}

void BVGameModel::addRandomSauceToWareHouse(int count) {
    constexpr std::array kSauces{"waterSauce_04", "SzeChuanSauce_04", "PlasticChoc_04", "ddf_04", "airSauce_04"};
    // Each sauce is drawn on its own, so repeats are possible. The counts are refreshed once,
    // after the last one.
    for (int i = 0; i < count; ++i) addSauceToWareHouse(pickOne(kSauces), 1);
    updateSauceCounts();
}

// A negative count takes packs away, which is how minesLineSpeedUpPack works, so both directions
// send the same event.
void BVGameModel::addLineSpeedUpPack(int count, bool super) {
    addExtValue(ext::kSpeedUpPacks, packKey(super), count);
    emit(N_MODEL_UPDATE_SPEED_UP_PACK_NUM);
}

void BVGameModel::minesLineSpeedUpPack(bool super) {
    addLineSpeedUpPack(-1, super);
}

int BVGameModel::getLineSpeedUpPackCount(bool super) const {
    return saturated(getExtValue(ext::kSpeedUpPacks, packKey(super)));
}

std::vector<int> BVGameModel::unboostedLines() const {
    std::vector<int> found;
    for (const auto& [lineX, line] : lines) {
        if (!isAdBoostService(lineX)) found.push_back(lineX);
    }
    return found;
}

// One pack is spent however many lines are boosted, and none when the list is empty. Each line is
// boosted before its event goes out, so listeners find the boost already applied.
bool BVGameModel::useSpeedUpPack(const std::vector<int>& lineXs, bool super) {
    if (lineXs.empty()) return false;
    for (const int lineX : lineXs) {
        adBoostService(lineX);
        emit(BOOST_CHECKOUT_MOVEMENT, lineX);
    }
    minesLineSpeedUpPack(super);
    return true;
}

bool BVGameModel::randomlySpeedUpLines() {
    std::vector<int> candidates = unboostedLines();
    // Lines without food are left out, so that the single boost is not spent on an idle one.
    // allLineSpeedUp makes no such exception.
    std::erase_if(candidates, [this](int lineX) { return getLine(lineX)->foods.empty(); });
    // The emptiness test must come first, because pickOne needs something to pick from.
    return !candidates.empty() && useSpeedUpPack({pickOne(candidates)}, false);
}

bool BVGameModel::allLineSpeedUp() {
    return useSpeedUpPack(unboostedLines(), true);
}

void BVGameModel::recordGotWelcomePack() {
    setExtValue(ext::kWelcomePack, kWelcomePackKey, 1);
    emit(N_MODEL_BOUGHT_WELCOME_PACK);
}

bool BVGameModel::hasGotWelcomePack() const {
    return getExtValue(ext::kWelcomePack, kWelcomePackKey) == 1;
}

int BVGameModel::getMpgTicketCount() const {
    return saturated(getExtValue(ext::kTickets, kTicketsKey, kStarterTickets));
}

void BVGameModel::collectMpgTickets(int count) {
    // A count of zero neither writes the record nor tells listeners of a change.
    if (count == 0) return;
    setExtValue(ext::kTickets, kTicketsKey, saturated(std::int64_t{getMpgTicketCount()} + count));
    emit(N_MODEL_MPG_TICKET_CHANGED);
}

// Refuses without touching the count when there are too few. Spending 30 of the untouched starter
// tickets stores 50; asking for 0 succeeds and changes nothing.
bool BVGameModel::useMpgTickets(int count) {
    if (getMpgTicketCount() < count) return false;
    collectMpgTickets(-count);
    return true;
}

std::vector<MPGGER> BVGameModel::getMpgRequirementList() const {
    constexpr std::size_t kOffers = 3;
    std::vector<MPGGER> offers = tables.mpgRequirements;
    // The smaller size is taken because resizing a short list straight to three would pad it with
    // blank offers.
    offers.resize(std::min(offers.size(), kOffers));
    return offers;
}

int BVGameModel::getMpgTicketDropNumByCusDetailId(int detailedId) const {
    // Drops are listed by kind, so every level of a kind gives the same number, and an unlisted
    // kind gives 0. The explosion count below works alike.
    const MpgTicketConfig* drops = findIn(tables.mpgTicketDrops, kindOf(detailedId));
    return drops ? drops->dropAmount : 0;
}

int BVGameModel::getMpgTicketExplodNumByCusDetailId(int detailedId) const {
    const MpgTicketConfig* drops = findIn(tables.mpgTicketDrops, kindOf(detailedId));
    return drops ? drops->dropAmountExplode : 0;
}

// Gives the lowest empty slot, counted from 0, or kSlotsPerLine when the line is full. Locked
// slots count too, so callers compare the result with numSlots: with three slots unlocked and
// filled the answer is 3, the next one to unlock.
int BVGameModel::firstFreeSlot(const BVLineVO& line) const {
    int slotY = 0;
    while (slotY < kSlotsPerLine && getMachineBySlotId(line.lineX, slotY)) ++slotY;
    return slotY;
}

// The first line with an empty unlocked slot, or else the first with a slot left to unlock.
BVLineVO* BVGameModel::lineForNewMachine() const {
    BVLineVO* extendable = nullptr;
    for (const auto& [lineX, line] : lines) {
        const int slotY = firstFreeSlot(*line);
        // An unlocked slot ends the search at once, even if an earlier line was already remembered
        // as extendable.
        if (slotY < line->numSlots) return line;
        if (slotY < kSlotsPerLine && !extendable) extendable = line;
    }
    return extendable;
}

// With an empty unlocked slot the machine is set up there and returned. Otherwise the unlocking is
// left to the listeners of the event, and the result is null whether or not a machine was then set
// up.
BVFoodMachineVO* BVGameModel::buildMachineBuyOneBtn(const BVDetailedFoodMachineVO* detailed) {
    BVLineVO* line = lineForNewMachine();
    if (!line) return nullptr;
    const int slotY = firstFreeSlot(*line);
    if (slotY < line->numSlots) return machineSetup(line->lineX, slotY, detailed->id);
    emit(N_UI_SETUP_SLOT_COMMIT, line);
    // Tested again because a listener may have raised numSlots during the emit; if the slot is
    // still locked, nothing is built.
    if (slotY < line->numSlots) machineSetup(line->lineX, slotY, detailed->id);
    return nullptr;
}

// Answers for the same line that buildMachineBuyOneBtn would use: -1 when no line can take a
// machine, 0 when an unlocked slot is empty, and otherwise the price of unlocking the next slot.
int BVGameModel::getPriceForNewSlot() const {
    const BVLineVO* line = lineForNewMachine();
    if (!line) return -1;
    return firstFreeSlot(*line) < line->numSlots ? 0 : buffedSlotUnlockPrice(line->lineX, line->numSlots);
}

// True when a machine with this id stands in an unlocked slot. Machines whose line is missing or
// whose slot is still locked do not count.
bool BVGameModel::isMachineBuilding(int detailedId) const {
    return std::ranges::any_of(machines, [&](const auto& entry) {
        const BVFoodMachineVO& machine = *entry.second;
        const BVLineVO* line = getLine(machine.lineX);
        return machine.detailedId == detailedId && line && machine.slotY < line->numSlots;
    });
}

void BVGameModel::logUserProperties() {
    // getExtData creates the record if there is none, so the totals can be read even for a new
    // player.
    const BVExtVO* stats = getExtData(ext::kCustomerStats);
    ThinkingDataBridge::setUserPorperty("account_id", static_cast<int>(BVNetworkService::getInstance()->uid));
    ThinkingDataBridge::setUserPorpertyOnce("create_time", std::to_string(gameTime()));
    ThinkingDataBridge::setUserPorperty("last_login_time", gameTime());
    // This adds to the total instead of setting it, so each call counts as one more login.
    ThinkingDataBridge::addUserPorperty("total_login", 1);
    ThinkingDataBridge::setUserPorperty("recurit_customer_count", saturated(stats->getValFor("customer_recurit_num")));
    ThinkingDataBridge::setUserPorperty("resell_customer_count", saturated(stats->getValFor("customer_resell_num")));
    ThinkingDataBridge::setUserPorperty("cus_income_total", saturated(stats->getValFor("customer_income_total")));
    ThinkingDataBridge::setUserPorperty("cus_cost_total", saturated(stats->getValFor("customer_recurit_price")));
    ThinkingDataBridge::setUserPorperty("restaurant_level", level);
    ThinkingDataBridge::setUserPorperty("line_unlocked", getLineCount());
    ThinkingDataBridge::setUserPorperty("population", getCustomerCapacity());
    ThinkingDataBridge::setUserPorperty("oil_hold", static_cast<int>(renqi));
    ThinkingDataBridge::setUserPorperty("mpg_ticked_hold", getMpgTicketCount());
}
