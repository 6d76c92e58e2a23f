// Whatever is said to the player: dialogs, bubbles, floating lines and alerts.
#include <iostream>

#include "tests/tour/Tour.h"
#include "ui/UIAlert.h"
#include "ui/UIAlertLabel.h"
#include "ui/UIMain.h"
#include "ui/UIPortraitDialog.h"
#include "world/UIHeadChat.h"

namespace tour {
namespace {

// The two literals form one pattern, joined by the bar at the end of the first.
constexpr const char* kGuidePages =
    R"(G.*|第二条产线祝贺词|(解锁仓库恭喜|生病介绍引导|送顾客去医院介绍|mpg_game_guide)\d|)"
    R"((machine|medical_cart)_desc_.*)";
constexpr const char* kMissions = "任务完成.*|暂时没有任务.*|为顾客助消化.*|协助服务台配餐.*|买入新客源.*";
constexpr const char* kBubbles = R"(talk_.*|chat_.*|.*Dialog\d+|camera_man_.*|medical_cart_words_.*)";
constexpr const char* kFloatingLines = R"(小提示广播\d|人口不足|需要先建造医疗车)";
constexpr float kBubbleSeconds = 5;

// Fills a new dialog, shows it through UIMain, has it inspected and takes it down again, so that
// the next one does not cover it. The fill runs before the dialog is shown. Without texts the
// dialog is looked at just once, with what the fill gave it.
template <class Dialog, class Fill>
void showDialog(Tour& tour, const std::string& stop, Fill fill, const Texts& texts = {}) {
    auto* dialog = make_auto<Dialog>();
    fill(*dialog);
    UIMain::getInstance()->showDialog(dialog);
    tour.game.wait(0.5);
    tour.look(stop, dialog);
    if (!texts.empty()) tour.rotate(texts);
    dialog->removeFromParent();
}

void visitDialogs(Tour& tour) {
    const Texts pages = tour.texts(kGuidePages);
    // Generic, because it fills two dialog classes. The pattern must match at least two texts, or
    // pages[1] reads past the end.
    const auto guide = [&](auto& dialog) { dialog.showGuide({{pages[0]}, {pages[1]}}, nullptr); };
    showDialog<UIPortraitDialog>(tour, "guide", guide, pages);
    showDialog<UIProtraitDialogLong>(tour, "guide-long", guide, pages);

    const Texts missions = tour.texts(kMissions);
    // Needs at least one matching text, as back() on an empty list is undefined.
    showDialog<UIPortraitDialog>(
        tour, "mission", [&](auto& dialog) { dialog.showMissionMan(missions.back(), false); }, missions);
    showDialog<UIPortraitDialog>(tour, "tv-man", [](auto& dialog) { dialog.showTVMan(); });
}

void visitBubbles(Tour& tour) {
    auto* bubble = make_auto<UIHeadChat>();
    bubble->setPosition(stage::visibleSize().centre() / 2);
    UIMain::getInstance()->addChild(bubble);
    const Texts remarks = tour.texts(kBubbles);
    bubble->setText(remarks.front(), kBubbleSeconds, true);
    tour.game.wait(0.5);
    tour.look("bubble", bubble);
    for (const std::string& text : remarks) {
        // Each remark goes through setText and is looked at by itself, instead of being rotated
        // into the label, so the bubble handles each text as it does in play.
        bubble->setText(text, 0, true);
        tour.look("bubble", bubble);
    }
    bubble->removeFromParent();

    const Texts lines = tour.texts(kFloatingLines);
    auto* floating = make_auto<UIAlertLabel>();
    // The line is given its text before it joins the stage, and then stays for the half second
    // before the look and for the rotation.
    floating->showAlert(lines.front());
    UIMain::getInstance()->addChild(floating);
    tour.game.wait(0.5);
    tour.look("floating-line", floating);
    tour.rotate(lines);
    floating->removeFromParent();
}

// A text that has had no box of its own so far is taken for a message.
void visitAlerts(Tour& tour) {
    // The keys that no stop has shown so far are tried here, so the list shrinks when an earlier
    // visit learns to show more. With the verbose option they are printed, which tells which texts
    // still lack a stop with their real box.
    Texts messages{tr("exitgame_confirm")};
    for (const std::string& key : tour.unseenKeys()) {
        // The system's own message box shows this one.
        if (key == "save_unreadable") continue;
        if (tour.game.options().verbose) std::cout << "only tried as an alert: " << key << '\n';
        messages.push_back(tour.textOf(key));
    }
    tour.open<UIAlert>("alert", [&](auto& alert) { alert.showAlert(messages.front()); });
    tour.rotate(messages);
    // The same messages go through once more, because the question has its own layout with its own
    // room for text.
    tour.open<UIAlert>("question", [&](auto& alert) { alert.showConfirm(messages.front(), [](bool) {}); });
    tour.rotate(messages);
    tour.open<UIAlert>("choice", [&](auto& alert) {
        alert.showSelection(tr("设备绑定重复提示"), tr("确定按钮"), tr("取消按钮"), [](ConfirmPanelClickEvent) {});
    });
}

}  // namespace

// The alerts must come last: they take up the keys that dialogs and bubbles have left unseen. Run
// earlier, they would try those texts in the wrong box.
void visitMessages(Tour& tour) {
    visitDialogs(tour);
    visitBubbles(tour);
    visitAlerts(tour);
}

}  // namespace tour
