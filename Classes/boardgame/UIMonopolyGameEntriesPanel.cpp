/*
 * Builds a panel with one column for each stake and turns a tap on a column's button into a paid
 * entry to the board game. The stakes come from the game model; each button remembers only its
 * column, and the tap looks the stake up again by that index. The guide steps "c5" and "c6" decide
 * whether the first column's button is pointed out, which can happen only after the columns are
 * built.
 */
#include "boardgame/UIMonopolyGameEntriesPanel.h"

#include "boardgame/BoardRules.h"
#include "core/UTLanguage.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "ui/UIHints.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"
#include "world/UISyncScene.h"

using namespace stage;

namespace {

constexpr float kColumnPitch = 233;
// Indexed by column. If board::kLevels grew without a new picture here, the extra entries would be
// null.
constexpr const char* kStakePictures[board::kLevels] = {"p_cash_01_cn", "p_cash_01", "p_cash_02_cn"};

void labelGoButton(BVButton* button, int tickets) {
    ui::addLabel(button, {.text = std::to_string(tickets),
                          .type = BVLabel::NUMBER_FONT,
                          .box = {0, -15, 120, 40},
                          .align = HAlign::left,
                          .anchor = anchor::kLeft})
        ->setScale(0.7f);
    ui::addSprite(button, {.frame = "mpg_ticket", .at = {-6, -15}, .anchor = anchor::kRight, .scale = 0.6f});
    ui::addLabel(button, {.key = "mpg_geme_enter_btn",
                          .box = {0, -2, 200, 40},
                          .anchor = anchor::kBottom,
                          .color = {237, 110, 69},
                          .bold = true})
        ->setShadow({255, 255, 255, 125}, {2, 0});
}

}  // namespace

bool UIMonopolyGameEntriesPanel::init() {
    UIPanelBase::init(730, 500);
    setTitle("mpg_game_entry_panel_title");
    const std::vector<MPGGER> stakes = BVGameModel::getInstance()->getMpgRequirementList();
    // at() throws if the model lists fewer stakes than board::kLevels, while further stakes are
    // ignored. The list is not sorted here, so its first entry has to be the cheapest.
    BVButton* cheapest = addColumn(0, stakes.at(0));
    for (int column = 1; column < board::kLevels; ++column) addColumn(column, stakes.at(column));
    guideFirstVisit(cheapest, stakes[0].ticket);
    return true;
}

BVButton* UIMonopolyGameEntriesPanel::addColumn(int column, const MPGGER& stake) {
    // Columns 0, 1 and 2 stand at -233, 0 and 233, so the second is in the middle.
    const float x = kColumnPitch * (column - 1);
    addFrame({.frame = "mainframe_1", .box = {x, -80, 223, 400}, .anchor = anchor::kTop});
    addFrame({.frame = "mainframe_2", .box = {x, -85, 215, 220}, .anchor = anchor::kTop});
    addSprite({.frame = "purchase_background", .at = {x, -85}, .anchor = anchor::kTop});
    addFrame({.frame = "mainframe_2", .box = {x, -310, 212, 75}, .anchor = anchor::kTop});
    addSprite({.frame = kStakePictures[column], .at = {x, -192.5}});
    addLabel({.text = tr("mpg_game_cash_take", stake.cash),
              .size = 24,
              .box = {x, -347.5, 200, 75},
              .anchor = anchor::kCentre});
    BVButton* go = addButton({.centre = {x, -435}, .size = {212, 80}}, [this, column] { onTapGoBtn(column); });
    labelGoButton(go, stake.ticket);
    return go;
}

void UIMonopolyGameEntriesPanel::guideFirstVisit(BVButton* goButton, int tickets) {
    BVNewbeGuide* guide = BVNewbeGuide::getInstance();
    // Marking "c5" here lets the hint below appear on this same visit.
    if (guide->isGuided("c4") && !guide->isGuided("c5")) guide->setGuided("c5");
    // "c6" is set only by a paid entry, so a player who closes the panel without playing gets the
    // hint again.
    if (!guide->isGuided("c5") || guide->isGuided("c6")) return;

    UISyncScene::getInstance()->hideGuideSquare();
    UIIconBubbleHelper::castTo(goButton);
    UIHandHelper::castTo(goButton);
    BVGameModel* model = BVGameModel::getInstance();
    // Gives the full price, not the difference: with 1 ticket in hand and a price of 3, it
    // collects 3 more.
    if (model->getMpgTicketCount() < tickets) model->collectMpgTickets(tickets);
}

void UIMonopolyGameEntriesPanel::onTapGoBtn(int column) {
    // A second tap while the panel is going away must not cost tickets again.
    if (isRemoving) return;
    BVGameModel* model = BVGameModel::getInstance();
    const MPGGER stake = model->getMpgRequirementList().at(column);
    // This call both checks and spends. When it fails, the panel stays open behind the alert.
    if (!model->useMpgTickets(stake.ticket)) return UIMain::getInstance()->showAlertBox(tr("mpg_ticket_not_enough"));
    // From here on only the copied stake, the argument and singletons are used, so nothing depends
    // on the closing panel.
    closeMe();
    BVScene::getInstance()->loadMiniGame(0, stake.cash, column);
    BVNewbeGuide::getInstance()->setGuided("c6");
}
