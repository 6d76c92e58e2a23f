/*
 * Builds a two-pane panel and redraws it from nodes that the subclass supplies. Each init calls
 * layOut, which makes both panes but attaches just the detail one; init then hangs and sizes the
 * list, since entry positions are measured from its height. A tap travels from a tap area's tag
 * through onClickSummary to selectSummary, which stores the index and rebuilds both panes.
 */
#include "ui/UISplitPanel.h"

#include <algorithm>

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

using namespace stage;

namespace {

constexpr int kMargin = 15;
constexpr int kTitleBand = 82;
constexpr int kFoot = 23;

}  // namespace

Rect UISplitPanelBase::layOut(int width, int height, int summaryWidth) {
    UIPanelBase::init(width + 10, height);
    summaryWidth_ = summaryWidth;
    // With a width of 800 and a summary width of 250 the list runs from x = -385 to -135. The
    // detail pane then starts at -120 and is 505 wide, so it ends at 385, one margin short of 400.
    const Rect list{kMargin - width / 2, -kTitleBand, summaryWidth, height - kTitleBand - kFoot};
    summary_ = make<Node>();
    summary_->setZOrder(1);
    detail_ = ui::hang(this, make<Node>(), {list.maxX() + kMargin, list.y});
    detail_->setSize({width - summaryWidth - 3 * kMargin, list.height});
    detail_->setZOrder(2);
    return list;
}

void UISplitPanelBase::jumpToIndex(int index) {
    selectedIndex_ = index;
    refreshSummaryPanel();
    refreshDetailPanel();
}

Vec2 UISplitPanelBase::entryCorner(int index) {
    // Entries count down from the top: in a list 400 high with entries of 80, entry 2 has its
    // corner at y = 240.
    return {0, summary_->size().height - getSummaryContentSize().height * index};
}

void UISplitPanelBase::fillSummary(int highlighted) {
    summary_->removeAllChildren();
    const int count = getTotalSummaryCount();
    for (int i = 0; i < count; ++i) {
        ui::hang(summary_, i == highlighted ? getSelectedSummaryContentByIndex(i) : getSummaryContentByIndex(i),
                 entryCorner(i));
    }
    // The clearing above took the old tap areas too, so a new set is made for the current count.
    setUpButtons();
}

void UISplitPanelBase::setUpButtons() {
    const int count = getTotalSummaryCount();
    const Size entry = getSummaryContentSize();
    for (int i = 0; i < count; ++i) {
        Button* area = ui::addTapArea(summary_, {entryCorner(i), entry}, {});
        area->setTag(kFirstEntryTag + i);
        area->setOnClick([this, area] { onClickSummary(area); });
    }
}

void UISplitPanelBase::onClickSummary(Node* sender) {
    if (dynamic_cast<Button*>(sender)) selectSummary(sender->tag() - kFirstEntryTag);
}

void UISplitPanelBase::refreshDetailPanel() {
    detail_->removeAllChildren();
    // A null from the subclass leaves the pane empty, as the old content is already gone.
    if (Node* content = getDetailContentByIndex(selectedIndex_))
        ui::hang(detail_, content, {0, detail_->size().height});
}

bool UISplitPanel::init(int width, int height, int summaryWidth) {
    const Rect list = layOut(width, height, summaryWidth);
    ui::hang(this, summary_, list.origin() + Vec2{getSummaryContentOffsetX(), getSummaryContentOffsetY()});
    summary_->setSize(list.size());
    fillSummary(kNoEntry);
    refreshDetailPanel();
    return true;
}

float UISplitPanel::summaryContentHeight() {
    // Seven entries wanting 100 in a list 560 high get 80 each; the max keeps an empty list from
    // dividing by zero.
    return std::min(getSummaryContentHeight(), summary_->size().height / std::max(getTotalSummaryCount(), 1));
}

void UISplitPanel::reverseTabContentLocalZOrder() {
    if (!summary_) return;
    // The depths are swapped, not assigned, so a second call restores the first order.
    const int summaryZOrder = summary_->zOrder();
    summary_->setZOrder(detail_->zOrder());
    detail_->setZOrder(summaryZOrder);
}

bool UITableSplitPanel::init(int width, int height, int summaryWidth) {
    const Rect list = layOut(width, height, summaryWidth);
    scrollView_ = ui::hang(this, make<ScrollView>(ScrollView::Direction::vertical, list.size()), list.origin());
    scrollView_->setBounces(true);
    ui::hang(scrollView_, summary_, {});
    fitList();
    // fitList must come first: entryCorner counts down from the height it sets.
    fillSummary(kNoEntry);
    refreshDetailPanel();
    return true;
}

void UITableSplitPanel::fitList() {
    summary_->setSize({summaryWidth_, getSummaryContentHeight() * getTotalSummaryCount()});
    scrollView_->setInnerSize(summary_->size());
    summary_->setY(scrollView_->innerSize().height);
}

void UITableSplitPanel::refreshSummaryPanel() {
    // Resizing jumps to the top, so a list that the player has scrolled keeps its height.
    if (scrollView_->percentY() < 1) fitList();
    fillSummary(selectedIndex_);
}

void UITableSplitPanel::selectSummary(int index) {
    selectedIndex_ = index;
    // jumpToIndex has no such reload and redraws from the data as it stands.
    reloadSummaryInfo();
    refreshSummaryPanel();
    refreshDetailPanel();
}
