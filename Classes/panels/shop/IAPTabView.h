// The shop's tabs, each a row of cards that scrolls sideways. The fourth, of staff to try, is there only when somebody
// can be tried at the time the shop opens.
#pragma once

#include <string>
#include <vector>

#include "core/Events.h"
#include "ui/TabView.h"

namespace stage {
class ScrollView;
}

struct IAPProduct;
class UIIAPLi;

class IAPTabView : public TabView {
public:
    bool init();

    // Selects the product's tab and scrolls to it. The welcome pack has no place of its own.
    void showIapItemById(const std::string& productId);
    void rollRightByPercentage(float fraction);

protected:
    int getTabNumber() override;
    stage::Node* getTabByIndex(int index) override;
    stage::Node* getTabSelectedByIndex(int index) override;
    stage::Node* getTabContentByIndex(int index) override;
    stage::Size getTabViewSize() override;
    float getTabHeight() override { return 46; }
    std::string getTabBackgroundFrameName() override { return "empty"; }

private:
    void refreshTabs() { jumpToTabByIndex(getSelectedIndex()); }
    void addIapListByIndex(int index, stage::Node* parent);
    std::vector<UIIAPLi*> makeCards(int index) const;
    static UIIAPLi* liFactory(const IAPProduct& product);
    static UIIAPLi* tryLiFactory(const std::string& staffName);

    Listeners listeners_;
    std::vector<std::string> trialList_;
    // Null while the store has not answered.
    stage::ScrollView* scrollView_ = nullptr;
};
