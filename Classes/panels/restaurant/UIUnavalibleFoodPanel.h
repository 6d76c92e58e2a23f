// The foods that a customer wants and the restaurant cannot serve, each with the machine to build or to upgrade for it
// and one button that does so.
#pragma once

#include <vector>

#include "ui/UISplitPanel.h"

class UIUnavalibleFoodPanel : public UISplitPanel {
public:
    // A food's id is that of the machine level that makes it.
    bool init(std::vector<int> foodIds, int selectedId);

private:
    int getTotalSummaryCount() override { return static_cast<int>(foodIds_.size()); }
    float getSummaryContentHeight() override { return 85.18f; }
    float getSummaryContentOffsetX() override { return 7.5f; }
    float getSummaryContentOffsetY() override { return -37; }
    stage::Node* getSummaryContentByIndex(int index) override { return makeEntry(index, false); }
    stage::Node* getSelectedSummaryContentByIndex(int index) override { return makeEntry(index, true); }
    stage::Node* getDetailContentByIndex(int index) override;

    stage::Node* makeEntry(int index, bool selected) const;
    void initTabContent(stage::Node* advice, int index) const;
    void onFoodMachineUpgrading() { jumpToIndex(selectedIndex_); }

    std::vector<int> foodIds_;
};
