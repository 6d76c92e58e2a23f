// The camera man, who stands at a fixed place and passes a remark every two minutes.
#pragma once

#include "world/VWObject.h"

class VWCameraMan : public VWObject {
public:
    bool init(stage::Vec2 tile);

    stage::Rect getHitArea() override { return pictureArea(body_); }

private:
    void onUpdate();

    stage::Sprite* body_ = nullptr;
};
