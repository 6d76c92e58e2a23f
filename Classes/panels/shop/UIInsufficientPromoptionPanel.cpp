#include "panels/shop/UIInsufficientPromoptionPanel.h"

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/widgets/Button.h"
#include "features/BVIAPModel.h"
#include "features/BVTvManModel.h"
#include "model/BVGameModel.h"
#include "panels/shop/StartPurchase.h"
#include "panels/shop/UINewIAPPanel.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

struct Currency {
    eIAPType type;
    std::string_view titleKey;
    std::string_view textKey;
    std::string_view amountKey;
};

constexpr Currency kCash{IAP_TYPE_CASH, "cash_ins_title", "金币不足", "%d钱"};
constexpr Currency kRenqi{IAP_TYPE_RENQI, "oil_ins_title", "沼气不足", "%d油"};

constexpr Vec2 kBoxCentre{-129.6f, -204.6f};
constexpr Size kButtonSize{238.57f, 81.43f};
constexpr Vec2 kRightButton{123.04f, -375.5f};

// The table lists each currency's packs from the smallest up.
std::string_view packCovering(int shortfall, eIAPType type) {
    std::string_view productId;
    for (const IAPVO& pack : IAP_ITEMS) {
        if (pack.type != type) continue;
        productId = pack.iapId;
        if (pack.amount >= shortfall) break;
    }
    return productId;
}

}  // namespace

bool UIInsufficientPromoptionPanel::init(const std::string& kind, int shortfall) {
    if ((kind != "cash" && kind != "oil") || !UIPanelBase::init(558.5f, 450.5f)) return false;
    const Currency& currency = kind == "cash" ? kCash : kRenqi;
    productId_ = packCovering(shortfall, currency.type);

    setTitle(currency.titleKey);
    addFrame({.box = {0, -80, 512.14f, 345.5f}, .anchor = anchor::kTop});
    addPack(currency.amountKey);
    addShopButton();
    addLabel({.key = currency.textKey, .size = 24, .box = {118.04f, -230, 240, 160}, .anchor = anchor::kCentre});
    addWayOut(BVTvManModel::getInstance()->isTVWatchable() && currency.type == IAP_TYPE_RENQI);
    return true;
}

void UIInsufficientPromoptionPanel::addPack(std::string_view amountKey) {
    addFrame({.frame = "mainframe_2", .box = {kBoxCentre, {229.29f, 229.29f}}, .anchor = anchor::kCentre});
    BVButton* buy =
        addButton({BTN_YELLOW, {-kRightButton.x, kRightButton.y}, kButtonSize}, [this] { onBuyBtnClick(); });

    const BVIAPModel& store = *BVIAPModel::getInstance();
    const IAPVO* pack = store.getItemIapVOByIapId(productId_);
    if (!pack) {
        buy->setEnabled(false);
        buy->setString(tr("IAP无法获取"));
        return;
    }
    buy->setString(store.getProductInfo(productId_));
    addSprite({.frame = pack->icon, .at = kBoxCentre + Vec2{0, 30}});
    addLabel(
        {.text = tr(amountKey, pack->amount), .box = {kBoxCentre - Vec2{0, 80}, {209, 45}}, .anchor = anchor::kCentre});
}

void UIInsufficientPromoptionPanel::addShopButton() {
    Button* button = Button::fromFrames("button_purple", "button_purple_pressed", "button_purple_pressed");
    button->setNineSlice();
    button->setSize({129.29f, 55.71f});
    button->setAnchor(anchor::kTopRight);
    button->setPosition({249, -90});
    button->setOnClick([this] { onShopBtnClick(); });
    addChild(button);
    addLabel({.key = "商店",
              .size = 28,
              .box = {249.07f, -90, 76, 52.71f},
              .align = HAlign::left,
              .anchor = anchor::kTopRight});
    addSprite({.frame = "shopping_cart", .at = {169.07f, -116.36f}, .anchor = anchor::kRight, .scale = 0.6f});
}

void UIInsufficientPromoptionPanel::addWayOut(bool offersAd) {
    if (offersAd) {
        addButton({BTN_GREEN_OIL, kRightButton, kButtonSize, "观看按钮"}, [this] {
            onWatchingAd();
        })->setValWithFlag(BVGameModel::getInstance()->getTVManNextReward());
    } else {
        addButton({BTN_GREEN, kRightButton, kButtonSize, "警告确认按钮"}, [this] { onConfirmBtnClick(); });
    }
}

void UIInsufficientPromoptionPanel::onBuyBtnClick() {
    startPurchase(productId_);
}

void UIInsufficientPromoptionPanel::onShopBtnClick() {
    UIMain::getInstance()->showPanelOnStack(make_auto<UINewIAPPanel>());
}

void UIInsufficientPromoptionPanel::onWatchingAd() {
    BVTvManModel::getInstance()->watchBegin();
    closeMe();
}
