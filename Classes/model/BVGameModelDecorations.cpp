// Decorations and floors: what their variants cost, which are owned, and which one each place shows.

#include <cmath>

#include "core/ThinkingDataBridge.h"
#include "engine/base/Format.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "world/BVScene.h"

namespace {

constexpr const char* kFloorVariant = "FLOOR_MUTANT_ID";
constexpr float kSecretaryDiscount = 0.5f;
constexpr float kVipDiscount = 0.05f;

// The result is a key inside a saved record: variant 2 of "lamp" becomes "lamp-2". Another format
// would no longer find what players already own.
std::string ownershipKey(const std::string& resId, int mutantId) {
    return stage::format("%s-%d", resId, mutantId);
}

// Saved as well, with the position in front, so two copies of one decoration can show different
// variants.
std::string placeKey(int x, int y, const std::string& resId) {
    return stage::format("%d-%d-%s", x, y, resId);
}

// The reduction is rounded down, not the price, so an odd price keeps the extra unit: 15 at 0.5 is
// reduced by 7 and costs 8.
int discounted(int price, float discount) {
    return price - static_cast<int>(std::floor(discount * static_cast<float>(price)));
}

}  // namespace

// Variant 0 is the default look and passes without a price row; any other variant needs one.
bool BVGameModel::isValidDecoId(const std::string& resId, int mutantId) const {
    return mutantId == 0 || getDecorationPrice(resId, mutantId);
}

const BVDecorationPriceVO* BVGameModel::getDecorationPrice(const std::string& resId, int mutantId) const {
    return tables.decorationPrice(resId, mutantId);
}

// Variant 0 and variants without a row both give 0, so a 0 from here does not prove that the
// variant exists. decoBuy asks isValidDecoId first for that reason.
int BVGameModel::getDecorationRawCashPrice(const std::string& resId, int mutantId) const {
    const BVDecorationPriceVO* row = getDecorationPrice(resId, mutantId);
    return mutantId != 0 && row ? row->cashPrice : 0;
}

int BVGameModel::getOriginalDecorationPrice(const std::string& resId, int mutantId) const {
    return getDecorationRawCashPrice(resId, mutantId);
}

int BVGameModel::getDecorationPriceOilOriginal(const std::string& resId, int mutantId) const {
    const BVDecorationPriceVO* row = getDecorationPrice(resId, mutantId);
    return mutantId != 0 && row ? row->oilPrice : 0;
}

int BVGameModel::getDecorationPriceCash(const std::string& resId, int mutantId) {
    float discount = doesOwnNpc("secretary") ? kSecretaryDiscount : 0.0f;
    // The discounts are added, not applied one after the other: with both, a price of 100 drops by
    // 55 to 45. The second one lowers cash prices only; getDecorationPriceOil leaves it out.
    if (hasVipCustomer(vip::kCheaperDecorations)) discount += kVipDiscount;
    return discounted(getDecorationRawCashPrice(resId, mutantId), discount);
}

int BVGameModel::getDecorationPriceOil(const std::string& resId, int mutantId) {
    const float discount = doesOwnNpc("secretary") ? kSecretaryDiscount : 0.0f;
    return discounted(getDecorationPriceOilOriginal(resId, mutantId), discount);
}

// The default variant counts as owned without any record, and the record is not read for it.
bool BVGameModel::isDecoBought(const std::string& resId, int mutantId) {
    return mutantId == 0 || getExtValue(ext::kDecorationsOwned, ownershipKey(resId, mutantId)) == 1;
}

bool BVGameModel::decoBuy(const std::string& resId, int mutantId, bool withRenqi) {
    if (!isValidDecoId(resId, mutantId)) return false;
    // Ownership is handed to the purchase as its write step rather than recorded afterwards, so
    // payment and ownership are dealt with in one call.
    const auto write = [&] { decoGift(resId, mutantId); };
    const bool bought = withRenqi ? buyWithRenqi(getDecorationPriceOil(resId, mutantId), write)
                                  : buyWithCash(getDecorationPriceCash(resId, mutantId), write);
    if (bought) ThinkingDataBridge::logUserEvent("dec_unlock", {{"dec_id", resId + std::to_string(mutantId)}});
    return bought;
}

bool BVGameModel::decoGift(const std::string& resId, int mutantId) {
    return setExtValue(ext::kDecorationsOwned, ownershipKey(resId, mutantId), 1);
}

int BVGameModel::decoGetMutant(int x, int y, const std::string& resId) {
    return saturated(getExtValue(ext::kDecorationVariants, placeKey(x, y, resId)));
}

// The memory and disk halves can also be called apart: to change many places, call
// decoSetMutantMemory for each and writeToMutantDisk once at the end.
void BVGameModel::decoSetMutant(int x, int y, const std::string& resId, int mutantId) {
    decoSetMutantMemory(x, y, resId, mutantId);
    writeToMutantDisk();
}

void BVGameModel::decoSetMutantMemory(int x, int y, const std::string& resId, int mutantId) {
    // This edits the live record, so decoGetMutant sees the variant at once, but the save does not
    // have it until the record is written.
    getExtData(ext::kDecorationVariants)->setValFor(placeKey(x, y, resId), mutantId);
}

void BVGameModel::writeToMutantDisk() {
    modifyExtData(getExtData(ext::kDecorationVariants));
}

// Forgets which variant each place shows. Ownership lives in another record and is kept.
bool BVGameModel::decoReset() {
    BVExtVO* variants = getExtData(ext::kDecorationVariants);
    variants->clear();
    return modifyExtData(variants);
}

void BVGameModel::replaceFloor(int mutantId) {
    // The value has to be stored before the retexture, because getCurrentFloorFileName reads it
    // back from the record.
    setExtValue(ext::kFloor, kFloorVariant, mutantId);
    BVScene::getInstance()->retextureFloor(getCurrentFloorFileName());
}

std::string BVGameModel::getCurrentFloorFileName() {
    return stage::format("iso-floor%d.png", getExtValue(ext::kFloor, kFloorVariant));
}

// Every call refreshes and returns the same member, so a pointer kept from an earlier call shows
// the new floor too.
BVDecorationVO* BVGameModel::getCurrentFloorVO() {
    floor_.mutantId = saturated(getExtValue(ext::kFloor, kFloorVariant));
    return &floor_;
}
