// The three animations that the engine lacks. They are made with `make_auto`, and none can be played backwards.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

// Jolts a node to the right of and above where it started, and leaves it where the last jolt put it.
class UTShake : public stage::Action {
public:
    bool init(int maxOffset, float duration);
    virtual UTShake* clone() const;

protected:
    void begin() override;
    void step(float t) override;

    int maxOffset_ = 0;
    stage::Vec2 origin_;
};

// Trembles a node about its starting height, while other actions may move it sideways.
class UTShakeUpDownOnly : public UTShake {
public:
    UTShakeUpDownOnly* clone() const override;

protected:
    void step(float t) override;
};

// Scales a node from rest with constant acceleration.
class ScaleToWithAcce : public stage::Action {
public:
    bool init(float targetScale, float duration);
    ScaleToWithAcce* clone() const;

    // How much the scale has changed at the fraction `t` of the duration.
    float getDistance(float t) const { return (targetScale_ - startScale_) * t * t; }

protected:
    void begin() override;
    void step(float t) override;

private:
    float targetScale_ = 1;
    float startScale_ = 1;
};
