// What the restaurant earns, in two tabs: the last minutes, and the hours to come if the player left now.
#pragma once

#include "ui/TabView.h"
#include "ui/UIPanelBase.h"

class UIIncomeStatisticPanel : public UIPanelBase {
public:
    bool init();
};

class UIIncomeTabView : public TabView {
protected:
    int getTabNumber() override { return 2; }
    stage::Node* getTabByIndex(int index) override { return makeTab(index, false); }
    stage::Node* getTabSelectedByIndex(int index) override { return makeTab(index, true); }
    stage::Node* getTabContentByIndex(int index) override;
    stage::Size getTabViewSize() override;
    float getTabHeight() override;
    std::string getTabBackgroundFrameName() override { return "tabBG"; }

private:
    static stage::Node* makeTab(int index, bool selected);
    static void addOfflineAdvice(stage::Node* content);
    static void onClickBooth();
};
