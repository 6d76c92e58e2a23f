/*
 * Builds a dimmed ground and a looping spinner around the screen's centre, and leaves them hidden
 * until show is called.
 */
#include "ui/UIIndicator.h"

#include <algorithm>

#include "BVResUtil.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr int kAboveEverything = 90000000;
constexpr int kDimOpacity = 178;

}  // namespace

bool UIIndicator::init() {
    const Size screen = visibleSize();
    setPosition(screen.centre());
    setZOrder(kAboveEverything);

    // A button rather than a sprite, since the ground has to take touches.
    Button* dimBackground = Button::fromFile("indicatorBG.png");
    // A square of the longer side covers either orientation: 1280 x 720 gives 1280 x 1280.
    const float side = std::max(screen.width, screen.height);
    dimBackground->setSize({side, side});
    dimBackground->setOpacity(kDimOpacity);
    addChild(dimBackground, 1);

    Sprite* spinner = ui::addSprite(this, {.frame = "CD_00_noArrow", .z = 2});
    spinner->run(act::forever(act::animate(BVResUtil::getIndicatorAnim())));
    hide();
    return true;
}
