/*
 * Pays the results of a game one row at a time while the list moves up. Cash and oil are first
 * promised to the model, then the units are sorted, given a row each, and paid by timed actions on
 * the rows. The released flag of each unit is shared by this animated path and by settleUp, so
 * whichever reaches a unit first pays it and the other passes it over. Closing is refused while a
 * unit is still unpaid.
 */
#include "boardgame/UIMonopolyGameReportPanel.h"

#include <algorithm>

#include "BVResUtil.h"
#include "boardgame/BoardViews.h"
#include "core/BVTimer.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/HudEvents.h"
#include "engine/actions/Actions.h"
#include "model/BVGameModel.h"
#include "panels/shop/FlyingCash.h"
#include "panels/shop/UIProfileLi.h"

using namespace stage;

namespace {

constexpr int kVisibleRows = 5;
constexpr float kFirstRowY = -105;
constexpr float kRowPitch = 60;
// Must stay longer than the wait and the slide together, 0.5 + 0.5 seconds, so that the list is at
// rest when the next row pays.
constexpr float kSecondsPerRow = 1.1f;
constexpr float kSlideSeconds = 0.5f;

// Names the same two kinds that credit pays with payPromisedCash and payPromisedRenqi; the two
// functions have to stay in step.
void promise(const std::string& kind, int amount) {
    if (kind == "mpg_cash") BVGameModel::getInstance()->promiseCash(amount);
    if (kind == "mpg_oil") BVGameModel::getInstance()->promiseRenqi(amount);
}

// A kind that is not named here, such as unsold shares, is worth nothing.
void credit(const std::string& kind, int amount) {
    BVGameModel* model = BVGameModel::getInstance();
    if (kind == "mpg_cash") {
        model->payPromisedCash(amount);
    } else if (kind == "mpg_oil") {
        model->payPromisedRenqi(amount);
    } else if (kind == "cus" || kind == "advence_cus") {
        model->addCustomer(amount, kind == "advence_cus");
    } else if (kind == "sauce") {
        model->addRandomSauceToWareHouse(amount);
    } else if (kind == "line_speed_up" || kind == "all_line_speed_up") {
        model->addLineSpeedUpPack(amount, kind == "all_line_speed_up");
    }
}

}  // namespace

bool UIMonopolyGameReportPanel::init(const std::unordered_map<std::string, int>& results) {
    UIPanelBase::init(735, 395);
    setTitle("mpg_report_title");
    for (const auto& [kind, amount] : results) {
        promise(kind, amount);
        units_.push_back({kind, amount});
    }
    // The VIPs come first, so that they get the restaurant's last free places.
    std::ranges::sort(units_, {},
                      [](const ReportUnit& unit) { return std::pair(unit.kind != "advence_cus", unit.kind); });
    // Rows are added only after sorting, because rows_ and units_ are matched by index from here
    // on.
    for (int i = 0; i < std::ssize(units_); ++i) addRow(i);
    BVTimer::after(1, "MPG_RELEASE_REWARDS", whileAlive(this, &UIMonopolyGameReportPanel::releaseRewards));
    listeners_.on(N_UI_SETTLE_UP, this, &UIMonopolyGameReportPanel::settleUp);
    return true;
}

void UIMonopolyGameReportPanel::addRow(int index) {
    const ReportUnit& unit = units_[index];
    auto* row = make_auto<UIProfileLi>();
    row->setContent(unit.kind + "_report_icon", tr(unit.kind + "_report_text", unit.amount), 1);
    row->setPosition({0, kFirstRowY - kRowPitch * index});
    // Rows from index 5 on wait hidden below the list until moveUpRowsAfter shows them.
    row->setVisible(index < kVisibleRows);
    board::fadeTogether(row);
    addChild(row);
    rows_.push_back(row);
}

void UIMonopolyGameReportPanel::releaseRewards() {
    for (int i = 0; i < std::ssize(rows_); ++i) {
        // All sequences start together and differ only in their first delay. Row 2 pays at 2.2
        // seconds, and from 2.7 to 3.2 seconds it slides out while the rows below it move up.
        rows_[i]->run(act::sequence(
            {act::delay(i * kSecondsPerRow), act::call([this, i] { releaseRewardByUnit(units_[i]); }),
             act::delay(kSlideSeconds), act::call([this, i] { moveUpRowsAfter(i); }),
             act::parallel({act::moveTo(kSlideSeconds, {-200, kFirstRowY}), act::fadeOut(kSlideSeconds)})}));
    }
}

void UIMonopolyGameReportPanel::moveUpRowsAfter(int index) {
    for (int i = index + 1; i < std::ssize(rows_); ++i) {
        // This row has just come into the visible range: when row 0 leaves, row 5 appears. It
        // starts at opacity 0 so that it fades in instead of popping up.
        if (i == index + kVisibleRows) {
            rows_[i]->setVisible(true);
            rows_[i]->setOpacity(0);
        }
        // Hidden rows move too, so that each is at the right height when its turn comes.
        rows_[i]->run(act::parallel({act::moveBy(kSlideSeconds, {0, kRowPitch}), act::fadeIn(kSlideSeconds)}));
    }
}

void UIMonopolyGameReportPanel::releaseRewardByUnit(ReportUnit& unit) {
    // The flag is set before paying, so a second call for the same unit does nothing.
    if (std::exchange(unit.released, true)) return;
    const Vec2 from = position() - Vec2{300, 100};
    if (unit.kind == "mpg_cash") {
        flyCash("CLAIM_REWARD_DELAY_CASH_MPG", from, unit.amount, false);
    } else if (unit.kind == "mpg_oil") {
        flyRenqi("CLAIM_REWARD_DELAY_OIL_MPG", from, unit.amount);
    } else {
        // Returns early, so these kinds are credited without the coin sound.
        return credit(unit.kind, unit.amount);
    }
    BVResUtil::playSfx("coin.mp3");
}

void UIMonopolyGameReportPanel::closeMe() {
    // With no results at all the condition holds, and the panel can be closed at once.
    if (std::ranges::all_of(units_, &ReportUnit::released)) UIPanelBase::closeMe();
}

void UIMonopolyGameReportPanel::settleUp() {
    // May run more than once, on the event and again on removal; later runs find every flag set.
    // It credits directly, without the flying pictures.
    for (ReportUnit& unit : units_) {
        if (!std::exchange(unit.released, true)) credit(unit.kind, unit.amount);
    }
}
