// The mission giver, who stands at a fixed place and wears a mark while a new mission waits.
#pragma once

#include "world/ExclamationMark.h"
#include "world/VWObject.h"

class VWMissionNpc : public VWObject {
public:
    bool init(stage::Vec2 tile, eDirection facing);

    void highLight();
    void clickResponse() override;
    stage::Rect getHitArea() override { return pictureArea(body_); }

private:
    stage::Sprite* body_ = nullptr;
    ExclamationMark mark_;
};
