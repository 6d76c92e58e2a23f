/*
 * Puts messages on the screen and shakes the HUD. Alerts, confirmations and shortage offers go
 * through the panel stack, while short labels and lines of flying text are added straight to the
 * HUD above panels and dialogs. The flying texts share one launcher, and its callers add a tremble
 * or a portrait to the label it returns. Shakes move the bars and the panel stack about fixed rest
 * positions, to which they are returned before each new shake.
 */
#include "core/CustomActions.h"
#include "core/Lifetime.h"
#include "core/Palette.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "panels/shop/UIInsufficientPromoptionPanel.h"
#include "ui/UIAlert.h"
#include "ui/UIAlertLabel.h"
#include "ui/UIMain.h"
#include "ui/UIPanelStack.h"
#include "ui/UITop.h"
#include "world/SpriteShaders.h"

using namespace stage;

namespace {

constexpr float kBarrageSeconds = 15;
constexpr float kBarrageMargin = 80;
constexpr float kPlainFontSize = 24;
constexpr float kLoudFontSize = 35;
constexpr int kTremble = 2;
constexpr float kPortraitHeightInLines = 1.5f;

constexpr float kShakeReach = 10;

template <class Alert>
Alert* makeConfirm(const std::string& text, std::function<void(bool)> callback) {
    auto* alert = make_auto<Alert>();
    alert->showConfirm(text, std::move(callback));
    return alert;
}

Action* sway(float reach) {
    // The steps add up to zero, so a full round ends where it began: with a reach of 10 the node
    // goes to 10, to -10 and back to 0 in 0.2 seconds.
    return act::sequence(
        {act::moveBy(0.05f, {reach, 0}), act::moveBy(0.1f, {-2 * reach, 0}), act::moveBy(0.05f, {reach, 0})});
}

Action* jolt(float reach) {
    // Moves of no duration make it jump instead of glide. The pauses also total 0.2 seconds, which
    // keeps it in step with sway when both repeat.
    return act::sequence({act::moveBy(0, {0, reach}), act::delay(0.05f), act::moveBy(0, {0, -2 * reach}),
                          act::delay(0.1f), act::moveBy(0, {0, reach}), act::delay(0.05f)});
}

}  // namespace

void UIMain::showAlertBox(const std::string& text) {
    auto* alert = make_auto<UIAlert>();
    alert->showAlert(text);
    showPanelOnStack(alert);
}

void UIMain::showConfirm(const std::string& text, std::function<void(bool)> callback) {
    showPanelOnStack(makeConfirm<UIAlert>(text, std::move(callback)));
}

void UIMain::showConfirmLocked(const std::string& text, std::function<void(bool)> callback) {
    showPanelOnStack(makeConfirm<UILockedAlert>(text, std::move(callback)));
}

void UIMain::showGoldAlertDialog(int shortfall) {
    showPanelOnStack(make_auto<UIInsufficientPromoptionPanel>("cash", shortfall));
}

void UIMain::showGreenEssenceAlertDialog(int shortfall) {
    showPanelOnStack(make_auto<UIInsufficientPromoptionPanel>("oil", shortfall));
}

void UIMain::showAlertLabel(const std::string& text) {
    // Labels are dropped while another scene covers the HUD, for the reason given at covered_.
    if (covered_) return;
    auto* label = make_auto<UIAlertLabel>();
    label->showAlert(text);
    addChild(label, kMessageZ);
}

Label* UIMain::launchBarrage(const std::string& text, float fontSize) {
    const Size screen = visibleSize();
    const float y = randomReal(kBarrageMargin, screen.height - kBarrageMargin);
    Label* label = BVLabel::create(fontSize, screen.width, y, this, text);
    label->setBold();
    label->setOutline(palette::kAlert, 2);
    label->setZOrder(kMessageZ);
    // A covered HUD still launches the text, but unseen, because callers go on to use the returned
    // label. Visibility is settled here once for the whole flight.
    label->setVisible(!covered_);
    // The line starts at the right edge and ends a full screen width beyond the left one. On a
    // screen 640 wide that is 1280 in 15 seconds, after which it removes itself.
    label->run(act::sequence({act::moveTo(kBarrageSeconds, {-screen.width, y}), act::removeSelf()}));
    return label;
}

void UIMain::showTextBarrage(const std::string& text) {
    launchBarrage(text, kPlainFontSize);
}

void UIMain::showTextBarrageWithShake(const std::string& text) {
    // Runs beside the flight and is given the same duration.
    launchBarrage(text, kLoudFontSize)->run(make_auto<UTShakeUpDownOnly>(kTremble, kBarrageSeconds));
}

void UIMain::showTextBarrageWithProfileImage(const std::string& text, Sprite* portrait) {
    Label* label = launchBarrage(text, kLoudFontSize);
    portrait->setAnchor(anchor::kBottomRight);
    // The portrait's right side ends 2 before the label's left edge. As a child of the label it
    // flies along and goes away with it.
    portrait->setPosition({-2, 0});
    const float height = portrait->size().height;
    // A label 40 high and a portrait 120 high give a scale of 0.5, so the portrait stands 60 high.
    // One without height keeps its scale.
    if (height > 0) portrait->setScale(kPortraitHeightInLines * label->size().height / height);
    VipCustomerSetShader(portrait);
    label->addChild(portrait);
}

void UIMain::onTextBarrageEvent(const std::vector<std::string>& textAndFrame) {
    // The first string is the text and the second a frame name; an event with fewer than two is
    // ignored.
    if (textAndFrame.size() >= 2) showTextBarrageWithProfileImage(textAndFrame[0], Sprite::fromFrame(textAndFrame[1]));
}

void UIMain::startShake() {
    runShake(true);
    shaking_ = true;
}

void UIMain::stopShake() {
    settleShake();
    shaking_ = false;
}

void UIMain::shakeOnce() {
    runShake(false);
}

void UIMain::runShake(bool forever) {
    const auto shake = [forever](Node* node, Action* round) { node->run(forever ? act::forever(round) : round); };
    // The shakes are relative moves, so starting one halfway through another would leave the node
    // shifted for good.
    settleShake();
    shake(topBar_, sway(-kShakeReach));
    // The opposite sign makes the bottom menu swing against the top bar.
    shake(bottomMenu_, sway(kShakeReach));
    shake(panelStack_, jolt(kShakeReach));
}

void UIMain::settleShake() {
    for (Node* bar : {static_cast<Node*>(topBar_), bottomMenu_.get()}) {
        // Stops whatever else is running on these nodes too, not just a shake.
        bar->stopAllActions();
        bar->setX(0);
    }
    panelStack_->stopAllActions();
    // The stack rests at half the screen's height, not at zero like the bars' x, so this must
    // agree with where it is placed.
    panelStack_->setY(visibleSize().height / 2);
}
