// The catalogue of in-app products, and the TV man's ladder of rewards.
#include <algorithm>

#include "core/IapTables.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"

namespace {

// Builds the product catalogue from a fixed price table and reads the TV man's reward ladder
// against a stored count of plays. The catalogue is made once and shared by later calls, while the
// ladder is evaluated anew on each question from the play count and the loaded reward steps.
constexpr const char* kTVManPlays = "TVMAN_PLAY_TIMES";

constexpr std::pair<std::string_view, int> kPricesInYuan[] = {
    {iap::kOil1, 6},   {iap::kOil2, 25}, {iap::kOil3, 108},   {iap::kCash1, 6},    {iap::kCash2, 25},
    {iap::kCash3, 50}, {iap::kNpc1, 6},  {iap::kNpc2, 12},    {iap::kNpc3, 12},    {iap::kNpc4, 25},
    {iap::kNpc5, 25},  {iap::kNpc6, 50}, {iap::kBwslot1, 12}, {iap::kBwslot2, 12}, {iap::kNewpack1, 6},
};

std::vector<BVGameModel::IapInfo> makeCatalogue() {
    std::vector<BVGameModel::IapInfo> catalogue;
    for (const auto& [productId, yuan] : kPricesInYuan) {
        // The size before the insertion gives the index, so numbering starts at 1 and follows the
        // order of the price table.
        catalogue.push_back(
            {.index = static_cast<int>(catalogue.size()) + 1,
             .productId = std::string(productId),
             .kind = std::ranges::count(IAP_CONSUMABLE_IDS, productId) ? "consumable" : "non-consumable",
             .displayPrice = "￥" + std::to_string(yuan),
             .price = yuan});
    }
    return catalogue;
}

}  // namespace

const std::vector<BVGameModel::IapInfo>& BVGameModel::loadIapConfig() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<IapInfo> catalogue = makeCatalogue();
    return catalogue;
}

BVGameModel::IapInfo BVGameModel::getIapInfoByName(const std::string& productId) {
    const std::vector<IapInfo>& catalogue = loadIapConfig();
    const auto found = std::ranges::find(catalogue, productId, &IapInfo::productId);
    // An unknown product yields a default entry rather than an error; callers have to recognise it
    // by its empty productId.
    return found == catalogue.end() ? IapInfo{} : *found;
}

void BVGameModel::onTVManPlayed() {
    addExtValue(ext::kTVManPlays, kTVManPlays, 1);
}

int BVGameModel::getTVManNextReward() const {
    const int plays = saturated(getExtValue(ext::kTVManPlays, kTVManPlays));
    int reward = 0;
    for (const TVManRewardInfo& step : tables.tvManRewards) {
        // The last step reached wins, which relies on steps sorted by rising times. With steps at
        // 3 and 10, seven plays earn the reward of step 3, and two plays earn 0.
        if (step.times <= plays) reward = step.reward;
    }
    return reward;
}

int BVGameModel::getRestTimesToNextLevel() const {
    const int plays = saturated(getExtValue(ext::kTVManPlays, kTVManPlays));
    for (const TVManRewardInfo& step : tables.tvManRewards) {
        // The same seven plays give 3 more to go. Beyond the last step the answer is 0.
        if (step.times > plays) return step.times - plays;
    }
    return 0;
}
