/*
 * Buys products through the platform bridge and checks what the save and the shop's lists hold
 * afterwards. For goods that are counted, the balances are read before the purchase, the expected
 * gain is added, and the sum is compared with a new reading once the game has run on. Staff and
 * extra slots are checked by ownership and count, and a purchase must also lead to an upload.
 */
#include "core/Bridge.h"
#include "core/events/AccountEvents.h"
#include "features/BVIAPModel.h"
#include "tests/features/RunningGame.h"

namespace {

// The last parts of the products' ids.
std::string namesOf(const BVIAPModel::Products& products) {
    std::string names;
    // The dot is kept as a separator, so two ids give ".oil1.cash1". An id without a dot would
    // make substr throw.
    for (const IAPProduct* product : products) names += product->iapId.substr(product->iapId.rfind('.'));
    return names;
}

class Purchases : public RunningGame {
protected:
    // Learning a birthday would arm an upload too.
    Purchases() { enter("given player unverified"); }

    static BVIAPModel& shop() { return *BVIAPModel::getInstance(); }

    // As the save has them: cash, renqi and tickets.
    static std::array<std::int64_t, 3> balances() {
        const SaveRow row = model().selectRows("resturant").at(0);
        // Cash and renqi come from the stored row, the tickets through the model.
        return {row.integer64("cash"), row.integer64("renqi"), model().getMpgTicketCount()};
    }

    void buy(std::string_view productId) {
        Bridge::iapPurchase(std::string(productId));
        game.wait(0.2);
    }
};

TEST_F(Purchases, EveryProductGrantsWhatItSaysOnce) {
    const std::pair<std::string_view, std::array<std::int64_t, 3>> kGains[] = {
        {iap::kOil1, {0, 200, 0}},      {iap::kOil2, {0, 900, 0}},
        {iap::kOil3, {0, 4000, 0}},     {iap::kOil4, {0, 0, 0}},
        {iap::kCash1, {100000, 0, 0}},  {iap::kCash2, {500000, 0, 0}},
        {iap::kCash3, {1200000, 0, 0}}, {iap::kNewpack1, {100000, 300, 300}},
    };
    for (const auto& [productId, gain] : kGains) {
        auto expected = balances();
        for (std::size_t i = 0; i < gain.size(); ++i) expected[i] += gain[i];
        buy(productId);
        EXPECT_EQ(balances(), expected) << productId;
        // Tapping on and waiting must not add the gain a second time.
        game.run("tap 568 320\nwait 1");
        EXPECT_EQ(balances(), expected) << productId;
    }
    for (const IAPNpcVO& staff : IAP_NPCS) {
        EXPECT_FALSE(model().doesOwnNpc(std::string(staff.npcName)));
        buy(staff.iapId);
        EXPECT_TRUE(model().doesOwnNpc(std::string(staff.npcName))) << staff.iapId;
    }
    // The slots are bought in order, so the count goes to 2 and then to 3.
    for (const int slot : {1, 2}) {
        buy(shop().getIAPBWSlotByIndex(slot)->iapId);
        EXPECT_EQ(model().getBrainwashingSlotCount(), slot + 1);
    }
}

TEST_F(Purchases, TheWelcomePackLeavesTheShopAndAnUploadFollows) {
    EXPECT_EQ(namesOf(shop().getIAPRecommendList()), ".newpack1.oil1.cash1.npc4");
    EXPECT_EQ(namesOf(shop().getIAPNpcList()), ".npc1.npc2.npc3.npc4.npc5.npc6");
    EXPECT_EQ(namesOf(shop().getIAPTotalList()),
              ".oil1.npc1.npc4.oil2.oil3.cash1.cash2.cash3.newpack1.npc2.npc3.npc5.npc6");

    bool uploaded = false;
    listeners.on(AUTO_UPLOAD_SAVED, [&](bool ok) { uploaded = ok; });
    buy(iap::kNewpack1);
    EXPECT_EQ(namesOf(shop().getIapComsumedList()), ".oil1.cash1.oil2.cash2.oil3.cash3");
    // waitUntil tells whether the upload came within 301 s, so a missing one fails the test.
    EXPECT_TRUE(game.waitUntil([&] { return uploaded; }, 301));
}

}  // namespace
