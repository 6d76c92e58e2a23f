// A line's menu: its machines with their foods and, for the selected one, its upgrade and the customers that the
// upgrade would bring.
#pragma once

#include <vector>

#include "ui/UISplitPanel.h"

struct BVDetailedFoodMachineVO;
struct BVFoodMachineVO;

class UILineFoodInfoPanel : public UISplitPanel {
public:
    bool init(int lineX);

private:
    int getTotalSummaryCount() override { return static_cast<int>(machines_.size()); }
    float getSummaryContentHeight() override { return 100; }
    stage::Node* getSummaryContentByIndex(int index) override { return makeEntry(index, false); }
    stage::Node* getSelectedSummaryContentByIndex(int index) override { return makeEntry(index, true); }
    stage::Node* getDetailContentByIndex(int index) override;

    stage::Node* makeEntry(int index, bool selected) const;
    static stage::Node* addMachineFrameByIndex(stage::Node* entry);
    static void addSelectMachineFrameByIndex(stage::Node* entry);
    void addMachineIconByIndex(int index, stage::Node* entry) const;

    // For the machine in that slot of the line.
    void addDetailPanel(int lineX, int slotY, stage::Node* detail);
    void addMachineUpgradeDescription(int lineX, int slotY, stage::Node* detail);
    static void showNoMachineMaxLevelLabel(stage::Node* detail);
    static void showNoAvaliableCustomerLabel(stage::Node* detail);
    // False when no level is to come.
    bool showMachineUpgradeDescription(stage::Node* detail, BVFoodMachineVO* machine);
    void showUpgradeButton(stage::Node* detail, BVFoodMachineVO* machine, const BVDetailedFoodMachineVO* next);
    void onUpgradeClick(BVFoodMachineVO* machine);

    // In the order of their slots.
    std::vector<BVFoodMachineVO*> machines_;
};
