/*
 * Plays a customer's burst in two timed phases under one node. explodeFor places the node and
 * starts two copies of the picture. A timer then swaps them for the explosion animation, whose
 * last action removes the node.
 */
#include "world/VWCustomerExplosion.h"

#include "BVResUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "world/SpriteShaders.h"

using namespace stage;

VWCustomerExplosion* VWCustomerExplosion::create() {
    return make<VWCustomerExplosion>();
}

void VWCustomerExplosion::explodeFor(SpriteFrame* frame, float x, float y, int depth, bool vip) {
    constexpr float kJolt = 0.05f;
    // Just longer than the shaking, 10 rounds of 4 × 0.05 seconds, and the swelling, 5 rounds of
    // 0.4 seconds, which both last 2 seconds.
    constexpr float kSwellingSeconds = 2.01f;
    setPosition({x, y});
    setZOrder(depth);
    const auto addCopy = [&] {
        Sprite* copy = Sprite::fromFrame(frame);
        copy->setAnchor(anchor::kBottom);
        if (vip) VipCustomerSetShader(copy);
        addChild(copy);
        return copy;
    };

    Sprite* shaking = addCopy();
    shaking->setOpacity(200);
    shaking->run(act::repeat(act::sequence({act::moveTo(kJolt, {3, 3}), act::moveTo(kJolt, {-3, 0}),
                                            act::moveTo(kJolt, {3, 0}), act::moveTo(kJolt, {-3, -3})}),
                             10));

    Sprite* pulsing = addCopy();
    pulsing->run(act::repeat(act::sequence({act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1)}), 5));
    // One round takes 2.2 seconds, so the change of phase at 2.01 seconds cuts off even the first.
    pulsing->run(act::repeat(act::sequence({act::fadeOut(1.2f), act::fadeIn(1)}), 5));

    scheduleOnce("explodePhrase2", kSwellingSeconds, [this] { explodePhrase2(); });
}

void VWCustomerExplosion::explodePhrase2() {
    removeAllChildren();
    Sprite* burst = Sprite::fromFrame(BVResUtil::getEmptyFrame());
    burst->setAnchor(anchor::kBottom);
    addChild(burst);
    burst->run(act::sequence({act::animate(BVResUtil::getExplodeEffectAnim()), act::delay(1), act::fadeOut(1),
                              act::call([this] { explodeEnd(); })}));
}

void VWCustomerExplosion::explodeEnd() {
    removeFromParent();
}
