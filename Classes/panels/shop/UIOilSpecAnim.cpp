/*
 * Loops a small bottling scene in which the machine, the belt and six bottles run on separate
 * actions without signalling each other. They stay in step because the belt's cycle and a bottle's
 * cycle both last 2.3 s. Each bottle moves through the slots from right to left, and runOnce
 * starts its own next round.
 */
#include "panels/shop/UIOilSpecAnim.h"

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/ClipNode.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr int kFillingSlot = 2;
constexpr float kSlotWidth = 47;

Action* play(const char* pattern, int lastIndex) {
    return act::animate(BVResUtil::getAnimation(pattern, 0.05f, lastIndex));
}

}  // namespace

bool UIOilSpecAnim::init() {
    constexpr const char* kBackground = "background/background";
    ui::addSprite(this, {.frame = kBackground});
    ui::hang(this, make_auto<UIConveyorBelt>(), {0, -102});
    ui::addSprite(this, {.frame = "machine/machine_00", .at = {-9, 44}})
        ->run(act::forever(play("machine/machine_%02d", 45)));
    ui::addSprite(this, {.frame = "REC/rec_00", .at = {91, 101}})->run(act::forever(play("REC/rec_%02d", 2)));

    // The background frame serves as the stencil, so bottles are drawn only where it has a shape.
    auto* window = make<ClipNode>(Sprite::fromFrame(kBackground));
    for (int index = 0; index < UIBottle::kSlots; ++index) {
        auto* bottle = make_auto<UIBottle>();
        bottle->beginWithIndex(index);
        window->addChild(bottle);
    }
    addChild(window);
    return true;
}

bool UIBottle::init() {
    setY(-48);
    return true;
}

void UIBottle::beginWithIndex(int index) {
    slot_ = index;
    runOnce();
}

void UIBottle::runOnce() {
    // Steps one slot to the left and wraps round; adding kSlots first keeps the remainder from
    // going negative. Index 0 gives (0 + 5) % 6 = 5, at x = 47 * 3 = 141, the right end.
    slot_ = (slot_ + kSlots - 1) % kSlots;
    setX(kSlotWidth * (slot_ - kFillingSlot));
    setFrame(slot_ < kFillingSlot ? "bottle/bottle_22" : "bottle/bottle_00");
    // The filling runs beside the wait, not in its place, so that the bottles cannot drift apart.
    if (slot_ == kFillingSlot) run(act::sequence({act::delay(0.4f), play("bottle/bottle_%02d", 22)}));
    // The filling ends at about 0.4 + 23 * 0.05 = 1.55 s, so a bottle is full before it moves at
    // 1.75 s.
    run(act::sequence({act::delay(1.75f), act::moveBy(0.55f, {-kSlotWidth, 0}), act::call([this] { runOnce(); })}));
}

bool UIConveyorBelt::init() {
    // Two rolls of six frames take 0.6 s; with the pause of 1.7 s that makes the bottles' 2.3 s.
    Action* roll = act::repeat(play("conveyerblet/conveyerbelt_%02d", 5), 2);
    ui::addSprite(this, {.frame = "conveyerblet/conveyerbelt_00"})
        ->run(act::forever(act::sequence({act::delay(1.7f), roll})));
    return true;
}
