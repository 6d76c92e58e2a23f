/*
 * Plays a throw as a chain of callbacks. UIDice rolls and lands, then calls diceEnd, which shows a
 * face for half a second and leaves; leaving calls the owner's onLeave and slides the panel out.
 */
#include "boardgame/UIMDicePanel.h"

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"

using namespace stage;

namespace {

// Throws of 1 and 2 get the sad face, 3 and above the happy one.
constexpr int kHighestSadThrow = 2;
constexpr float kFaceSeconds = 0.5f;

}  // namespace

bool UIDice::init(int value, std::function<void()> onLanded) {
    onLanded_ = std::move(onLanded);
    // The landing animation is chosen by the value, so the roll before it can be random.
    ui::addSprite(this, {.frame = "dice_0"})
        ->run(act::sequence({act::animate(BVResUtil::getDiceRandomAnim()),
                             act::animate(BVResUtil::getDiceFinalAnim(value)), act::call([this] { cleanSelf(); })}));
    return true;
}

bool UIMDicePanel::init(int value, std::function<void()> onLeave) {
    value_ = value;
    onLeave_ = std::move(onLeave);

    ui::addSprite(this, {.frame = "dice_background"});
    auto* dice = make_auto<UIDice>(value, [this] { diceEnd(); });
    dice->setScale(0.9f);
    dice->setPosition({0, 6});
    addChild(dice);
    board::loop(ui::addSprite(this, {.frame = BVResUtil::getMonopolyGameDicePanelFirst()}),
                BVResUtil::getMonopolyGameDicePanelAnim());
    face_ = ui::addSprite(this, {.frame = BVResUtil::getMPGDiceFaceNormal()});

    UIMPGPanelBase::init(true);
    // Multiplies the scale that the base's init has just set, so it has to come after that call.
    setScale(scale() * 1.75f);
    return true;
}

void UIMDicePanel::diceEnd() {
    run(act::sequence({act::call([this] { showFace(); }), act::delay(kFaceSeconds), act::call([this] { exit(); })}));
}

void UIMDicePanel::showFace() {
    board::loop(face_, value_ > kHighestSadThrow ? BVResUtil::getMPGDiceFaceHappy() : BVResUtil::getMPGDiceFaceSad());
}
