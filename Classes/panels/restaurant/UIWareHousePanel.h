// The sauce warehouse.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

struct BVWareHouseVO;

class UIWareHousePanel : public UIPanelBase {
public:
    bool init();
    void setVO(BVWareHouseVO* wareHouse);
    void setDisableList(std::vector<int>);
    void enableClickEvent(std::function<void(int)>);
};
