// The panels of buying, rewards, tasks, settings and the account.
#include "features/BVTaskModel.h"
#include "host/AdCard.h"
#include "model/BVDailyRewardVO.h"
#include "model/BVGameModel.h"
#include "model/DataRow.h"
#include "model/Login.h"
#include "panels/shop/UIBNpcSpecPanel.h"
#include "panels/shop/UIClaimGiftCodePanel.h"
#include "panels/shop/UIDailyClaimPanel.h"
#include "panels/shop/UIGiftPanel.h"
#include "panels/shop/UIIdVerifyPanel.h"
#include "panels/shop/UIIdVerifyPanelNoInput.h"
#include "panels/shop/UIInsufficientPromoptionPanel.h"
#include "panels/shop/UILoginPanel.h"
#include "panels/shop/UIMenuPanel.h"
#include "panels/shop/UIModifyPassPanel.h"
#include "panels/shop/UINewIAPPanel.h"
#include "panels/shop/UIOfflineReport.h"
#include "panels/shop/UIOilSpecPanel.h"
#include "panels/shop/UITaskDetailPanel.h"
#include "panels/shop/UITaskLi.h"
#include "panels/shop/UITestPanel.h"
#include "panels/shop/UIWatchAdConfirmPanel.h"
#include "tests/playtest/Screen.h"
#include "tests/tour/Tour.h"
#include "ui/UIMain.h"

namespace tour {
namespace {

// Each rotate below works on the root that the open or reach just before it recorded, so these
// pairs must stay together and in this order.
void visitShop(Tour& tour) {
    BVGameModel::getInstance()->activeNpc("chef");
    tour.open("shop", make_auto<UINewIAPPanel>());
    for (const std::string tab : {"1", "2", "3"}) tour.reach("shop-" + tab, "tap-text iap_title_" + tab);
    // The root is now the panel as left on its third tab, so the label to rotate has to be visible
    // there.
    tour.rotate(tour.texts("试用按钮|purchase_aleady_btn"));

    tour.open("short-of-cash", make_auto<UIInsufficientPromoptionPanel>("cash", 99'999'999));
    tour.open("short-of-essence", make_auto<UIInsufficientPromoptionPanel>("oil", 99'999));
    tour.open("essence", make_auto<UIOilSpecPanel>());
    // A pattern must cover the whole key, so this takes oil_desc1 but not oil_desc10.
    tour.rotate(tour.texts(R"(oil_desc\d)"));
    tour.open<UIBNpcSpecPanel>("staff", [](auto& panel) { panel.setBNpcName("lobbymanager"); });
    // The character class has no underscore, which keeps keys ending in _desc out. Names and
    // descriptions thus rotate separately, each set in the label that already shows one of its
    // members.
    tour.rotate(tour.texts("bnpc_[a-z]+"));
    tour.rotate(tour.texts("bnpc_.*_desc"));

    // Fetched before the panel opens because its label must start with one of these texts for
    // rotate to find it. The list has a front, since texts throws when no key matches.
    const Texts offers = tour.texts("看广告.*(描述|提示)");
    tour.open<UIWatchAdConfirmPanel>("ad-offer", [&](auto& panel) {
        panel.setIcon("icon_oil");
        panel.setLabel(offers.front());
    });
    tour.rotate(offers);

    host::AdCard::show([](bool) {});
    tour.game.wait(0.5);
    // The card is handed over explicitly; without it, look would inspect the top panel of the
    // stack.
    tour.look("ad-card", playtest::shown<host::AdCard>().at(0));
    tour.game.back();
}

void visitRewards(Tour& tour) {
    // The panel receives the address of this record, so it is static and stays valid however long
    // the panel lives.
    static const BVDailyRewardVO week{{5, 10, 15, 20, 30, 50, 100}, {true, true, false, false, false, false, false}, 2};
    tour.open("daily-rewards", make_auto<UIDailyClaimPanel>(&week));
    tour.open("gift-code", make_auto<UIClaimGiftCodePanel>());

    // Set before the report is made, as the report takes no arguments. The total agrees with its
    // parts: 9'999'999 + 9'999'999 = 19'999'998.
    BVGameModel::getInstance()->offline = {.offlineIncome = 19'999'998,
                                           .offlineHospitalIncome = 9'999'999,
                                           .offlineBaseIncome = 9'999'999,
                                           .offlineCured = 200,
                                           .offlineRecruits = 200,
                                           .offlineSaucesUsed = 9999,
                                           .offlineSaucesMade = 9999,
                                           .offlineMachinesDone = 45};
    tour.closePanels();
    auto* report = make_auto<UIOfflineReport>();
    // Shown without open, which would look after its short wait only. This path goes straight to
    // UIMain, so the restaurant must already be entered.
    UIMain::getInstance()->showPanelOnStack(report);
    // The script merely waits; reach adds its own 0.35 seconds, so the look comes 1.65 seconds
    // after the report is shown.
    tour.reach("offline-report", "wait 1.3");
    tour.closePanels();

    // This panel shows itself through present, so it is waited for, passed to look and removed by
    // hand.
    auto* gift = make_auto<UIGiftPanel>(UIGiftPanel::GiftType::Cash, 1'000'000, UIGiftPanel::kLocalReward);
    gift->present();
    tour.game.wait(1.5);
    tour.look("gift", gift);
    gift->removeFromParent();
}

void visitTasks(Tour& tour) {
    BVTaskModel::getInstance()->startArragementTasks();
    tour.open("tasks", make_auto<UITaskDetailPanel>());
    UITaskLi* row = playtest::shown<UITaskLi>().at(0);
    for (const DataRow& task : DataRow::readAll("task.plist", DataRow::Reading::Strict)) {
        // One row serves for all descriptions. The stop name stays the same, so each look inspects
        // again but adds no second picture.
        row->setContent(tour.textOf(task.text("taskDescKey")));
        tour.look("tasks");
    }

    BVTaskModel& model = *BVTaskModel::getInstance();
    // The list is fetched again on every turn, because a confirmed task should leave it. It is a
    // copy, so the key stays valid while the model changes.
    for (std::vector<TaskVO> running; !(running = model.getMiniTaskRunningList()).empty();) {
        model.setTaskCountByKey(running.front().key, running.front().required);
        model.refreshTaskStatusManully();
        // Without this exit, a task that cannot be confirmed would stay in the list and the loop
        // would not end.
        if (!model.confirmFinishMiniTask(running.front().key)) break;
    }
    tour.open("tasks-done", make_auto<UITaskDetailPanel>());
}

void visitAccount(Tour& tour) {
    tour.open("settings", make_auto<UIMenuPanel>());
    tour.rotate(tour.texts("存档迁移按钮|登陆"));
    // Both texts belong to one label. The first is put together here as the label is expected to
    // show it, or else rotate records a fault.
    tour.rotate({tr("account") + ": " + login::accountForDisplay(), tr("离线模式")});
    tour.reach("regions", "tap-text 存档迁移按钮\nwait 1");
    tour.open("login", make_auto<UILoginPanel>());
    tour.open("new-password", make_auto<UIModifyPassPanel>());
    tour.open("real-name", make_auto<UIIdVerifyPanel>([](const std::string&, const std::string&) {}, false));
    tour.open("real-name-notice", make_auto<UIIdVerifyPanelNoInput>([] {}, false));
    tour.open("developer", make_auto<UITestPanel>());
}

}  // namespace

void visitShopAndAccount(Tour& tour) {
    visitShop(tour);
    visitRewards(tour);
    visitTasks(tour);
    visitAccount(tour);
}

}  // namespace tour
