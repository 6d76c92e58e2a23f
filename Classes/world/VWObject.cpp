/*
 * Keeps an object's position on screen and its drawing depth in step with its tile, and turns
 * facings into nearby tiles. initFromTilePos comes first, since the footprint it stores decides
 * how the position is worked out. The helpers for the tiles in front, behind and beside share one
 * path: a direction becomes a unit step along x or y, which is multiplied by the distance and
 * added to the tile. Speech bubbles are only announced by events.
 */
#include "world/VWObject.h"

#include "BVResUtil.h"
#include "core/UTMath.h"
#include "core/events/SceneEvents.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

using namespace stage;

namespace {

// The directions are numbered clockwise.
eDirection turned(eDirection from, int quarters) {
    constexpr int kDirections = 4;
    if (from < DIR_UP_LEFT || from > DIR_DOWN_LEFT) return DIR_DOWN_RIGHT;
    // Counts from the first direction and wraps round: DIR_DOWN_LEFT is 3 steps on, and one
    // quarter more gives (3 + 1) % 4 = 0, which is DIR_UP_LEFT.
    return static_cast<eDirection>((from - DIR_UP_LEFT + quarters) % kDirections + DIR_UP_LEFT);
}

}  // namespace

VWObject::~VWObject() {
    hideChat();
}

bool VWObject::initFromTilePos(Vec2 tile, int width, int height) {
    footprintW = width;
    footprintH = height;
    tilePos = tile;
    calcPxPosAndSet();
    return true;
}

void VWObject::setPos(Vec2 tile) {
    tilePos = tile;
    calcPxPosAndSet();
}

void VWObject::calcPxPosAndSet() {
    const bool singleTile = footprintW <= 1 && footprintH <= 1;
    // A larger footprint is centred over all its tiles, not over the one in tilePos.
    setPosition(singleTile ? utmath::calcPxPosCenter(tilePos.x, tilePos.y)
                           : utmath::calcPxPosCenter2(tilePos.x, tilePos.y, footprintW, footprintH));
    validateOrder();
}

void VWObject::validateOrder() {
    setZOrder(utmath::calcZOrder(static_cast<int>(tilePos.x), static_cast<int>(tilePos.y), zOrderExtra));
}

void VWObject::clickResponse() {
    run(act::sequence({act::scaleTo(0.05f, 0.9f * baseScale), act::scaleTo(0.05f, 1.1f * baseScale, 1.2f * baseScale),
                       act::scaleTo(0.15f, baseScale)}));
}

void VWObject::spawnEffect() {
    setVisible(true);
    setScale(0.0001f);
    run(act::sequence({act::scaleTo(0.3f, 1.1f * baseScale, 1.2f * baseScale), act::scaleTo(0.05f, 1.2f, 1.1f),
                       act::scaleTo(0.15f, baseScale)}));
}

bool VWObject::hitTest(const Vec2& point) {
    return getHitArea().contains(point);
}

Rect VWObject::getHitArea() {
    return boundingBox();
}

void VWObject::headChat(const std::string& text, bool persistent, bool alwaysVisible) {
    HeadChatVO chat{this, text, persistent, alwaysVisible};
    // The chat is a local whose address is passed on, so a listener has to copy whatever it wants
    // to keep after this call.
    emit(N_PEOPLE_HEADCHAT_SHOW, &chat);
}

void VWObject::hideChat() {
    emit(N_PEOPLE_HEADCHAT_HIDE, this);
}

eDirection VWObject::getInverseDirection() const {
    return turned(direction, 2);
}

eDirection VWObject::getLeftDirection() const {
    // Three quarters clockwise are one quarter anticlockwise.
    return turned(direction, 3);
}

eDirection VWObject::getRightDirection() const {
    return turned(direction, 1);
}

int VWObject::getXMultiplyByDirection(eDirection towards) {
    // Gives 1 for DIR_DOWN_RIGHT, -1 for DIR_UP_LEFT and 0 otherwise, as those two run along x.
    return (towards == DIR_DOWN_RIGHT) - (towards == DIR_UP_LEFT);
}

int VWObject::getYMultiplyByDirection(eDirection towards) {
    return (towards == DIR_DOWN_LEFT) - (towards == DIR_UP_RIGHT);
}

Vec2 VWObject::tileTowards(eDirection towards, int tiles) const {
    // From tile (5, 5), two tiles towards DIR_UP_RIGHT give (5, 3).
    return tilePos + Vec2(getXMultiplyByDirection(towards) * tiles, getYMultiplyByDirection(towards) * tiles);
}

Vec2 VWObject::getPosInFrontOfMe(int tiles) const {
    // Without a facing both steps are 0, so the result is the object's own tile.
    return tileTowards(direction, tiles);
}

Vec2 VWObject::getPosBehindMe(int tiles) const {
    return tileTowards(direction == DIR_NONE ? DIR_UP_LEFT : getInverseDirection(), tiles);
}

Vec2 VWObject::getPosBesideLeftOfMe(int tiles) const {
    return tileTowards(direction == DIR_NONE ? DIR_DOWN_LEFT : getLeftDirection(), tiles);
}

Vec2 VWObject::getPosBesideRightOfMe(int tiles) const {
    return tileTowards(direction == DIR_NONE ? DIR_UP_RIGHT : getRightDirection(), tiles);
}

Sprite* VWObject::addStanding(const std::string& frame, Animation* loop, Vec2 at) {
    Sprite* sprite = Sprite::fromFrame(frame);
    sprite->setAnchor(anchor::kBottom);
    sprite->setPosition(at);
    if (loop) sprite->run(act::forever(act::animate(loop)));
    addChild(sprite);
    return sprite;
}

Rect VWObject::pictureArea(const Sprite* sprite) const {
    // The box is measured in this object's space, while taps arrive in the parent's.
    return toParentTransform().apply(BVResUtil::calcFrameBoundingBox(sprite));
}
