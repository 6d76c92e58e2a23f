// The day trip, from the gate to the report.
#include "boardgame/BVMonopolyGame.h"
#include "boardgame/UIMDicePanel.h"
#include "boardgame/UIMPGPackPanel.h"
#include "boardgame/UIMPGStockPanel.h"
#include "boardgame/UIMonopolyGameEntriesPanel.h"
#include "boardgame/UIMonopolyGameReportPanel.h"
#include "boardgame/UIMonopolyGameSelectPanel.h"
#include "boardgame/UIMpgGoldDicePanel.h"
#include "boardgame/UIMpgGuidingPanel.h"
#include "boardgame/UIMpgSelectionPanel.h"
#include "boardgame/UITicketsSpecPanel.h"
#include "engine/scene/Director.h"
#include "tests/playtest/Screen.h"
#include "tests/tour/Tour.h"

namespace tour {
namespace {

// Serves as the z-order that puts a panel over the board and as the tag by which show finds it
// again.
constexpr int kAboveAll = 1'000'000;
// The bag and the report are both filled from this list, so a kind added here appears in both.
constexpr const char* kWinnings[] = {"mpg_cash",      "mpg_oil",           "cus",  "advence_cus", "sauce",
                                     "line_speed_up", "all_line_speed_up", "stock"};

// The two literals join into one pattern, so the first has to end with its bar.
constexpr const char* kFloatingLines =
    "cash_is_not_enough_label|stock_keep_(up|down)|sell_stock_text|"
    "stock_empty_text|cash_not_enough_air_coin|bought_air_coin_text";

// The panel stays until the next one takes its place.
void show(Tour& tour, const std::string& stop, stage::Node* panel, double seconds = 0.3) {
    stage::Scene* scene = stage::director().runningScene();
    // The old panel goes first. Otherwise the labels of two panels would lie over each other when
    // the stop is inspected.
    scene->removeChildByTag(kAboveAll);
    scene->addChild(panel, kAboveAll, kAboveAll);
    tour.game.wait(seconds);
    tour.look(stop, panel);
}

// Builds the trip's panels directly instead of playing until they come up. The callbacks are empty
// or null, so nothing chosen in a panel can move the game on.
void visitPanels(Tour& tour, BVMonopolyGame* trip) {
    auto* guide = make_auto<UIMpgGuidingPanel>();
    guide->show_to(
        stage::visibleSize().centre(), [] {}, false);
    guide->start_play(tr("mpg_guide_words_0"), {});
    // Completes the words that start_play has just begun, so that the whole text is there to be
    // looked at.
    guide->show_full_text();
    show(tour, "board-guide", guide, 0.7);
    tour.rotate(tour.texts(R"(mpg_guide_words_\d)"));

    show(tour, "board-die", make_auto<UIMDicePanel>(6, [] {}), 1);
    show(tour, "board-gold-die", make_auto<UIMpgGoldDicePanel>([](int) {}));
    // This call and the next put the five-digit number into different arguments, so each of the
    // two figures is seen at its widest once.
    show(tour, "board-find", make_auto<UIMonopolyGameSelectPanel>("mpg_cash", nullptr, false, 0, 99'999));
    show(tour, "board-offer", make_auto<UIMonopolyGameSelectPanel>("advence_cus", nullptr, true, 99'999, 1));
    // The lookahead leaves out the keys that start with mpg_guide, which had their turn in the
    // guide's own box above.
    tour.rotate(tour.texts(R"((?!mpg_guide).*[a-z]_words_\d)"));

    // One panel class serves three messages, which differ in their texts and in whether there is a
    // second button. Title and text are passed as keys and translated here.
    const auto say = [&](const char* stop, bool twoButtons, const char* title, const char* text) {
        show(tour, stop, make_auto<UIMpgSelectionPanel>(twoButtons, tr(title), tr(text)));
    };
    say("board-worn-out", false, "health_empty_title", "health_empty_tip");
    say("board-ad-offer", true, "health_empty_title", "ad_recover_health_content");
    say("board-no-ad", false, "ad_not_enough_title", "ad_not_enough_tip");

    board::Results pack;
    // Three digits for each kind, to fill the places where the counts stand.
    for (const char* kind : kWinnings) pack[kind] = 999;
    show(tour, "board-bag", make_auto<UIMPGPackPanel>(pack, trip));
    show(tour, "board-exchange", make_auto<UIMPGStockPanel>(trip->model(), trip, [] {}));
    show(tour, "board-exchange-buy", make_auto<UIMPGStockBuyPanel>(&trip->model(), trip, [] {}));
    trip->removeChildByTag(kAboveAll);

    // The lines that float up over the board, in the box that they have there.
    trip->showBulletText(tr("stock_keep_up"));
    // Long enough for the line to be on its way, short enough for it to be there still: rotate
    // needs a line on the board into which it can put the others.
    tour.game.wait(0.8);
    tour.look("board-news", trip);
    tour.rotate(tour.texts(kFloatingLines));
    tour.game.wait(3);
}

}  // namespace

// Starts in the restaurant, plays the way through gate and loading screen, and returns there for
// the report, so what follows finds the restaurant again.
void visitBoard(Tour& tour) {
    tour.open("tickets", make_auto<UITicketsSpecPanel>());
    auto* gate = make_auto<UIMonopolyGameEntriesPanel>();
    tour.open("trips", gate);
    // Levels count from 0, so this is the last one.
    gate->onTapGoBtn(board::kLevels - 1);
    tour.game.run("await 3 nodes BVMPGLoading\nwait 0.1");
    tour.look("board-loading");
    // The call to at(0) below relies on this wait: it throws if no game is on the stage.
    tour.game.run("await 6 nodes BVMonopolyGame\nwait 2");
    tour.look("board");
    visitPanels(tour, playtest::shown<BVMonopolyGame>().at(0));

    tour.game.run("tap-frame MPGExitBtn\nawait 2 scene restaurant\nwait 0.5");
    std::unordered_map<std::string, int> results;
    // The report gets made-up results rather than those of the trip: two of each kind, and six
    // digits of cash.
    for (const char* kind : kWinnings) results[kind] = 2;
    results["mpg_cash"] = 999'999;
    tour.open("trip-report", make_auto<UIMonopolyGameReportPanel>(results));
    Texts rows = tour.texts(".*_report_text");
    // The pattern yields the texts as they are stored; this adds the customers' row with its
    // number filled in.
    rows.push_back(tr("cus_report_text", 2));
    tour.rotate(rows);
    tour.closePanels();
}

}  // namespace tour
