/*
 * Sorts the model's customers without VIP status by kind and then by detailed id, and draws that
 * grouping as summary rows and level rows. The groups hold bare customer pointers gathered at the
 * last reload, so what is drawn is a snapshot. A sale therefore asks the model for the customers
 * again and tests each one, and selects the current summary anew if at least one was sold.
 */
#include "panels/restaurant/UIPopulationStatusPanel.h"

#include <algorithm>

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/CustomerViews.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr float kFigureStep = 60;
constexpr float kLevelRowStep = 90;
constexpr Color kUnlockedButAbsent{98, 98, 98};

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

// A customer who has not spawned counts as busy whatever the mood.
bool isBusy(const BVCustomerVO* customer) {
    return !customer->spawned || customer->mood == CustomerMood::Shopping ||
           customer->mood == CustomerMood::SeekingSeat;
}

bool isHealthy(const BVCustomerVO* customer) {
    return customer->mood != CustomerMood::Sick && customer->mood != CustomerMood::GoingToHospital;
}

bool isGoingHungry(const BVCustomerVO* customer) {
    return customer->spawned && customer->mood == CustomerMood::Angry;
}

void addCount(Node* parent, int count, Vec2 corner) {
    ui::addLabel(parent,
                 {.text = stage::format("%d", count), .type = BVLabel::NUMBER_FONT, .box = {corner, Size{50, 15}}});
}

void addFigureLine(Node* parent, const std::string& text, float y) {
    ui::addLabel(parent,
                 {.text = text, .size = 24, .box = {100, y, 180, 30}, .align = HAlign::left, .anchor = anchor::kLeft});
}

}  // namespace

bool UIPopulationStatusPanel::init() {
    // Fills groups_ ahead of the base init, so that the overrides that read it, such as
    // getTotalSummaryCount, have data if they are called from there.
    reloadSummaryInfo();
    UITableSplitPanel::init(868, 600, 330);
    setTitle("人口统计面板标题");
    return true;
}

void UIPopulationStatusPanel::reloadSummaryInfo() {
    // The outer map runs from the highest kind down, the inner one from the lowest detailed id up.
    // Entries come into being only when a customer is added, so no group or counter is empty;
    // addCustomerSummaryTo and addLevelRow rely on this when they take begin() and front().
    std::map<int, Group, std::greater<>> byKind;
    for (BVCustomerVO* customer : model().getAllCustomerInfo()) {
        if (customer->vipType != vip::kNone) continue;
        byKind[kindOf(customer->detailedId)][customer->detailedId].customers.push_back(customer);
    }
    groups_.clear();
    // The kind itself is not stored, since kindOf recovers it from the first detailed id in the
    // group.
    for (auto& [kind, group] : byKind) groups_.push_back(std::move(group));
}

Node* UIPopulationStatusPanel::makeSummary(int index, Color frameTint) {
    const Size size = getSummaryContentSize();
    auto* row = make<Node>();
    ui::addFrame(row, {.box = {0, 0, size.width, size.height - 10}})->setColor(frameTint);
    addCustomerSummaryTo(row, index);
    return row;
}

void UIPopulationStatusPanel::addCustomerSummaryTo(Node* row, int index) {
    const Group& group = groups_[index];
    // Walks through all levels, not just those present: a level with customers shows their count,
    // an unlocked one without customers is grey, and a locked one is a black silhouette. A level
    // missing from the table leaves its place open, because x depends on the level alone: level 3
    // stands at 60 * 2 = 120 either way.
    for (int level = 1; level <= kTopLevel; ++level) {
        const BVDetailedCustomerVO* kind = model().tables.customerKind(kindOf(group.begin()->first), level);
        if (!kind) continue;
        const float x = kFigureStep * (level - 1);
        Sprite* figure = ui::addSprite(
            row,
            {.frame = BVResUtil::getBodyInitFrameName(kind->resId), .at = {x + 35, -90}, .anchor = anchor::kBottom});
        if (const auto present = group.find(kind->id); present != group.end()) {
            addCount(row, present->second.count(), {x + 28, -85});
        } else {
            figure->setColor(model().hasCustomerUnlocked(kind->id) ? kUnlockedButAbsent : color::kBlack);
        }
    }
}

Node* UIPopulationStatusPanel::getDetailContentByIndex(int index) {
    auto* detail = make<Node>();
    ui::addFrame(detail, {.box = {{}, getDetailContentSize()}});
    // With no groups at all even index 0 is out of range, and the empty frame is the whole detail.
    if (index >= getTotalSummaryCount()) return detail;
    float y = 0;
    for (const auto& [detailedId, counter] : groups_[index]) {
        addLevelRow(ui::addGroup(detail, {0, y}), counter);
        // Up is positive, so the rows go down at 0, -90, -180 and so on.
        y -= kLevelRowStep;
    }
    return detail;
}

void UIPopulationStatusPanel::addLevelRow(Node* row, const CustomerVOCounter& counter) {
    const std::vector<BVCustomerVO*>& customers = counter.customers;
    const BVDetailedCustomerVO& kind = *customers.front()->detailed;
    // Held in 64 bits so that the cost and income products below are not computed in int.
    const std::int64_t count = counter.count();
    ui::addFrame(
        row,
        {.frame = "mainframe_2", .box = {12, -52, getDetailContentSize().width - 24, 80}, .anchor = anchor::kLeft});
    ui::addSprite(row, {.frame = BVResUtil::getBodyInitFrameName(kind.resId), .at = {50, -52}, .scale = 0.85f});
    addCount(row, counter.count(), {46, -70});

    // Each customer is credited with the same sum for the lower levels, plus exp times visitEarn
    // for the present one. With two customers, a lower sum of 100, exp 3 and 5 and a visitEarn of
    // 10, the income is 200 + 30 + 50 = 280.
    std::int64_t income = count * incomeOfLowerLevels(kind.id);
    for (const BVCustomerVO* customer : customers) income += std::int64_t{customer->exp} * customer->visitEarn;
    // The price is looked up by kind, so every level of a kind costs the same per head. A kind
    // without a recruit entry shows a cost of 0.
    const BVDetailedCustomerResVO* recruit = model().tables.recruitKind(kindOf(kind.id));
    addFigureLine(row, tr("顾客成本提示", recruit ? count * recruit->buyPrice : 0), -33);
    addFigureLine(row, tr("顾客收益提示", income), -68);

    // Sick customers only lower the price, while a single busy one disables the button for the
    // whole level. Of five customers with two sick and none busy, the button offers the price of
    // three.
    const int forSale = static_cast<int>(std::ranges::count_if(customers, isHealthy));
    BVButton* resell =
        ui::addButton(row, {.type = BTN_RED_CASH, .centre = {380, -52}, .size = {200, 75}, .caption = "转卖按钮"},
                      [this, id = kind.id] { onClickResell(id); });
    resell->setValWithFlag(forSale * model().buffedCustomerSellPrice(kind.sellPrice));
    resell->setEnabled(forSale > 0 && std::ranges::none_of(customers, isBusy));

    if (std::ranges::all_of(customers, isGoingHungry)) {
        ui::addSprite(row, {.frame = "unsatisfied", .at = {30, -10}, .anchor = anchor::kLeft});
    }
}

void UIPopulationStatusPanel::onClickResell(int detailedId) {
    // The player may close the panel before answering, so whileAlive ties the callback to the
    // panel's life. The id is captured rather than the counter, which the next reload replaces.
    UIMain::getInstance()->showConfirm(tr("确认要卖出顾客?"), whileAlive(this, [this, detailedId](bool confirmed) {
                                           if (confirmed) sellAll(detailedId);
                                       }));
}

void UIPopulationStatusPanel::sellAll(int detailedId) {
    bool soldAny = false;
    for (BVCustomerVO* customer : model().getCustomersByDetailedId(detailedId)) {
        // Moods can change while the confirmation is open, so each customer is tested again, and
        // those who no longer qualify are skipped without stopping the sale.
        if (customer->vipType != vip::kNone || !isHealthy(customer) || isBusy(customer)) continue;
        // The compound assignment does not short-circuit, so the sale is still attempted for the
        // rest after the first success.
        soldAny |= model().customerSellInPopulation(customer);
    }
    if (soldAny) selectSummary(selectedIndex_);
}
