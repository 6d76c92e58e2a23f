// What happened while the player was away. It pays out the income of the absence, once: when its show is over or when
// it is closed, whichever comes first.
#pragma once

#include "model/OfflineProfile.h"
#include "ui/UIPanelBase.h"

class UIOfflineReport : public UIPanelBase {
public:
    bool init();
    void onRemoveFromStack() override { releaseIncome(); }

private:
    void addRows();
    void showNpcRelated();
    void showIncomes();
    void showNpcIncreasing();
    void countUp();
    void showSplit(int counted);
    void releaseIncome();

    // A copy, since the next absence may be settled while this report is still open.
    OfflineProfile profile_;
    stage::Sprite* manager_ = nullptr;
    stage::Label* income_ = nullptr;
    stage::Label* bonus_ = nullptr;
    int steps_ = 0;
    bool released_ = false;
};
