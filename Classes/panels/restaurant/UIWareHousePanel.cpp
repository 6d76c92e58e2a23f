#include "panels/restaurant/UIWareHousePanel.h"

#include "core/NotYet.h"

bool UIWareHousePanel::init() {
    NOT_YET("UIWareHousePanel::init");
    return UIPanelBase::init(600, 400);
}

void UIWareHousePanel::setVO(BVWareHouseVO*) {
    NOT_YET("UIWareHousePanel::setVO");
}

void UIWareHousePanel::setDisableList(std::vector<int>) {
    NOT_YET("UIWareHousePanel::setDisableList");
}

void UIWareHousePanel::enableClickEvent(std::function<void(int)>) {
    NOT_YET("UIWareHousePanel::enableClickEvent");
}
