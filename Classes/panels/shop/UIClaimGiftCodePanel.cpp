#include "panels/shop/UIClaimGiftCodePanel.h"

#include "core/NotYet.h"

bool UIClaimGiftCodePanel::init() {
    NOT_YET("UIClaimGiftCodePanel::init");
    return UIPanelBase::init(600, 400);
}
