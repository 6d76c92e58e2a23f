// The restaurant's next level.
#pragma once

#include "core/events/Payloads.h"
#include "ui/UIPanelBase.h"

struct BVUpgradeSituationVO;

class UIUpgrade : public UIPanelBase {
public:
    bool init();
    void showUpgradeSituation(const BVUpgradeSituationVO* situation);
};
