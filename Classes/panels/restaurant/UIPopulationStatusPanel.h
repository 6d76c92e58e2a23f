// The table of the ordinary customers: a row for each kind, and for the selected kind what each of its levels has cost
// and earned, with a button that sells them all. It shows the moment of its last tap.
#pragma once

#include <map>
#include <vector>

#include "ui/UISplitPanel.h"

struct BVCustomerVO;

class UIPopulationStatusPanel : public UITableSplitPanel {
public:
    bool init();

private:
    // The customers of one kind and level.
    struct CustomerVOCounter {
        std::vector<BVCustomerVO*> customers;

        int count() const { return static_cast<int>(customers.size()); }
    };
    // By detailed id, all of one kind.
    using Group = std::map<int, CustomerVOCounter>;

    void reloadSummaryInfo() override;
    int getTotalSummaryCount() override { return static_cast<int>(groups_.size()); }
    float getSummaryContentHeight() override { return 110; }
    stage::Node* getSummaryContentByIndex(int index) override { return makeSummary(index, {}); }
    stage::Node* getSelectedSummaryContentByIndex(int index) override { return makeSummary(index, {200, 200, 200}); }
    stage::Node* getDetailContentByIndex(int index) override;

    stage::Node* makeSummary(int index, stage::Color frameTint);
    void addCustomerSummaryTo(stage::Node* row, int index);
    void addLevelRow(stage::Node* row, const CustomerVOCounter& counter);
    void onClickResell(int detailedId);
    void sellAll(int detailedId);

    // The highest kind first.
    std::vector<Group> groups_;
};
