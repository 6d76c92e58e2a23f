/*
 * Builds two pieces for HUD bars: a number label that keeps its font size, and the action that
 * flies a drop to an icon and then settles its scale.
 */
#include "ui/HudParts.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "ui/Layout.h"

using namespace stage;

namespace ui {
namespace {

constexpr float kCounterHeight = 47;

int randomBend() {
    return randomInt(50, 100);
}

}  // namespace

Label* addCounter(Node* bar, const std::string& text, Vec2 topLeft, float width, HAlign align) {
    Label* label = addLabel(
        bar, {.text = text, .type = BVLabel::NUMBER_FONT, .box = {topLeft, {width, kCounterHeight}}, .align = align});
    // Overrides the shrinking that the label factory sets.
    label->setOverflow(Label::Overflow::spill);
    return label;
}

Action* flightInto(const Node* icon, const Node* drop, const Flight& flight) {
    // Read once here, so the flight does not follow an icon that moves later.
    const Vec2 end = icon->boundingBox().centre();
    // Both control points sit at the icon's x. With the icon at y 900, the drop at 200 and bends
    // of 60 and 80, they lie at 260 and 820.
    const Vec2 first{end.x, drop->y() + randomBend()};
    const Vec2 second{end.x, end.y - randomBend()};
    return act::sequence({act::eased(ease::Out{flight.easeRate}, act::bezierTo(flight.seconds, first, second, end)),
                          act::eased(ease::backOut, act::scaleTo(flight.settleSeconds, 1))});
}

}  // namespace ui
