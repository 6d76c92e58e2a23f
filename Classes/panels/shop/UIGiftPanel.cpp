#include "panels/shop/UIGiftPanel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "BVResUtil.h"
#include "core/BVTimer.h"
#include "core/events/HudEvents.h"
#include "engine/actions/Actions.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "model/BVGameModel.h"
#include "net/BVNetworkService.h"
#include "ui/Layout.h"
#include "ui/UIMain.h"
#include "ui/UITop.h"

using namespace stage;

namespace {

constexpr float kOpeningSeconds = 0.5f;
constexpr float kAutoCloseSeconds = 5;

const char* iconOf(UIGiftPanel::GiftType kind) {
    if (kind == UIGiftPanel::GiftType::Tickets) return "mpg_ticket";
    return kind == UIGiftPanel::GiftType::Cash ? "p_cash_01_cn" : "purchase_00";
}

void promise(UIGiftPanel::GiftType kind, int amount) {
    if (kind == UIGiftPanel::GiftType::Cash) BVGameModel::getInstance()->promiseCash(amount);
    if (kind == UIGiftPanel::GiftType::Renqi) BVGameModel::getInstance()->promiseRenqi(amount);
}

// Several reveals at once would print their amounts over one another.
void showTopmostOnly() {
    Node* topmost = nullptr;
    for (const auto& child : UIMain::getInstance()->children()) {
        if (!dynamic_cast<UIGiftPanel*>(&*child)) continue;
        topmost = &*child;
        topmost->setVisible(false);
    }
    if (topmost) topmost->setVisible(true);
}

}  // namespace

bool UIGiftPanel::init(GiftType kind, int amount, int rewardId) {
    kind_ = kind;
    amount_ = std::max(amount, 0);
    rewardId_ = rewardId;
    reveal(iconOf(kind), kind == GiftType::Tickets ? 2 : 1, 1.5f);
    amountLabel_ = ui::addLabel(content_, {.text = std::to_string(amount_),
                                           .type = BVLabel::NUMBER_FONT,
                                           .box = {0, -50, 200, 50},
                                           .anchor = anchor::kTop});
    BVTimer::after(kAutoCloseSeconds, "giftPanelRelease", [] { emit(N_UI_GIFT_PANEL_AUTO_CLOSE); });
    return true;
}

bool UIGiftPanel::init(const std::string& resId, int mutantId) {
    realRelease_ = false;
    reveal(format("%s_m%02d_f00", resId, mutantId), 1, 1);
    return true;
}

void UIGiftPanel::reveal(const std::string& iconFrame, float iconScale, float glowScale) {
    const Size screen = visibleSize();
    Button* background = BTN(
        "indicatorBG", {0, screen.height}, [this] { onBgClicked(); }, this);
    background->setSize(screen);
    background->setOpacity(125);

    ui::addSprite(this, {.frame = "greenLight", .at = screen.centre(), .scale = glowScale})
        ->run(act::forever(act::rotateBy(0.5f, 60)));

    content_ = ui::addGroup(this, screen.centre());
    ui::addSprite(content_, {.frame = iconFrame, .scale = iconScale});
    content_->run(act::sequence({act::scaleTo(kOpeningSeconds, 2), act::call([this] { onActionFinished(); })}));
}

void UIGiftPanel::present() {
    // A reward that the server still holds will be offered again; a redeemed code's would be lost with the game.
    if (realRelease_ && rewardId_ == kLocalReward) promise(kind_, amount_);
    UIMain::getInstance()->addChild(this, std::numeric_limits<int>::max());
    showTopmostOnly();
}

void UIGiftPanel::onPanelClose() {
    removeFromParent();
    showTopmostOnly();
}

void UIGiftPanel::setRealRelease(bool realRelease, bool autoClose) {
    if (realRelease == realRelease_) return;
    realRelease_ = realRelease;
    listeners_.off(N_UI_GIFT_PANEL_AUTO_CLOSE);
    if (!realRelease && autoClose) listeners_.on(N_UI_GIFT_PANEL_AUTO_CLOSE, [this] { onPanelClose(); });
}

void UIGiftPanel::resetString(const std::string& text) {
    if (amountLabel_) amountLabel_->setText(text);
}

void UIGiftPanel::onBgClicked() {
    if (!realRelease_) return onPanelClose();
    if (!opening_) claim();
}

void UIGiftPanel::claim() {
    if (std::exchange(claiming_, true)) return;
    if (rewardId_ == kLocalReward) {
        releaseGift(kind_, amount_);
        return onPanelClose();
    }

    // The server's yes is final, so the grant must not depend on the panel's still being there.
    const auto finish = [kind = kind_, amount = amount_, panel = Weak<UIGiftPanel>(this)](const MetaResponse& answer) {
        if (answer.ok) {
            promise(kind, amount);
            releaseGift(kind, amount);
        }
        if (panel.get()) panel.get()->onPanelClose();
    };
    BVNetworkService::getInstance()->claimServerReward(rewardId_, finish);
}

void UIGiftPanel::releaseGift(GiftType kind, int amount) {
    BVResUtil::playSfx("coin.mp3");
    if (kind == GiftType::Tickets) return;

    BVGameModel& model = *BVGameModel::getInstance();
    const bool isCash = kind == GiftType::Cash;
    isCash ? model.payPromisedCash(amount) : model.payPromisedRenqi(amount);

    const Vec2 centre = visibleSize().centre();
    const DropVO drop{centre.x, centre.y, amount};
    UIMain::getInstance()->topBar()->flyDrop(isCash ? DROP_COIN : DROP_RENQI, &drop, false, true);
}
