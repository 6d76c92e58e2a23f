// One of the six staff who can be hired: lively and in colour once owned, grey and still before.
#pragma once

#include <string>

#include "world/VWObject.h"

class VWBuffNpc : public VWObject {
public:
    // Stands where `mapMetaVO` has a place of that name.
    bool init(const std::string& name);

    void setEnable(bool on);
    bool isEnabled() const { return enabled_; }
    // A generous square, whatever the picture's size.
    stage::Rect getHitArea() override;

    std::string npcName;

private:
    stage::Sprite* body_ = nullptr;
    bool enabled_ = false;
};
