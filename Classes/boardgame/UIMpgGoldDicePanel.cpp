/*
 * Shows six dice on a strip that the player drags sideways, and reports the face in the middle on
 * confirmation. While dragging, each die stands at its home plus the distance dragged, and chosen_
 * follows the die nearest the centre. On release the homes are laid out anew around the choice,
 * and a short timer brings the dice there. Dice are moved through place, which derives their size
 * and brightness from x.
 */
#include "boardgame/UIMpgGoldDicePanel.h"

#include <algorithm>
#include <cmath>

#include "BVResUtil.h"
#include "engine/base/Format.h"
#include "engine/events/Input.h"
#include "engine/render/ClipNode.h"
#include "engine/scene/Scheduler.h"

using namespace stage;

namespace {

constexpr float kSpacing = 70;
constexpr float kCentreX = -5;
constexpr UIMpgGoldDicePanel::ViewArg kAside{0.45f, 180};
constexpr UIMpgGoldDicePanel::ViewArg kCentred{0.8f, 255};

constexpr const char* kSnapKey = "dices_moving_back";
constexpr int kSnapSteps = 7;
constexpr float kSnapInterval = 0.02f;

}  // namespace

UIMpgGoldDicePanel::ViewArg UIMpgGoldDicePanel::getViewArgByPosX(float x) {
    // Runs from 1 at the centre down to 0 at 70 or more away. At x = 30 the distance is 35, so
    // nearness is 0.5, the scale 0.625 and the opacity 217.
    const float nearness = std::max(0.f, (kSpacing - std::abs(x - kCentreX)) / kSpacing);
    return {std::lerp(kAside.scale, kCentred.scale, nearness),
            static_cast<int>(kAside.opacity + nearness * (kCentred.opacity - kAside.opacity))};
}

bool UIMpgGoldDicePanel::init(std::function<void(int)> onChosen) {
    onChosen_ = std::move(onChosen);
    background_ = ui::addSprite(this, {.frame = "gold_dice_panel"});
    initScrollView();
    ui::addSprite(this, {.frame = "gold_dice_light"});
    ui::addSprite(this, {.frame = "gold_dice_profile_pic"});
    addKey({.box = {kCentreX + 0.5f, -58, 77, 34}, .caption = "确定按钮", .captionSize = 30}, [this] { onConfirm(); });

    UIMPGPanelBase::init(true);
    setScale(scale() * 1.5f);
    return true;
}

void UIMpgGoldDicePanel::initScrollView() {
    auto* window = make<ClipNode>(Sprite::fromFrame("gold_dice_panel_mask"), 0.f);
    addChild(window);
    strip_ = ui::addGroup(window);
    // Has to come before the loop, which places the dice at these homes.
    centreHomesOnChoice();
    for (int face = 1; face <= kFaces; ++face) {
        ui::addSprite(strip_, {.frame = format("dice_%d_5", face), .at = {0, -30}, .anchor = anchor::kBottom})
            ->setTag(face);
        place(face, homes_[face - 1]);
    }
    listenToTouch(this, {.began = [this](Touch& touch) { return onTouchBegin(touch); },
                         .moved = [this](Touch& touch) { onTouchMoved(touch); },
                         .ended = [this](Touch& touch) { onTouchEnded(touch); },
                         .cancelled = [this](Touch& touch) { onTouchCanceled(touch); }});
}

void UIMpgGoldDicePanel::place(int face, float x) {
    const auto [scale, opacity] = getViewArgByPosX(x);
    const auto grey = static_cast<std::uint8_t>(opacity);
    Node* die = strip_->childByTag(face);
    die->setX(x);
    die->setScale(scale);
    die->setOpacity(opacity);
    die->setColor({grey, grey, grey});
}

void UIMpgGoldDicePanel::centreHomesOnChoice() {
    // With face 3 chosen, face 1 is at home at -145, face 3 at -5 and face 6 at 205.
    for (int face = 1; face <= kFaces; ++face) homes_[face - 1] = kCentreX + kSpacing * (face - chosen_);
}

bool UIMpgGoldDicePanel::onTouchBegin(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    if (isLeaving() || !background_->boundingBox().contains(point)) return false;
    // Stops a slide that is still running, which would otherwise move the dice against the finger.
    unschedule(kSnapKey);
    touchStartX_ = point.x;
    return true;
}

void UIMpgGoldDicePanel::onTouchMoved(const Touch& touch) {
    const float dragged = toLocal(touch.position).x - touchStartX_;
    const int before = chosen_;
    // Starts at 420. If every die is farther away than that, the choice stays as it was; of two
    // equally near dice the lower face wins.
    float nearest = kFaces * kSpacing;
    for (int face = 1; face <= kFaces; ++face) {
        const float x = homes_[face - 1] + dragged;
        place(face, x);
        if (const float distance = std::abs(x - kCentreX); distance < nearest) {
            nearest = distance;
            chosen_ = face;
        }
    }
    if (chosen_ != before) BVResUtil::playSfx("touch.mp3");
}

void UIMpgGoldDicePanel::onTouchEnded(const Touch& touch) {
    // Takes in the last finger position first. The homes may change only afterwards, since the
    // drag is measured from the old ones.
    onTouchMoved(touch);
    centreHomesOnChoice();
    // The dice keep their spacing, so the first one's way home holds for all. The step is signed:
    // dice that stand 21 too far right get a step of -3.
    const float step = (homes_[0] - strip_->childByTag(1)->x()) / kSnapSteps;
    unschedule(kSnapKey);
    scheduler().schedule(this, kSnapKey, {.interval = kSnapInterval, .repeat = kSnapSteps - 1},
                         [this, step] { snapBack(step); });
}

void UIMpgGoldDicePanel::snapBack(float step) {
    for (int face = 1; face <= kFaces; ++face) {
        const float x = strip_->childByTag(face)->x();
        const float home = homes_[face - 1];
        // Going through place makes the dice grow and brighten as they slide.
        place(face, std::abs(x - home) < step ? home : x + step);
    }
}

void UIMpgGoldDicePanel::onConfirm() {
    // The callback is called unchecked, so init needs a real one.
    leaveAfter([this] { onChosen_(chosen_); });
}
