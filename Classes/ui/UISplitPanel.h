// Panels with a list on the left and the selected entry's details on the right. A subclass supplies a new node each
// time it is asked for one, sized by the two size getters; each is placed by its top-left corner.
#pragma once

#include "ui/UIPanelBase.h"

namespace stage {
class ScrollView;
}

// What the two kinds share.
class UISplitPanelBase : public UIPanelBase {
public:
    // The first layout shows every entry in its normal form; from here on the selected one stands out.
    void jumpToIndex(int index);
    int getSelectedIndex() const { return selectedIndex_; }

    virtual void refreshSummaryPanel() { fillSummary(selectedIndex_); }
    void refreshDetailPanel();

    stage::Size getSummaryContentSize() { return {summaryWidth_, summaryContentHeight()}; }
    stage::Size getDetailContentSize() const { return detail_->size(); }

protected:
    virtual int getTotalSummaryCount() = 0;
    virtual stage::Node* getSummaryContentByIndex(int index) = 0;
    virtual stage::Node* getSelectedSummaryContentByIndex(int index) = 0;
    virtual stage::Node* getDetailContentByIndex(int index) = 0;
    // The height that an entry would like, and the one it gets.
    virtual float getSummaryContentHeight() = 0;
    virtual float summaryContentHeight() { return getSummaryContentHeight(); }
    // The tap areas over the entries, tagged with the first tag plus the entry's index.
    void setUpButtons();
    void onClickSummary(stage::Node* sender);
    virtual void selectSummary(int index) { jumpToIndex(index); }
    static constexpr int kFirstEntryTag = 500;

    static constexpr int kNoEntry = -1;

    // Makes the frame and the detail pane, and returns the list's box.
    stage::Rect layOut(int width, int height, int summaryWidth);
    void fillSummary(int highlighted);
    stage::Vec2 entryCorner(int index);

    stage::Node* summary_ = nullptr;
    stage::Node* detail_ = nullptr;
    int summaryWidth_ = 0;
    int selectedIndex_ = 0;
};

// The whole list stays in view; entries shrink when they do not fit.
class UISplitPanel : public UISplitPanelBase {
public:
    bool init(int width, int height, int summaryWidth);
    // The details start out drawn over the list.
    void reverseTabContentLocalZOrder();

protected:
    virtual float getSummaryContentOffsetX() { return 0; }
    virtual float getSummaryContentOffsetY() { return 0; }
    float summaryContentHeight() override;
};

// The list scrolls.
class UITableSplitPanel : public UISplitPanelBase {
public:
    bool init(int width, int height, int summaryWidth);
    void refreshSummaryPanel() override;

protected:
    // Before a tap's redraw; the count may change.
    virtual void reloadSummaryInfo() = 0;
    void selectSummary(int index) override;

private:
    void fitList();

    stage::ScrollView* scrollView_ = nullptr;
};
