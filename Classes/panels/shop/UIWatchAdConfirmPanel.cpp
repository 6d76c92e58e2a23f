/*
 * Offers an advertisement and passes the answer on through callbacks. The icon, text, placement
 * and callbacks have to be set before the player clicks, since onWatchButton() copies what it
 * needs and closes the panel while the video is still to come.
 */
#include "panels/shop/UIWatchAdConfirmPanel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/AdManager.h"
#include "engine/platform/Audio.h"

using namespace stage;

namespace {

constexpr float kIconSide = 100;
constexpr float kTextLeft = -250;
constexpr float kTextRight = 350;
constexpr float kTextHeight = 140;

}  // namespace

bool UIWatchAdConfirmPanel::init() {
    if (!UIPanelBase::init(800, 350)) return false;
    addFrame({.box = {-380, -81, 760, 160}});
    addButton({BTN_YELLOW_TV, {192, -296}, {375, 85}, "看广告按钮"}, [this] { onWatchButton(); });
    addButton({BTN_RED, {-192, -296}, {375, 85}, "取消按钮"}, [this] { onCancelButton(); });
    // The box has no size yet; setIcon() gives the text its dimensions.
    label_ = addLabel(
        {.key = "看广告试用装饰物描述", .size = 30, .box = {kTextRight, -158, 0, 0}, .anchor = anchor::kRight});
    icon_ = addSprite({.at = {-310, -160}});
    setIcon("adBubbleContent0");
    return true;
}

void UIWatchAdConfirmPanel::setIcon(const std::string& frameName) {
    const bool hasIcon = !frameName.empty();
    icon_->setVisible(hasIcon);
    label_->setHAlign(hasIcon ? HAlign::left : HAlign::centre);
    // The text is 600 wide beside an icon and 700 without one. It is anchored at its right edge,
    // so the extra width goes to the left, where the icon was.
    label_->setDimensions({kTextRight - kTextLeft + (hasIcon ? 0 : kIconSide), kTextHeight});
    if (!hasIcon) return;
    icon_->setFrame(frameName);
    // Fits the longer side to 100: a frame of 200 by 50 is scaled by 0.5.
    icon_->setScale(kIconSide / std::max({icon_->size().width, icon_->size().height, 1.f}));
}

void UIWatchAdConfirmPanel::onWatchButton() {
    // Copies of this handler share one pending callback, which is emptied before it runs, so a
    // repeated reward event does nothing. It does not refer to the panel.
    const auto rewardOnce = [pending = std::make_shared<std::function<void()>>(onReward_)](const std::string&) {
        if (const auto reward = std::exchange(*pending, nullptr)) reward();
    };
    const auto resumeMusic = [](const std::string&) { audio::resumeMusic(); };
    audio::pauseMusic();
    AdManager::ShowRewardAd(adId_, {AdManager::RewardEvent::Rewarded, rewardOnce},
                            {AdManager::RewardEvent::Closed, resumeMusic},
                            // A skipped video is never closed, and the music must not stay silent after it.
                            {AdManager::RewardEvent::Cancelled, resumeMusic});
    closeMe();
}

void UIWatchAdConfirmPanel::onCancelButton() {
    if (onCancel_) onCancel_();
    closeMe();
}
