// Paying, and the discounts and head starts that staff and VIP customers bring.
#include <cmath>

#include "features/BVTaskModel.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "model/rule.h"
#include "ui/UIMain.h"

namespace {

// Takes payments in the two currencies and works out the discounts and head starts that shorten or
// cheapen things. A purchase checks the balance, stores the new balance together with the goods,
// and only then changes the balance in memory, so a failed commit leaves the members untouched.
// Selling and instant finishing go through the same two purchase methods. Shares are rounded down,
// so half of 25 is 12.
int shareOf(int amount, float share) {
    return static_cast<int>(std::floor(static_cast<float>(amount) * share));
}

// The new balance is stored together with what it bought, so that a crash can part the player from neither.
bool storePurchase(UTSaveGame& store, const char* currency, std::int64_t balance, const std::function<void()>& write) {
    // With nothing to write alongside, the payment changes only the member, and the restaurant's
    // next save stores the balance.
    if (!write) return true;
    UTSaveGame::Transaction transaction(store);
    write();
    store.updateRow("resturant", BVGameModel::kRestaurantRowId, {{currency, std::to_string(balance)}});
    return transaction.commit();
}

}  // namespace

bool BVGameModel::payCash(std::int64_t amount) {
    return buyWithCash(amount, nullptr);
}

bool BVGameModel::payRenqi(std::int64_t amount) {
    return buyWithRenqi(amount, nullptr);
}

bool BVGameModel::buyWithCash(std::int64_t price, const std::function<void()>& write) {
    if (cash < price) {
        UIMain::getInstance()->showGoldAlertDialog(saturated(price - cash));
        return false;
    }
    // Promised money is added because the stored balance includes it, just as in
    // saveRestaurantData. The member below leaves it out.
    if (!storePurchase(*this, "cash", cash + promisedCash_ - price, write)) return false;
    // Passing false lets a sale, which raises the balance, count as income; a purchase lowers it
    // and adds nothing.
    setCash(cash - price, false);
    return true;
}

bool BVGameModel::buyWithRenqi(std::int64_t price, const std::function<void()>& write) {
    if (renqi < price) {
        UIMain::getInstance()->showGreenEssenceAlertDialog(saturated(price - renqi));
        return false;
    }
    if (!storePurchase(*this, "renqi", renqi + promisedRenqi_ - price, write)) return false;
    setRenqi(renqi - price);
    BVTaskModel::getInstance()->addTaskCountByKey("use_green_essence", saturated(price));
    return true;
}

bool BVGameModel::sellForCash(int price, const std::function<void()>& write) {
    // A sale is a purchase at a negative price, so the check for enough cash passes. The price is
    // widened before the sign changes, which keeps even the smallest int from overflowing.
    return buyWithCash(-std::int64_t{price}, write);
}

bool BVGameModel::instantFinish(std::int64_t secondsLeft, const std::function<void()>& write) {
    // Returns false both when no time is left and when the payment fails, so false does not mean
    // that the work is still running.
    if (secondsLeft <= 0 || !buyWithRenqi(rule::requireRenQi4Seconds(secondsLeft), write)) return false;
    instantFinishWithoutPay(secondsLeft);
    return true;
}

void BVGameModel::instantFinishWithoutPay(std::int64_t secondsLeft) {
    if (secondsLeft > 0) BVTaskModel::getInstance()->addTaskCountByKey("speed_up_machine_upgrade", 1);
}

bool BVGameModel::hasVipCustomer(int vipType) const {
    return std::ranges::find(customers, vipType, &BVCustomerVO::vipType) != customers.end();
}

int BVGameModel::discountedWithVip(int price, int vipType, float discount) const {
    // The share taken off is rounded down, so half off 25 leaves 13.
    return hasVipCustomer(vipType) ? price - shareOf(price, discount) : price;
}

std::int64_t BVGameModel::buildStartFor(int buildDuration) const {
    constexpr float kScientistShare = 0.5f;
    constexpr float kVipShare = 0.1f;
    std::int64_t start = gameTime();
    // A start in the past shortens the wait. Both shares are taken from the full duration: of 1000
    // seconds the scientist takes 500 and the VIP 100, which leaves 400.
    if (doesOwnNpc("scientist")) start -= shareOf(buildDuration, kScientistShare);
    if (hasVipCustomer(vip::kFasterBuilding)) start -= shareOf(buildDuration, kVipShare);
    return start;
}
