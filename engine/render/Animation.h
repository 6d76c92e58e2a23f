// A list of frames shown one after another, the cache that knows animations by key, and the action that plays one.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace stage {

class Animation : public Object {
public:
    // `delay` is the seconds each frame is shown.
    explicit Animation(float delay) : delay_(delay) {}

    // Null when nothing was stored under the key.
    static Animation* find(const std::string& key);
    static void store(const std::string& key, Animation* animation);
    // Drops the stored animations that show a frame of an unloaded sheet, and with them their hold on its texture.
    static void forgetUnloaded();

    // Null is skipped.
    void addFrame(SpriteFrame* frame);
    const std::vector<Ref<SpriteFrame>>& frames() const { return frames_; }

    void setDelay(float delay) { delay_ = delay; }
    float delay() const { return delay_; }
    float duration() const { return delay_ * frames_.size(); }

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delay_ = 0;
};

namespace act {

// Plays the frames once on a sprite, and stays on the last.
Action* animate(Animation* animation);

}  // namespace act

}  // namespace stage
