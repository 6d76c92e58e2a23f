/*
 * Clips a translucent frame to a mask and slides the frame inside it to show progress; init must
 * run before setPercentage, which uses the cover.
 */
#include "ui/UIProgressShield.h"

#include "engine/actions/Actions.h"
#include "engine/render/ClipNode.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr int kCoverOpacity = 125;

}  // namespace

bool UIProgressShield::init(Sprite* target, SpriteFrame* maskFrame) {
    Sprite* stencil = Sprite::fromFrame(maskFrame);
    stencil->setAnchor(anchor::kBottomLeft);
    auto* clip = make<ClipNode>(stencil, 0.f);
    target->addChild(clip);
    cover_ = ui::addFrame(clip, {.frame = "indicatorBG", .box = {{}, target->size()}, .anchor = anchor::kBottomLeft});
    cover_->setOpacity(kCoverOpacity);
    return true;
}

void UIProgressShield::setPercentage(float percentage, bool animated, float seconds) {
    // Written as a negated range test so that NaN, which fails both comparisons, is turned away
    // too.
    if (!(percentage >= 0 && percentage <= 1)) return;
    percentage_ = percentage;
    // At 0.25 a cover 80 high sits 20 up, baring the target's lowest quarter.
    const Vec2 goal{0, cover_->size().height * percentage};
    cover_->stopAllActions();
    if (animated) {
        cover_->run(act::moveTo(seconds, goal));
    } else {
        cover_->setPosition(goal);
    }
}
