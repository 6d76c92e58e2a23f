/*
 * Drives the build tower through a chain in which a step's closing callback starts the next: spawn
 * leads into building, finish leads into flyToSky, and that ends in removal. While it builds, a
 * tick once a second turns the time window into the percent shown, and ends itself when the window
 * is over. The window should be set before building runs, since building reads it at once.
 */
#include "world/VWManufacturer.h"

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "features/BVChanceAdBoostModel.h"
#include "world/FixtureSprites.h"

using namespace stage;

namespace {

constexpr const char* kTickKey = "tick";

float skyHeight() {
    return director().visibleSize().height;
}

Action* playOnce(eManufacturerAct move) {
    return act::animate(BVResUtil::getManufacturerAnim(move));
}

}  // namespace

VWManufacturer::~VWManufacturer() {
    removeAdBubble();
}

bool VWManufacturer::init(int lineX, int slotY) {
    lineX_ = lineX;
    slotY_ = slotY;
    container_ = make_auto<Node>();
    addChild(container_);

    NineSlice* pillar = BVResUtil::getS9Sprite("manufacturer_pillar");
    pillar->setAnchor(anchor::kBottom);
    pillar->setPosition({-3, 170});
    pillar->setSize({24, 1600});
    container_->addChild(pillar);

    body_ = standingSprite(BVResUtil::getManufacturerInitFrame());
    container_->addChild(body_);

    digits_ = make_auto<VWManufacturerNum>();
    digits_->setVisible(false);
    container_->addChild(digits_);
    return true;
}

void VWManufacturer::setTimeData(std::int64_t start, std::int64_t end, bool refresh) {
    window_ = {start, end};
    if (refresh) validateTimer();
}

void VWManufacturer::spawn() {
    // The body starts this far up and moves down by the same amount, so it lands at y 0: a visible
    // height of 1000 starts it at 500.
    const float drop = skyHeight() / 2;
    body_->setY(drop);
    play(body_, act::sequence({act::eased(ease::quadOut, act::moveBy(0.5f, {0, -drop})),
                               playOnce(MANUFACTURER_APPEARING), act::call([this] { building(); })}));
}

void VWManufacturer::building() {
    // Scheduled before the first check, so that a window already over ends the tick again within
    // this call.
    scheduleEvery(kTickKey, 1, [this] { validateTimer(); });
    validateTimer();
    digits_->setVisible(true);
    play(body_, act::forever(playOnce(MANUFACTURER_BUILDING)));
}

void VWManufacturer::finish() {
    stopTimer();
    play(body_, act::sequence({playOnce(MANUFACTURER_FINISHING), act::call([this] { flyToSky(); })}));
}

void VWManufacturer::flyToSky() {
    // Here the container moves, so that pillar and digits leave with the body; spawn moves the
    // body alone.
    container_->run(act::sequence({act::moveBy(1, {0, skyHeight()}), act::call([this] { removeFromParent(); })}));
}

void VWManufacturer::validateTimer() {
    if (window_.isOver()) return stopTimer();
    digits_->setNum(window_.percentDone());
}

void VWManufacturer::stopTimer() {
    removeAdBubble();
    unschedule(kTickKey);
    // The build can be finished before its window runs out, and the digits would then stay at the
    // last percent counted.
    digits_->setNum(100);
}

void VWManufacturer::removeAdBubble() const {
    BVChanceAdBoostModel::getInstance()->removeBuildingAdBubble(lineX_, slotY_);
}
