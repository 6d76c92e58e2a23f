// A row of tabs over the selected tab's content. Its origin is its top-left corner. A subclass supplies the
// geometry, and a new node each time it is asked for one.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class TabView : public stage::Node {
public:
    bool init();

    void refreshTab();
    void refreshTabContent();
    // Ignores an index that no tab has.
    void jumpToTabByIndex(int index);
    int getSelectedIndex() const { return selectedIndex_; }
    // The content starts out drawn over the bar.
    void reverseTabContentLocalZOrder();
    // Each tab's tap area is tagged with the first tag plus the tab's index.
    static constexpr int kFirstTabTag = 500;
    void onClickTab(stage::Node* sender);

protected:
    virtual int getTabNumber() = 0;
    virtual stage::Node* getTabByIndex(int index) = 0;
    virtual stage::Node* getTabSelectedByIndex(int index) = 0;
    virtual stage::Node* getTabContentByIndex(int index) = 0;
    // With the bar.
    virtual stage::Size getTabViewSize() = 0;
    virtual float getTabHeight() = 0;
    virtual std::string getTabBackgroundFrameName() = 0;

private:
    stage::Node* tabBar_ = nullptr;
    stage::Node* content_ = nullptr;
    int selectedIndex_ = 0;
};
