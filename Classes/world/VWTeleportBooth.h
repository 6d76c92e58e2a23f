// The booth out of which customers step. Its light breathes while it is idle, and the clock on its roof counts down
// to the next recruit.
#pragma once

#include "core/Events.h"
#include "world/VWObject.h"

class VWSpriteNum;

class VWTeleportBooth : public VWObject {
public:
    bool init(stage::Vec2 tile);

    // Starts the three seconds of an arrival, from the beginning if one is under way.
    void teleportBegin();
    stage::Rect getHitArea() override { return pictureArea(body_); }

private:
    void addHeadClock();
    void refreshHeadClock();

    void teleportArrive();
    void teleportOpen();
    void teleportReady();

    void startBreathing();
    void teleportBreath();
    void changeBreathLevel(float step);
    void breathStop();
    void breathRecovery();

    stage::Sprite* body_ = nullptr;
    stage::Sprite* breathLight_ = nullptr;
    float breathLevel_ = 0;
    VWSpriteNum* headClock_ = nullptr;
    Listeners listeners_;
};
