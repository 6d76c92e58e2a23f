// The way into the board game: three stakes side by side, each with the tickets that it costs.
#pragma once

#include "ui/UIPanelBase.h"

struct MPGGER;

class UIMonopolyGameEntriesPanel : public UIPanelBase {
public:
    bool init();
    void onTapGoBtn(int column);

private:
    BVButton* addColumn(int column, const MPGGER& stake);
    void guideFirstVisit(BVButton* goButton, int tickets);
};
