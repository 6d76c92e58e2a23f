// The base of every character that walks: an animated body, and walking tile by tile along a path.
#pragma once

#include <string>
#include <vector>

#include "world/VWObject.h"

class BVTrackFinder;

class VWPeople : public VWObject {
public:
    bool init(const std::string& bodyName, eDirection facing, stage::Vec2 tile);

    virtual std::string getPeopleName();
    // A frame delay of 0 is the usual pace.
    virtual void setDirAct(eDirection facing, ePeopleAct act, float frameDelay);
    void setDirection(eDirection facing) { setDirAct(facing, currentAct_, 0); }
    void setAct(ePeopleAct act) { setDirAct(direction, act, 0); }
    // Empty unless it is walking.
    std::string getCurrentFrameName() const;
    bool isMirrored() const { return direction == DIR_UP_LEFT || direction == DIR_DOWN_RIGHT; }
    stage::Rect getHitArea() override;

    // Walks to within `near` tiles of the target and then calls `onArrive`, never inside this call. A step under way
    // is finished first. False when there is no way.
    bool moveTo(stage::Vec2 target, int arriveId = 0, int near = 0);
    // These two end a walk without an arrival.
    void stopMove();
    void setPos(stage::Vec2 tile) override;
    bool isMoving() const { return moving_; }
    // Seconds for one tile.
    virtual float moveDuration();
    virtual BVTrackFinder* getTrackFinder();

    // The facing for a step to a neighbouring tile, and towards a far one.
    eDirection directFaceTo(int tx, int ty) const;
    eDirection directFaceTo2(int tx, int ty) const;

protected:
    static constexpr int kBodyActionTag = 1;
    static constexpr int kStepActionTag = 2;

    virtual void onArrive();
    virtual void moveOneStep();

    stage::Node* bodyHolder_ = nullptr;  // mirrors the body and what it carries
    stage::Sprite* body_ = nullptr;
    std::string bodyName_;
    ePeopleAct walkAct_ = ACT_WALK;
    ePeopleAct currentAct_ = ACT_IDLE;

private:
    void dropPath();

    bool moving_ = false;
    int arriveId_ = 0;
    std::vector<stage::Vec2> path_;
    std::size_t pathIndex_ = 0;
};
