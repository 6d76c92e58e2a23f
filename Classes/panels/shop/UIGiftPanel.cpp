#include "panels/shop/UIGiftPanel.h"

#include "core/NotYet.h"

bool UIGiftPanel::init(GiftType, int, int) {
    NOT_YET("UIGiftPanel::init");
    return true;
}

void UIGiftPanel::setRealRelease(bool, bool) {
    NOT_YET("UIGiftPanel::setRealRelease");
}

void UIGiftPanel::resetString(const std::string&) {
    NOT_YET("UIGiftPanel::resetString");
}
