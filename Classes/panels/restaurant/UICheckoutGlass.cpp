/*
 * Shows a crack that fades within a second of a hit, and throws splinters, a shake and a sound
 * with it.
 */
#include "panels/restaurant/UICheckoutGlass.h"

#include <algorithm>

#include "BVResUtil.h"
#include "core/events/HudEvents.h"
#include "engine/actions/Actions.h"
#include "engine/base/Format.h"
#include "engine/render/Particles.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr int kHighestStage = 3;
constexpr Vec2 kSplinterOffset{-46, -34.5f};

}  // namespace

bool UICheckoutGlass::init() {
    fragment_ = ui::addSprite(this, {.frame = "glassfragment_00"});
    fragment_->setOpacity(0);
    return true;
}

void UICheckoutGlass::hit() {
    // The opacity tells whether the last crack is still to be seen. Quick hits give the stages 0,
    // 1, 2, 3 and then stay at 3; a hit after the fade starts again at 0.
    crackStage_ = fragment_->opacity() > 0 ? std::min(crackStage_ + 1, kHighestStage) : 0;
    fragment_->setFrame(stage::format("glassfragment_%02d", crackStage_));
    // An older fade that is still running would go on dimming the new crack.
    fragment_->stopAllActions();
    fragment_->setOpacity(255);
    fragment_->run(act::fadeOut(1));

    Particles* splinters = Particles::fromFile("glass.plist");
    splinters->setPosition(position() + kSplinterOffset);
    parent()->addChild(splinters, zOrder());
    emit(N_SHAKE_ONCE);
    BVResUtil::playSfx("glass-break.mp3");
}
