/*
 * Keeps a tab bar and a content group, and rebuilds both from the subclass's nodes whenever a tab
 * is chosen by tap or by index. The selected index is the only state carried across a rebuild.
 * init already calls the subclass's getters, so they must be ready to answer by then.
 */
#include "ui/TabView.h"

#include "engine/widgets/Button.h"
#include "ui/Layout.h"

using namespace stage;

bool TabView::init() {
    setSize(getTabViewSize());
    tabBar_ = ui::addGroup(this, {}, 1);
    content_ = ui::addGroup(this, {0, -getTabHeight()}, 2);
    refreshTab();
    refreshTabContent();
    return true;
}

void TabView::refreshTab() {
    const float width = getTabViewSize().width;
    const int count = getTabNumber();
    tabBar_->removeAllChildren();
    ui::addFrame(tabBar_, {.frame = getTabBackgroundFrameName(), .box = {0, 0, width, getTabHeight()}});
    for (int i = 0; i < count; ++i) {
        // Three tabs on a width of 600 start at 0, 200 and 400. With no tabs the loop never
        // divides.
        const Vec2 corner{width / count * i, 0};
        Node* tab = ui::hang(tabBar_, i == selectedIndex_ ? getTabSelectedByIndex(i) : getTabByIndex(i), corner);
        Button* area = ui::addTapArea(tabBar_, {corner, tab->size()}, {});
        area->setTag(kFirstTabTag + i);
        // Set after creation because the handler needs the area itself, whose tag tells which tab
        // was tapped.
        area->setOnClick([this, area] { onClickTab(area); });
    }
}

void TabView::onClickTab(Node* sender) {
    if (!dynamic_cast<Button*>(sender)) return;
    // The tag is read before refreshTab takes the sender off the bar.
    selectedIndex_ = sender->tag() - kFirstTabTag;
    refreshTab();
    refreshTabContent();
}

void TabView::refreshTabContent() {
    content_->removeAllChildren();
    ui::hang(content_, getTabContentByIndex(selectedIndex_), {});
}

void TabView::jumpToTabByIndex(int index) {
    if (index < 0 || index >= getTabNumber()) return;
    selectedIndex_ = index;
    refreshTab();
    refreshTabContent();
}

void TabView::reverseTabContentLocalZOrder() {
    if (!tabBar_) return;
    // Swaps the two orders, so a second call restores the first arrangement.
    const int barZOrder = tabBar_->zOrder();
    tabBar_->setZOrder(content_->zOrder());
    content_->setZOrder(barZOrder);
}
