/*
 * Sets the bottling animation beside a short description and a button that replaces this panel
 * with the shop.
 */
#include "panels/shop/UIOilSpecPanel.h"

#include "core/Lifetime.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "panels/shop/UINewIAPPanel.h"
#include "panels/shop/UIOilSpecAnim.h"
#include "ui/UIMain.h"

using namespace stage;

bool UIOilSpecPanel::init() {
    if (!UIPanelBase::init(665, 398)) return false;
    setTitle("oil_spec_UI");
    addFrame({.box = {0, -228, 617, 285}, .anchor = anchor::kCentre});
    ui::hang(this, make_auto<UIOilSpecAnim>(), {-174, -227});
    // The range includes both ends, so the key is oil_desc1 or oil_desc2, drawn anew each time the
    // panel is built.
    addLabel(
        {.key = format("oil_desc%d", randomInt(1, 2)), .size = 22, .box = {-38, -93, 335, 200}, .align = HAlign::left});
    addButton({BTN_GREEN, {126, -325}, {250, 60}, "goto_shop_btn"}, [this] { onShopBtnClick(); });
    return true;
}

void UIOilSpecPanel::onShopBtnClick() {
    // Closing comes first so that the shop does not open on top of this panel; nothing of the
    // panel is used afterwards.
    closeMe();
    UIMain::getInstance()->showPanelOnStack(make_auto<UINewIAPPanel>());
}
