// The base of everything that stands on the map. It knows its tile, footprint and facing, derives its position and
// its drawing depth from them, and answers taps.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "world/Acts.h"

namespace stage {
class Animation;
class Sprite;
}  // namespace stage

struct BVMapMetaVO;

class VWObject : public stage::Node {
public:
    // The places of the current map; set whenever a level has been built.
    static inline BVMapMetaVO* mapMetaVO = nullptr;

    // Takes its bubble with it.
    ~VWObject() override;

    // Every subclass's `init` starts with this.
    bool initFromTilePos(stage::Vec2 tile, int width, int height);
    virtual void setPos(stage::Vec2 tile);
    virtual void calcPxPosAndSet();
    // Whoever changes `tilePos` calls this.
    virtual void validateOrder();

    virtual void clickResponse();
    virtual void spawnEffect();
    // Both in the parent's coordinates.
    virtual bool hitTest(const stage::Vec2& point);
    virtual stage::Rect getHitArea();

    // A speech bubble, which the overlay draws.
    void headChat(const std::string& text, bool persistent = false, bool alwaysVisible = false);
    void hideChat();

    eDirection getDirection() const { return direction; }
    eDirection getInverseDirection() const;
    eDirection getLeftDirection() const;
    eDirection getRightDirection() const;
    static int getXMultiplyByDirection(eDirection towards);
    static int getYMultiplyByDirection(eDirection towards);
    stage::Vec2 getPosInFrontOfMe(int tiles) const;
    stage::Vec2 getPosBehindMe(int tiles) const;
    stage::Vec2 getPosBesideLeftOfMe(int tiles) const;
    stage::Vec2 getPosBesideRightOfMe(int tiles) const;

    stage::Vec2 tilePos;  // of a larger footprint, its front corner
    int footprintW = 0;
    int footprintH = 0;
    eDirection direction = DIR_NONE;
    float baseScale = 1;  // where the bounces come to rest
    int zOrderExtra = 0;  // breaks ties between objects on one tile

protected:
    // A new child that stands on the point with the middle of its bottom edge, and plays `loop` for ever if given.
    stage::Sprite* addStanding(const std::string& frame, stage::Animation* loop = nullptr, stage::Vec2 at = {});
    // The trimmed picture of one of the object's sprites, as a hit area.
    stage::Rect pictureArea(const stage::Sprite* sprite) const;

private:
    stage::Vec2 tileTowards(eDirection towards, int tiles) const;
};
