/*
 * Shows a value as the horizontal scale of a stencil, behind which two copies of the fill picture
 * drift to the right. setPercent animates that scale while drops are gathered, setTurboReady
 * brings out the blinking launch button, and setTurbo(true) hides the button and drains the fill.
 * Since getPercent reads the scale itself, it gives a value in between while an animation runs.
 * init must come first, as the other methods use the children it makes.
 */
#include "ui/UIHappinessBar.h"

#include "BVResUtil.h"
#include "core/Palette.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Particles.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "features/BVTurboMode.h"
#include "ui/HudParts.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr const char* kFillFrame = "content_happynessrate";
constexpr const char* kIconFrame = "frame_happiness_content01";
constexpr float kMiddle = 25;
constexpr float kFillWidth = 266;
constexpr float kFlowSeconds = 10;

// The blink keeps time with the turbo's music.
constexpr float kBlinkSeconds = 30.f / 31;
constexpr float kFadeSeconds = 0.01f;

// The two copies travel one fill width apart. When they jump back, the second has just reached 0,
// where the first starts again at -1, so the flow seems endless. The one point of overlap hides
// the seam.
void addFlowingFill(Node* clip, float from, float to) {
    Sprite* fill = ui::addSprite(clip, {.frame = kFillFrame, .at = {from, 0}, .anchor = anchor::kLeft});
    fill->run(act::forever(act::sequence({act::moveTo(kFlowSeconds, {to, 0}), act::moveTo(0, {from, 0})})));
}

Action* blink() {
    // The fades are taken out of the rests, so the cycle keeps its length: 2 * (0.01 + 0.474) is
    // about 0.968 seconds.
    constexpr float kRest = kBlinkSeconds / 2 - kFadeSeconds;
    return act::sequence({act::fadeOut(kFadeSeconds), act::delay(kRest), act::fadeIn(kFadeSeconds), act::delay(kRest)});
}

void onClickLaunchBtn() {
    BVTurboMode::getInstance()->launchTurbo();
}

}  // namespace

bool UIHappinessBar::init() {
    setPosition({visibleSize().width / 2, -100});
    setVisible(false);
    ui::addSprite(this, {.frame = "frame_happinessrate", .at = {0, kMiddle}});
    addFill();
    icon_ = ui::addSprite(this, {.frame = kIconFrame, .at = {-134, kMiddle}});
    addLaunchButton();
    return true;
}

void UIHappinessBar::addFill() {
    stencil_ = Sprite::fromFrame(kFillFrame);
    stencil_->setAnchor(anchor::kLeft);
    // Empty at first. With its anchor on the left, the stencil opens to the right.
    stencil_->setScaleX(0);
    auto* clip = make<ClipNode>(stencil_);
    clip->setPosition({-109, kMiddle});
    addChild(clip);
    addFlowingFill(clip, -1, kFillWidth);
    addFlowingFill(clip, -kFillWidth, 0);
}

void UIHappinessBar::addLaunchButton() {
    launchButton_ = BTN("frame_happinessrate_highlight", {0, kMiddle}, onClickLaunchBtn, this);
    launchButton_->setAnchor(anchor::kCentre);
    Label* label = ui::addLabel(this, {.key = "启动disco", .size = 30, .box = {-90, 42, 206, 34}, .bold = true});
    label->setOutline(palette::kAlert, 2);
    launchLabel_ = label;
    offerLaunch(false);
}

void UIHappinessBar::show() {
    setVisible(true);
    // Rises from the -100 set in init to 0, keeping its x.
    run(act::moveTo(1, {x(), 0}));
}

void UIHappinessBar::setPercent(float fill) {
    // An animation still under way would pull the scale towards its old goal.
    stencil_->stopAllActions();
    stencil_->run(act::scaleTo(0.4f, fill, 1));
}

void UIHappinessBar::setPercent(int parts, int max) {
    // The cast comes before the division: 3 of 4 gives 0.75, where whole numbers would give 0.
    setPercent(max > 0 ? static_cast<float>(parts) / max : 0);
}

void UIHappinessBar::setTurboReady() {
    offerLaunch(true);
}

void UIHappinessBar::offerLaunch(bool offered) {
    launchLabel_->setVisible(offered);
    launchButton_->setVisible(offered);
    // Stopping first keeps a repeated offer from running two blinks at once.
    launchButton_->stopAllActions();
    if (offered) launchButton_->run(act::forever(blink()));
}

// The clean-up serves both directions, so switching on twice leaves one set of coins and one
// drain. Switching off leaves the fill at the width it has reached.
void UIHappinessBar::setTurbo(bool on) {
    stencil_->stopAllActions();
    icon_->stopAllActions();
    icon_->setFrame(kIconFrame);
    if (coins_) std::exchange(coins_, nullptr)->removeFromParent();
    if (!on) return;

    offerLaunch(false);
    stencil_->setScaleX(1);
    stencil_->run(act::scaleTo(BVTurboMode::kSeconds, 0, 1));
    icon_->run(act::forever(act::animate(BVResUtil::getHappyIconAnim())));
    coins_ = Particles::fromFile("particle_throwcoin.plist");
    coins_->setPosition(icon_->position() + Vec2{0, 50});
    addChild(coins_);
}

void UIHappinessBar::flyDrop(const DropVO* drop) {
    Sprite* flyer =
        ui::addSprite(this, {.frame = kIconFrame, .at = Vec2{drop->x, drop->y} - position(), .scale = 0.8f});
    flyer->run(act::sequence({ui::flightInto(icon_, flyer), act::removeSelf()}));
}
