/*
 * Hangs the tab view with the goods in a titled panel and hands requests for one product on to it;
 * init creates that view, so it must run first.
 */
#include "panels/shop/UINewIAPPanel.h"

#include "core/Lifetime.h"
#include "features/BVIAPModel.h"
#include "panels/shop/IAPTabView.h"

bool UINewIAPPanel::init() {
    if (!UIPanelBase::init(1020, 570)) return false;
    setTitle("商店");
    tabView_ = make_auto<IAPTabView>();
    tabView_->setPosition({-467, -78});
    addChild(tabView_);
    return true;
}

void UINewIAPPanel::showIapItemById(const std::string& productId) {
    if (BVIAPModel::getInstance()->hasProductInfo()) tabView_->showIapItemById(productId);
}
