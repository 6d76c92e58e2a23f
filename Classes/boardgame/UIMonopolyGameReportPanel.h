// Lists what a board game has won and pays it into the restaurant, row by row. However the panel goes, every row is
// paid exactly once.
#pragma once

#include <unordered_map>

#include "ui/UIPanelBase.h"

class UIMonopolyGameReportPanel : public UIPanelBase {
public:
    struct ReportUnit {
        std::string kind;
        int amount = 0;
        bool released = false;
    };

    bool init(const std::unordered_map<std::string, int>& results);

    // Ignored until the last row has been paid.
    void closeMe() override;
    void onRemoveFromStack() override { settleUp(); }

private:
    void addRow(int index);
    void releaseRewards();
    void releaseRewardByUnit(ReportUnit& unit);
    void moveUpRowsAfter(int index);
    void settleUp();

    std::vector<ReportUnit> units_;
    std::vector<stage::Node*> rows_;
};
