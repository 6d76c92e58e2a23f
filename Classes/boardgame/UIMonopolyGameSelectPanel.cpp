/*
 * Shows a block's picture, reward and a line of text, and passes the player's decision to the
 * callback. Whether there is a price decides both the buttons and what leaving the dialog means.
 * Confirming, cancelling and exiting all end in answer, which sends either the block's key or
 * kCanceled.
 */
#include "boardgame/UIMonopolyGameSelectPanel.h"

#include "BVResUtil.h"
#include "core/UTLanguage.h"
#include "engine/base/Random.h"
#include "engine/widgets/Button.h"

using namespace stage;

bool UIMonopolyGameSelectPanel::init(const std::string& key, Callback callback, bool hasPrice, int price, int reward) {
    key_ = key;
    callback_ = std::move(callback);
    // Kept for onExitConfirm: leaving an offer with a price counts as cancelling, leaving a free
    // one as confirming.
    hasPrice_ = hasPrice;

    ui::addSprite(this, {.frame = "item_background"});
    board::loop(ui::addSprite(this, {.frame = BVResUtil::getMPGItemBGFirst(), .at = {0, 10}, .scale = 1.02f}),
                BVResUtil::getMPGItemBGGameAnim());
    ui::addSprite(this, {.frame = key + "_icon", .at = {0, 20}});
    addReward(reward);
    if (hasPrice) {
        addPurchaseButtons(price);
    } else {
        addKey({.box = {0, -78, 120, 40}, .caption = "好的按钮"}, [this] { doConfirm(); });
    }
    // The text key is made of the block's key and a random number, as in "shop_words_0" for a key
    // "shop".
    const std::string description = format("%s_words_%d", key, randomInt(0, 1));
    board::addCaption(this, {.key = description, .size = 18, .box = {0, -36, 400, 60}, .anchor = anchor::kCentre});
    addTitle(tr("MPGselect_panel_title"), 90);

    UIMPGPanelBase::init(true);
    // Multiplies the scale that the panel has after the base init instead of replacing it.
    setScale(scale() * 1.2f);
    return true;
}

void UIMonopolyGameSelectPanel::addReward(int reward) {
    board::addCaption(this, {.key = "大富翁物品数量标签",
                             .size = 18,
                             .box = {-75, 52, 64, 30},
                             .align = HAlign::right,
                             .anchor = anchor::kRight});
    // Without a reward the caption stands alone, with no zero beside it.
    if (reward > 0) board::addNumber(this, reward, {-73, 51.5}, anchor::kLeft, 0.5f);
}

void UIMonopolyGameSelectPanel::addPurchaseButtons(int price) {
    addKey({.frame = "MPGOrangeBtn", .box = {-50, -78, 90, 40}, .caption = "取消按钮"}, [this] { doCancel(); });
    Button* buy = addKey({.box = {50, -78, 90, 40}, .caption = "购买按钮", .captionSize = 28, .captionLift = 9},
                         [this] { doConfirm(); });
    ui::addSprite(buy, {.frame = "icon_cash", .at = {33, 13}, .anchor = anchor::kRight, .scale = 0.25f});
    board::addNumber(buy, price, {35, 13}, anchor::kLeft, 0.4f);
}

void UIMonopolyGameSelectPanel::answer(const std::string& answer) {
    // The lambda borrows the answer by reference, so it has to run before this function returns.
    leaveAfter([&] {
        if (callback_) callback_(answer);
    });
}
