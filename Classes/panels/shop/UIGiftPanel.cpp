#include "panels/shop/UIGiftPanel.h"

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

}  // namespace

bool UIGiftPanel::init(GiftType kind, int amount, int rewardId) {
    kind_ = kind;
    amount_ = amount;
    rewardId_ = rewardId;
    reveal(iconOf(kind), kind == GiftType::Tickets ? 2 : 1, 1.5f);
    amountLabel_ = ui::addLabel(content_, {.text = std::to_string(amount),
                                           .type = BVLabel::NUMBER_FONT,
                                           .box = {0, -50, 200, 50},
                                           .anchor = anchor::kTop});
    // A reward that the server still holds will be offered again; a redeemed code's would be lost.
    listeners_.on(N_UI_SETTLE_UP, [this] {
        if (realRelease_ && rewardId_ == kLocalReward) claim();
    });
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
    content_->run(act::sequence({act::scaleTo(kOpeningSeconds, 2), act::call([this] { opening_ = false; })}));
}

void UIGiftPanel::present() {
    UIMain::getInstance()->addChild(this, std::numeric_limits<int>::max());
}

void UIGiftPanel::setRealRelease(bool realRelease, bool autoClose) {
    if (realRelease == realRelease_) return;
    realRelease_ = realRelease;
    listeners_.off(N_UI_GIFT_PANEL_AUTO_CLOSE);
    if (!realRelease && autoClose) listeners_.on(N_UI_GIFT_PANEL_AUTO_CLOSE, [this] { removeFromParent(); });
}

void UIGiftPanel::resetString(const std::string& text) {
    if (amountLabel_) amountLabel_->setText(text);
}

void UIGiftPanel::onBgClicked() {
    if (!realRelease_) return removeFromParent();
    if (!opening_) claim();
}

void UIGiftPanel::claim() {
    if (std::exchange(claiming_, true)) return;

    // The server's yes is final, so the grant must not depend on the panel's still being there.
    const auto finish = [kind = kind_, amount = amount_, panel = Weak<UIGiftPanel>(this)](const MetaResponse& answer) {
        if (answer.ok) releaseGift(kind, amount);
        if (panel.get()) panel.get()->removeFromParent();
    };
    if (rewardId_ == kLocalReward) return finish({.ok = true});
    BVNetworkService::getInstance()->claimServerReward(rewardId_, finish);
}

void UIGiftPanel::releaseGift(GiftType kind, int amount) {
    BVResUtil::playSfx("coin.mp3");
    if (kind == GiftType::Tickets) return;

    BVGameModel& model = *BVGameModel::getInstance();
    const bool isCash = kind == GiftType::Cash;
    isCash ? model.setCash(model.cash + amount) : model.setRenqi(model.renqi + amount);
    // The server will not give it a second time, so it does not wait for the next periodic save.
    model.saveDayTime();

    const Vec2 centre = visibleSize().centre();
    const DropVO drop{centre.x, centre.y, amount};
    UIMain::getInstance()->topBar()->flyDrop(isCash ? DROP_COIN : DROP_RENQI, &drop, false, true);
}
