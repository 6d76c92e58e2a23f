#include "panels/shop/UIGiftPanel.h"

#include "core/NotYet.h"

bool UIGiftPanel::init(GiftType, int, int) {
    NOT_YET("UIGiftPanel::init");
    return true;
}
