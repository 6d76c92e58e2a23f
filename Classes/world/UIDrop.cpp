/*
 * Sets up a drop in one go: picture, scattered position, a short hop, then an endless pulse.
 * Everything after init is left to the actions.
 */
#include "world/UIDrop.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"

using namespace stage;

namespace {

constexpr Vec2 kScatter{16, 32};
constexpr Vec2 kHop{0, 58};
constexpr float kHopSeconds = 0.3f;
constexpr float kRestingScale = 0.6f;
constexpr float kRestSeconds = 1.2f;
constexpr float kPulseSeconds = 0.6f;

const char* frameOf(eDropType kind) {
    switch (kind) {
        case DROP_COIN: return "icon_cash";
        case DROP_RENQI: return "icon_oil";
        case DROP_TICKET: return "mpg_ticket";
    }
    return nullptr;
}

}  // namespace

bool UIDrop::init(eDropType dropKind, int dropAmount, float x, float y, float delay, bool tip) {
    const char* picture = frameOf(dropKind);
    if (!picture) return false;
    setFrame(picture);
    kind = dropKind;
    amount = dropAmount;
    accountantTip = tip;

    // Up to 16 sideways and 32 up or down, so drops from one point do not pile up exactly.
    setX(x + randomReal(-kScatter.x, kScatter.x));
    setY(y + randomReal(-kScatter.y, kScatter.y));
    // Both actions run side by side, so the drop shrinks while it hops.
    run(act::eased(ease::backInOut, act::scaleTo(kHopSeconds, kRestingScale)));
    run(act::eased(ease::sineOut, act::moveBy(kHopSeconds, kHop)));

    setVisible(delay <= 0);
    // Without a delay a round takes 1.2 + 0.6 + 0.6 = 2.4 seconds, and its opening rest outlasts
    // the hop, so the two scalings do not meet. With a delay, the show step reveals the hidden
    // drop.
    run(act::forever(act::sequence({act::delay(delay > 0 ? delay : kRestSeconds), act::show(),
                                    act::scaleTo(kPulseSeconds, 1), act::scaleTo(kPulseSeconds, kRestingScale)})));
    return true;
}
