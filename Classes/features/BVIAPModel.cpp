/*
 * Turns a store delivery into game goods and builds the shop's product lists. Creating the
 * singleton registers two callbacks with the store: descriptions fill `productInfo_`, while
 * purchases hop to the engine thread and run `deliver`, which grants and saves in one transaction.
 * The lists hold pointers to records in the product tables, so products can be compared by
 * address. Some lists are fixed and open with the welcome pack until it has been received; the
 * others wait for the store's descriptions.
 */
#include "features/BVIAPModel.h"

#include <algorithm>

#include "core/Analytics.h"
#include "core/Bridge.h"
#include "core/ThinkingDataBridge.h"
#include "core/events/FeatureEvents.h"
#include "engine/scene/Director.h"
#include "features/FeatureSupport.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"

namespace {

using GiftType = UIGiftPanel::GiftType;

constexpr int kWelcomeCash = 100000;
constexpr int kWelcomeRenqi = 300;
constexpr int kWelcomeTickets = 300;

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

// Recruit slots are sold at the booth, and are in none of the shop's lists.
const IAPProduct* shopProduct(std::string_view productId) {
    if (const IAPProduct* item = findProduct(IAP_ITEMS, productId)) return item;
    return findProduct(IAP_NPCS, productId);
}

// The pack comes first while it is still to be had; the given products follow in the order of the
// arguments.
BVIAPModel::Products welcomePackAnd(std::initializer_list<std::string_view> productIds) {
    BVIAPModel::Products list;
    if (!model().hasGotWelcomePack()) list.push_back(shopProduct(iap::kNewpack1));
    for (const std::string_view productId : productIds) list.push_back(shopProduct(productId));
    return list;
}

void grantWelcomePack() {
    showLocalGift(GiftType::Tickets, kWelcomeTickets);
    model().collectMpgTickets(kWelcomeTickets);
    giveCash(kWelcomeCash);
    giveRenqi(kWelcomeRenqi);
    // This record is what takes the pack off the lists built by `welcomePackAnd`.
    model().recordGotWelcomePack();
}

// A product that the game does not know grants nothing.
void grant(const std::string& productId) {
    // The tables are searched in turn and the first match decides, so a product id must be in only
    // one of them.
    if (const IAPVO* item = findProduct(IAP_ITEMS, productId)) {
        if (item->type == IAP_TYPE_CASH) giveCash(item->amount);
        if (item->type == IAP_TYPE_RENQI) giveRenqi(item->amount);
        if (item->type == IAP_TYPE_WELCOME_PACK) grantWelcomePack();
    } else if (const IAPNpcVO* staff = findProduct(IAP_NPCS, productId)) {
        model().activeNpc(std::string(staff->npcName));
        // The shop refreshes its rows on this notice.
        emit(N_MODEL_BOUGHT_WELCOME_PACK);
    } else if (const IAPBWSlotVO* slot = findProduct(IAP_BW_SLOTS, productId)) {
        model().unlockBrainwashingSlot(slot->slotIndex);
    }
}

void deliver(const std::string& productId) {
    const int yuan = BVGameModel::getIapInfoByName(productId).price;
    // Spending is counted here only where the game itself watches the payment limit. With the
    // SDK's own id panel, `BVRealNameHelper::askForPayment` allows every payment without looking
    // at a total.
    if (Bridge::needDoIdVerify() && !Bridge::sdkOfferedIdPanel()) model().addPaymentValue(yuan);
    Analytics::LogEvent(productId + "_purchased");
    Bridge::logPurchase(productId, true, yuan);

    // What was paid for in money does not wait for the next periodic save.
    UTSaveGame::Transaction transaction(model());
    // The grant and the save stand inside the transaction, so goods and flags reach the disk
    // together. The success events and the upload come after the commit and thus report a state
    // that is already stored.
    grant(productId);
    model().saveDayTime();
    transaction.commit();

    ThinkingDataBridge::logUserEvent("pay_finish", {{"price", yuan}, {"iap_id", productId}, {"pay_result", true}});
    ThinkingDataBridge::setUserPorpertyOnce("first_pay_time", std::to_string(gameTime()));
    model().uploadAutomatically();
}

}  // namespace

BVIAPModel* BVIAPModel::getInstance() {
    // The object is never deleted, which keeps the `this` bound into the store's callbacks valid
    // for the whole run.
    static auto* instance = new BVIAPModel;
    return instance;
}

BVIAPModel::BVIAPModel() {
    // The callbacks are bound to `this` instead of going through `getInstance()`, whose static is
    // still being initialised while this constructor runs.
    Bridge::iapInit(std::bind_front(&BVIAPModel::onIAPPurchased, this),
                    std::bind_front(&BVIAPModel::onIAPProductInfo, this), IAP_CONSUMABLE_IDS, IAP_NON_CONSUMABLE_IDS);
}

void BVIAPModel::onIAPPurchased(const std::string& productId, const std::string& /*orderId*/) {
    // The id is captured by value, because the task may run after the caller's string is gone.
    stage::runOnEngineThread([productId] { deliver(productId); });
}

void BVIAPModel::onIAPProductInfo(const std::string& productId, const std::string& text) {
    productInfo_[productId] = text;
}

std::string BVIAPModel::getProductInfo(std::string_view productId) const {
    const std::string* text = findIn(productInfo_, productId);
    return text ? *text : "";
}

BVIAPModel::Products BVIAPModel::getIAPRecommendList() const {
    return welcomePackAnd({iap::kOil1, iap::kCash1, iap::kNpc4});
}

BVIAPModel::Products BVIAPModel::getIapComsumedList() const {
    return welcomePackAnd({iap::kOil1, iap::kCash1, iap::kOil2, iap::kCash2, iap::kOil3, iap::kCash3});
}

BVIAPModel::Products BVIAPModel::getIAPNpcList() const {
    Products list;
    // Ids of booth slots drop out here, since `shopProduct` finds no record for them.
    appendDescribed(list, IAP_NON_CONSUMABLE_IDS);
    return list;
}

BVIAPModel::Products BVIAPModel::getIAPTotalList() const {
    Products list;
    // These three lead the list. When a later call meets one of them again, it is skipped and
    // keeps its early place.
    appendDescribed(list, std::array{iap::kOil1, iap::kNpc1, iap::kNpc4});
    appendDescribed(list, IAP_CONSUMABLE_IDS);
    appendDescribed(list, IAP_NON_CONSUMABLE_IDS);
    return list;
}

void BVIAPModel::appendDescribed(Products& list, std::span<const std::string_view> productIds) const {
    for (const std::string_view productId : productIds) {
        const IAPProduct* product = shopProduct(productId);
        // A product needs a shop record, a description from the store, and no earlier entry in the
        // list. The duplicate test compares addresses, which works because the entries point into
        // the tables.
        if (product && productInfo_.contains(productId) && !std::ranges::count(list, product)) list.push_back(product);
    }
}

const IAPBWSlotVO* BVIAPModel::getIAPBWSlotByIndex(int index) const {
    // Index 1 gives the first slot product; any other index, 0 included, gives the second.
    return findProduct(IAP_BW_SLOTS, index == 1 ? iap::kBwslot1 : iap::kBwslot2);
}

const IAPVO* BVIAPModel::getItemIapVOByIapId(std::string_view productId) const {
    return hasProductInfo() ? findProduct(IAP_ITEMS, productId) : nullptr;
}
