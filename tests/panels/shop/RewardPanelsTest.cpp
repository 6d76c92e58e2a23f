/*
 * Plays the reward, offer and shop panels inside a scripted game and checks what the player sees,
 * what the balances become and which panels are left. The fixture's enter() starts the game and
 * then fills the HUD and model pointers that the tests share, so it has to run before anything
 * else in a test. Panels come up either straight on the HUD's stack or through the model calls,
 * events and taps that make the game open them. Script lines then tap, wait and compare. Many
 * tests end a panel in an unusual way and check that its reward is still paid, and paid once.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/IapTables.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/HudEvents.h"
#include "core/events/RestaurantEvents.h"
#include "engine/events/Input.h"
#include "engine/platform/Audio.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/BVIAPModel.h"
#include "features/BVTaskModel.h"
#include "model/BVDailyRewardVO.h"
#include "model/BVGameModel.h"
#include "panels/shop/IAPTabView.h"
#include "panels/shop/UIBNpcSpecPanel.h"
#include "panels/shop/UIGiftPanel.h"
#include "panels/shop/UIIAPLi.h"
#include "panels/shop/UIInsufficientPromoptionPanel.h"
#include "panels/shop/UINewIAPPanel.h"
#include "panels/shop/UITaskLi.h"
#include "panels/shop/UIWatchAdConfirmPanel.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Screen.h"
#include "ui/UIMain.h"

using namespace stage;

// Empties the price table of the shared BVIAPModel, so a test can act as if the store had not
// answered yet. onIAPProductInfo() then brings products back one at a time.
struct SilentStore {
    static void forgetPrices() { BVIAPModel::getInstance()->productInfo_.clear(); }
};

namespace {

class RewardPanels : public ::testing::Test {
protected:
    // The test's own givens come after the defaults, so a later line replaces an earlier one: with
    // "given cash 50000" the game starts at 50000, not 0. They also have to stand before "enter",
    // which starts the game from them.
    void enter(const std::string& givens = "") {
        game.run("given tutorial done\ngiven cash 0\ngiven renqi 0\n" + givens + "\nenter\nwait 6");
        hud = UIMain::getInstance();
        model = BVGameModel::getInstance();
    }

    // Pushes the panel directly instead of tapping a button, then lets half a second of game time
    // pass, so that the caller finds it on the screen.
    template <class Panel>
    Panel* open() {
        auto* panel = make_auto<Panel>();
        hud->showPanelOnStack(panel);
        game.wait(0.5);
        return panel;
    }

    // Pops the panels whatever they are doing at that moment, so tests also use it to interrupt a
    // payment that is still running.
    void closeAll() {
        hud->popAllPanels();
        game.wait(0.6);
    }

    // Fills in the figures before the event goes out, because the event carries none itself. With
    // an income of 1200 and a base of 700 the report shows 700 and +500, and its meals are 1200 -
    // 200 = 1000.
    void reportAbsence(int income, int baseIncome) {
        model->offline = {.offlineIncome = income, .offlineHospitalIncome = 200, .offlineBaseIncome = baseIncome};
        emit(N_MODEL_OFFLINE_PROFILE);
    }

    playtest::Driver game;
    // Both pointers are null until enter() has run.
    UIMain* hud = nullptr;
    BVGameModel* model = nullptr;
};

// What a member of staff does stands on their card at its own size, in two lines at most, in every language.
TEST_F(RewardPanels, EveryStaffCardSaysWhatItDoesInTwoLines) {
    enter();
    for (int lang = UTLanguage::LANG_EN; lang <= UTLanguage::LANG_ID; ++lang) {
        // The language has to be set before the card is made and before the expected text is
        // looked up, so that both use the same one.
        UTLanguage::setLang(static_cast<UTLanguage::eLang>(lang));
        for (const char* staff : {"accountant", "chef", "harvester", "lobbymanager", "scientist", "secretary"}) {
            auto* card = make_auto<UIIAPLi>();
            card->showNpcTry(staff);
            const std::string description = tr(stage::format("bnpc_%s_desc", staff));
            int found = 0;
            for (const Node* child : card->children()) {
                const auto* label = dynamic_cast<const Label*>(child);
                if (!label || label->text() != description) continue;
                ++found;
                // A scale of 1 means that the label did not shrink its text to make it fit.
                EXPECT_EQ(label->fit().scale, 1) << lang << " " << description;
                EXPECT_LE(label->lineCount(), 2) << lang << " " << description;
            }
            // Without this count, a card that lacks the description would pass, since the loop
            // above would have had nothing to check.
            EXPECT_EQ(found, 1) << lang << " " << staff;
        }
    }
}

TEST_F(RewardPanels, OfferIsTheSmallestPackThatCoversTheShortfall) {
    enter();
    // Each case holds whether it is cash, the shortfall and the expected pack. A shortfall equal
    // to a pack still gets that pack, and one more moves on to the next: 100000 gives 100000, but
    // 100001 gives 500000. Beyond the largest pack the largest is offered, as 9999999 gives
    // 1200000.
    const std::tuple<bool, int, int> cases[] = {
        {true, 100000, 100000}, {true, 100001, 500000}, {true, 500001, 1200000}, {true, 9999999, 1200000},
        {false, 200, 200},      {false, 201, 900},      {false, 901, 4000}};
    for (const auto& [isCash, shortfall, pack] : cases) {
        // Both balances are 0 after enter(), so the price is the shortfall itself. The refused
        // payment is what brings up the offer.
        EXPECT_FALSE(isCash ? model->payCash(shortfall) : model->payRenqi(shortfall));
        game.wait(0.4);
        game.run("expect texts " + tr(isCash ? "%d钱" : "%d油", pack));
        game.run(isCash ? "expect texts 警告确认按钮" : "expect texts 观看按钮");
        closeAll();
    }
    // A currency that has no packs yields no panel at all, so make_auto returns null.
    EXPECT_EQ(make_auto<UIInsufficientPromoptionPanel>("tickets", 1), nullptr);

    // The offer must survive a visit to the shop: after "back", the tap buys the 500000 pack that
    // a shortfall of 100001 calls for, and the cash rises from 0 to the whole 500000.
    model->payCash(100001);
    game.run("wait 0.4\ntap-text 商店\nwait 0.4\nexpect panels UINewIAPPanel\nback\nwait 0.5");
    game.run("tap 445 170\nawait 5 cash 500000\nexpect panels UIInsufficientPromoptionPanel");
}

TEST_F(RewardPanels, ShopScrollsToAProductAndHasNoTrialsWhenAllAreOwned) {
    enter();
    auto* shop = open<UINewIAPPanel>();
    // Outside the catalogue, a number that no row has opens its tab at the end.
    for (const auto& [productId, tab, percent] : {std::tuple{iap::kNpc3, 2, 25},
                                                  {iap::kCash2, 1, 75},
                                                  {iap::kNewpack1, 1, 75},
                                                  {"com.zenvoro.quillmoor.npc7", 2, 100},
                                                  {"com.zenvoro.quillmoor", 2, 100},
                                                  {"com.zenvoro.quillmoor.oil2", 1, 25},
                                                  {"com.zenvoro.quillmoor.oil9", 1, 100},
                                                  {"com.zenvoro.quillmoor.cash0", 1, 100}}) {
        // The same shop serves every case, so each one starts on the tab and at the scroll
        // position that the last one left. The wait lets the scrolling end before the position is
        // read.
        shop->showIapItemById(std::string(productId));
        game.wait(0.6);
        EXPECT_EQ(playtest::shown<IAPTabView>().back()->getSelectedIndex(), tab);
        EXPECT_NEAR(playtest::shown<ScrollView>().back()->percentX(), percent, 0.1);
    }
    closeAll();

    // Once every entry of IAP_NPCS is active there is nothing left to try out, so the shop opened
    // next must lack the tab iap_title_3, where the trial button is found.
    for (const IAPNpcVO& staff : IAP_NPCS) model->activeNpc(std::string(staff.npcName));
    open<UINewIAPPanel>();
    game.run("expect texts iap_title_2\nexpect texts not iap_title_3");
}

TEST_F(RewardPanels, WatchedAdRewardsOnceAfterTheDialogHasGone) {
    enter();
    std::string heard;
    // The callbacks run long after this lambda has returned, so they write to a string that
    // belongs to the test itself.
    const auto ask = [&] {
        auto* dialog = open<UIWatchAdConfirmPanel>();
        dialog->setAdId("ad_finished_building");
        dialog->setRewardVideoCallback([&] { heard += "reward "; });
        dialog->setCancelBtnCallback([&] { heard += "cancel "; });
    };
    ask();
    game.run("back\nwait 0.5");
    ask();
    game.run("tap-text 取消按钮\nwait 0.5");
    ask();
    game.run("tap-text 看广告按钮\nexpect panels empty\nwait 10");
    // Three dialogs leave two words: "back" calls neither callback, the cancel button calls its
    // own once, and the watched video rewards once. The ten seconds before this leave time for a
    // second reward to show up.
    EXPECT_EQ(heard, "cancel reward ");
    EXPECT_TRUE(audio::isMusicPlaying());
}

TEST_F(RewardPanels, TheMusicRestsUntilTheAdvertisementCloses) {
    enter();
    // There are two ways to ask for a video: the confirm dialog, and the trial button on the
    // shop's staff tab. With two outcomes this makes four rounds.
    const std::vector<std::function<void()>> starts{
        [&] {
            open<UIWatchAdConfirmPanel>()->setAdId("ad_finished_building");
            game.run("tap-text 看广告按钮");
        },
        [&] { game.run("tap-frame shop\nwait 0.5\ntap-text iap_title_3\nwait 0.5\ntap-text 试用按钮"); },
    };
    // The video never starts, so only the one who asked for it can pause and resume the music.
    game.run("answer ad-show silence");
    // 10035: the video closed; 10036: it was skipped, which is never followed by a close.
    for (const char* outcome : {"10035", "10036"}) {
        for (const auto& start : starts) {
            // Each round has to begin with music, or the silence checked below would prove
            // nothing.
            ASSERT_TRUE(audio::isMusicPlaying());
            start();
            game.wait(0.5);
            EXPECT_FALSE(audio::isMusicPlaying());
            // The doubled braces are how fmt writes single ones, so the event reads
            // {"EventKey":"EVENT_TYPE_AD","ErrorCode":"10035"}.
            game.run(fmt::format(R"(sdk-event {{"EventKey":"EVENT_TYPE_AD","ErrorCode":"{}"}})", outcome));
            game.wait(0.5);
            EXPECT_TRUE(audio::isMusicPlaying()) << outcome;
            closeAll();
        }
    }
}

TEST_F(RewardPanels, OfflineReportPaysOnceHoweverItEnds) {
    enter();
    reportAbsence(1200, 700);
    // The amounts are on show while the cash is still 0, and the whole 1200 arrives within the
    // next second.
    game.run("wait 1.7\nexpect texts 700\nexpect texts +500\nexpect cash 0\nwait 1\nexpect cash 1200");
    game.run("expect texts has Meals: 1000\ntap-frame lobbymanager_x2_00\nexpect panels UINewIAPPanel");
    closeAll();
    EXPECT_EQ(model->cash, 1200);

    // Dismissed after a tenth of a second, long before its usual payment, the report still pays:
    // 1200 + 300 = 1500.
    reportAbsence(300, 300);
    game.run("wait 0.1\nback\nwait 3\nexpect cash 1500");

    // The second report comes before the first has paid, and both are swept away together. Neither
    // may be lost or doubled: 1500 + 400 + 500 = 2400.
    reportAbsence(400, 400);
    reportAbsence(500, 500);
    closeAll();
    EXPECT_EQ(model->cash, 2400);

    model->activeNpc("lobbymanager");
    // With the lobby manager active the whole income stands as the main figure with +0 beside it,
    // although the base is 7. The amount is past 16777216, above which a float cannot hold every
    // whole number, so a sum kept in one would lose its last digit: 2400 + 100000001 = 100002401.
    reportAbsence(100000001, 7);
    game.run("wait 4.75\nexpect texts 100000001\nexpect texts +0\nexpect cash 2400\nwait 1\nexpect cash 100002401");
}

TEST_F(RewardPanels, FinishedTasksPayOnceAlsoWhenThePanelIsSweptAway) {
    // Three tasks that count what the player does, for 100, 20 and 3 coins.
    std::string givens =
        "given ext 21 nextRefreshTime 20990101\ngiven ext 19 MINI_TASK_GENERATED_COUNT 10\n"
        "given ext 19 RUNNING_MINI_TASK_NUM 3\n";
    // i numbers the saved slot, while row picks the task. The second round writes MT_1 2, MT_RQN_1
    // 1 and MT_RWN_1 20, and a required count of 1 lets a single action finish the task.
    for (int i = 0; const auto& [row, reward] : {std::pair{0, 100}, {2, 20}, {4, 3}}) {
        givens += format("given ext 19 MT_%d %d\ngiven ext 19 MT_RQN_%d 1\ngiven ext 19 MT_RWN_%d %d\n", i, row, i, i,
                         reward);
        ++i;
    }
    enter(givens);
    BVTaskModel* tasks = BVTaskModel::getInstance();
    tasks->addTaskCountByKey("recruit_customers", 1);
    hud->onMissionButtonClick();
    // No game time passes between opening the panel and sweeping it away, yet the 100 coins must
    // be there, and the HUD must know that the panel is closed.
    closeAll();
    EXPECT_EQ(model->cash, 100);
    EXPECT_FALSE(hud->taskPanelOpen);

    // Two tasks finish before the panel opens, so it has both to pay: 100 + 20 + 3 = 123. Opening
    // it once more must add nothing.
    tasks->addTaskCountByKey("use_green_essence", 1);
    tasks->addTaskCountByKey("expel_customers", 1);
    hud->onMissionButtonClick();
    game.run("await 6 texts no_mini_task_desc\nexpect cash 123");
    closeAll();
    hud->onMissionButtonClick();
    game.run("wait 1\nexpect texts no_mini_task_desc\nexpect cash 123");
}

TEST_F(RewardPanels, ServerRewardIsClaimedOnceAndOutlastsItsReveal) {
    enter(R"(given rewards [{"id":1,"type":"oil","count":50}])");
    game.run("await 5 nodes UIGiftPanel\nwait 6\nexpect nodes UIGiftPanel");
    UIGiftPanel* gift = playtest::shown<UIGiftPanel>().back();
    // Both taps arrive before any game time passes, and the panel is removed right after them. The
    // balance must still end at 50: neither 100 from a second claim nor 0 from the lost panel.
    for (int tap = 0; tap < 2; ++tap) {
        input().touchesBegan({{0, {568, 320}}});
        input().touchesEnded({{0, {568, 320}}});
    }
    gift->removeFromParent();
    game.run("wait 1\nexpect renqi 50");

    // The server was given a reward with id 1 only, so claiming 99 closes the panel but leaves the
    // oil at 50.
    make_auto<UIGiftPanel>(UIGiftPanel::GiftType::Renqi, 50, 99)->present();
    game.run("wait 0.6\ntap 568 320\nawait 1 nodes not UIGiftPanel\nexpect renqi 50");
}

TEST_F(RewardPanels, TheSaveHoldsARewardFromItsPromiseOnAndOnlyOnce) {
    enter("given cash 50000\ngiven renqi 300");
    // Reads the saved row rather than the model's fields, because the two differ while a reward is
    // still on its way.
    const auto stored = [this] {
        const SaveRow row = model->selectRows("resturant").at(0);
        return std::pair(row.integer("cash"), row.integer("renqi"));
    };
    reportAbsence(1200, 700);
    make_auto<UIGiftPanel>(UIGiftPanel::GiftType::Renqi, 5, UIGiftPanel::kLocalReward)->present();
    // Nothing has been shown or tapped yet, but the save already holds 50000 + 1200 cash and 300 +
    // 5 oil.
    EXPECT_EQ(stored(), (std::pair<std::int64_t, std::int64_t>(51200, 305)));

    // A purchase stores the balance too.
    ASSERT_TRUE(model->decoBuy("table_cottage", 1, false) && model->decoBuy("table_cottage", 2, true));
    // The balances in memory still lack the two pending rewards, so these are added by hand. A
    // purchase that stored the bare balances would drop them from the save.
    const std::pair<std::int64_t, std::int64_t> total(model->cash + 1200, model->renqi + 5);
    EXPECT_EQ(stored(), total);

    game.run(format("wait 3\ntap 568 320\nwait 1\nexpect cash %ld\nexpect renqi %ld", total.first, total.second));
    EXPECT_EQ(stored(), total);
}

TEST_F(RewardPanels, ATaskPaysInSauceAndIsReplaced) {
    // The one running task needs a count of 1 and already has it, so opening the panel is enough
    // to collect its 7 sauces.
    enter(
        "given ext 12 EXT_KEY_LOCKED 0\ngiven ext 21 nextRefreshTime 20990101\n"
        "given ext 19 MINI_TASK_GENERATED_COUNT 6\ngiven ext 19 RUNNING_MINI_TASK_NUM 1\ngiven ext 19 MT_RQN_0 1\n"
        "given ext 19 MT_RWT_0 1\ngiven ext 19 MT_RWN_0 7\ngiven ext 19 MT__SAUCE_ID0 300005\n"
        "given ext 20 recruit_customers_COUNT 1");
    const std::string sauce = model->getSauceResIdByMachineDetailId(300005);
    hud->onMissionButtonClick();
    game.run("wait 0.3\nexpect texts +7\nexpect frames " + sauce + "\nwait 3\nexpect cash 0\nexpect missing empty");

    // Stops the test here if the warehouse is empty, since the next lines read its first stack.
    ASSERT_EQ(model->wareHouse.stacks.size(), 1);
    EXPECT_EQ(model->wareHouse.stacks[0].foodResID, sauce);
    EXPECT_EQ(model->wareHouse.stacks[0].count, 7);
    EXPECT_EQ(playtest::shown<UITaskLi>().size(), 4);
}

TEST_F(RewardPanels, NothingIsForSaleUntilTheStoreHasAnswered) {
    enter();
    SilentStore::forgetPrices();
    model->payCash(1);
    // Without prices the offer says so, and a tap where its buy button was in the earlier test
    // buys nothing.
    game.run("wait 0.4\nexpect texts IAP无法获取\ntap 445 170\nwait 1\nexpect cash 0");
    closeAll();

    open<UINewIAPPanel>()->showIapItemById(std::string(iap::kNpc3));
    // With prices this product opens tab 2. Without them the shop stays on its first tab and shows
    // no cards.
    EXPECT_EQ(playtest::shown<IAPTabView>().back()->getSelectedIndex(), 0);
    game.run("expect texts IAP无法获取\nexpect nodes not UIIAPLi");

    // A price that arrives while the shop is open must bring up that one product, so the chef
    // appears and the accountant does not.
    BVIAPModel::getInstance()->onIAPProductInfo(std::string(iap::kNpc2), "6");
    game.run("tap-text iap_title_2\nexpect texts bnpc_chef\nexpect texts not bnpc_accountant");
}

TEST_F(RewardPanels, GiftedDecorationIsOwnedAtOnce) {
    enter(R"(given gift-code DECO [{"type":"dec","resId":"table_cottage","mutantId":1}])");
    game.run(
        "tap-frame giftButton\nwait 0.5\ntap-frame input.png\ntype DECO\ntap-text 认领\nawait 1 nodes UIGiftPanel");
    // Checked while the gift panel is still up: the decoration belongs to the player before the
    // tap that closes the panel.
    EXPECT_TRUE(model->isDecoBought("table_cottage", 1));
    game.run("tap 568 320\nexpect nodes not UIGiftPanel\nexpect missing empty");
}

TEST_F(RewardPanels, DailyClaimEnablesOnlyTodayAndStaffDetailsShow) {
    enter();
    BVDailyRewardVO week{.amounts = {1, 2, 3, 4, 5, 6, 7, 8}};
    // The panel has seven buttons though the list holds eight amounts. Day 6 enables the last
    // button, and day 7 enables none, since the buttons run from 0 to 6.
    for (const int today : {2, 6, 7}) {
        week.todayIndex = today;
        // The HUD's own buttons are counted first, because the panel's follow them in the list:
        // day 0 stands at index hudButtons.
        const std::size_t hudButtons = playtest::shown<BVButton>().size();
        emit(PROMOTE_DAILY_CLAIM, &week);
        const auto buttons = playtest::shown<BVButton>();
        ASSERT_EQ(buttons.size(), hudButtons + 7);
        for (int day = 0; day < 7; ++day) {
            EXPECT_EQ(buttons[hudButtons + day]->getState() == BTN_STATE_NORMAL, day == today);
        }
        closeAll();
    }

    // The last day of a shorter cycle has the wide button on its own frame, and only today's is enabled.
    for (const auto& [days, today] : {std::pair(1, 0), std::pair(3, 2), std::pair(3, 1)}) {
        // The round brackets matter: they make a list of that many amounts of 100, where braces
        // would make a list of the two numbers.
        BVDailyRewardVO cycle{.amounts = std::vector(days, 100), .todayIndex = today};
        const std::size_t hudButtons = playtest::shown<BVButton>().size();
        emit(PROMOTE_DAILY_CLAIM, &cycle);
        const auto buttons = playtest::shown<BVButton>();
        ASSERT_EQ(buttons.size(), hudButtons + days);
        for (int day = 0; day < days; ++day) {
            const BVButton* button = buttons[hudButtons + day];
            const Rect area = button->getHitArea();
            EXPECT_EQ(area.size(), day == days - 1 ? Size(330, 50) : Size(150, 50)) << days << " days, day " << day;
            // Both shapes start at (10, 5) on the button: 175 - 330/2 and 85 - 150/2 are 10, and
            // 30 - 50/2 is 5.
            EXPECT_EQ(area.centre(), day == days - 1 ? Vec2(175, 30) : Vec2(85, 30)) << days << " days, day " << day;
            EXPECT_EQ(button->getState() == BTN_STATE_NORMAL, day == today);
        }
        closeAll();
    }

    open<UIBNpcSpecPanel>()->setBNpcName("chef");
    game.run("expect texts bnpc_chef_desc\nexpect missing empty");
}

}  // namespace
