/*
 * Draws the notice and the reward row, and ties leaving the panel to whether the save holds a
 * real-name ID. With hideScene set, init hides the side bars and the restaurant, closeMe refuses
 * until the player is verified, and removal from the stack then brings both back.
 */
#include "panels/shop/UIRealNamePanel.h"

#include "model/BVGameModel.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"

using namespace stage;

namespace {

constexpr const char* kDemand =
    "根据国家要求，用户应在进入游戏前进行实名认证，未进行实名认证可能会影响游戏的正常流程。"
    "我们承诺将严格保护您的个人信息安全。";

bool isVerified() {
    return BVGameModel::getInstance()->isSaveContainsRealNameId();
}

}  // namespace

bool UIRealNamePanel::init(float height, const std::string& remarks, bool hideScene) {
    UIPanelBase::init(617, height);
    titleLabel_->setText("实名认证");
    addLabel({.text = kDemand + remarks,
              .size = 24,
              .box = {-280, -90, 565, 400},
              .align = HAlign::left,
              .vAlign = VAlign::top,
              .bold = true});

    hideScene_ = hideScene;
    if (hideScene) {
        UIMain::getInstance()->hideSideBars();
        BVScene::getInstance()->hideRestaurant();
    }
    return true;
}

void UIRealNamePanel::addCaption(std::string_view text, float y) {
    addLabel({.text = text, .size = 42, .box = {-180, y, 200, 60}, .align = HAlign::left, .anchor = anchor::kCentre});
}

void UIRealNamePanel::addReward(float y) {
    // Icon and number have separate x positions because the two pairs share one row at the same y.
    const auto addAmount = [&](const char* icon, float iconX, int amount, float amountX) {
        addSprite({.frame = icon, .at = {iconX, y}, .anchor = anchor::kLeft});
        addLabel({.text = std::to_string(amount),
                  .type = BVLabel::NUMBER_FONT,
                  .box = {amountX, y, 200, 60},
                  .align = HAlign::left,
                  .anchor = anchor::kLeft})
            ->setScale(1.2f);
    };
    addCaption("奖励: ", y);
    addAmount("icon_cash", -160, kGiftCash, -80);
    addAmount("icon_oil", 80, kGiftRenqi, 130);
}

void UIRealNamePanel::closeMe() {
    // Without hideScene the panel closes freely. With it, the ID must already be in the save when
    // closeMe is called, or the call does nothing.
    if (!hideScene_ || isVerified()) UIPanelBase::closeMe();
}

void UIRealNamePanel::onRemoveFromStack() {
    // Leaving unverified changes nothing, so a scene that was hidden stays hidden.
    if (!isVerified()) return;
    UIMain::getInstance()->showSideBars();
    BVScene::getInstance()->showRestaurant();
}
