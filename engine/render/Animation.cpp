/*
 * Stores animations by key and plays them as an action. `Animate` takes its length from the
 * animation and, on each step, turns the progress into a frame index for the target sprite.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/Sprite.h"

namespace stage {
namespace {

std::unordered_map<std::string, Ref<Animation>>& cache() {
    static auto* animations = new std::unordered_map<std::string, Ref<Animation>>;
    return *animations;
}

class Animate : public Action {
public:
    // Without an animation the action lasts no time, and `step` does nothing.
    explicit Animate(Animation* animation) : Action(animation ? animation->duration() : 0), animation_(animation) {}

protected:
    void begin() override {
        sprite_ = dynamic_cast<Sprite*>(target());
        // Forgotten on every start, so that a replay sets its first frame again.
        shown_ = -1;
    }

    void step(float t) override {
        if (!sprite_ || !animation_ || animation_->frames().empty()) return;
        const int count = static_cast<int>(animation_->frames().size());
        // With 4 frames, 0.5 gives index 2, and 1 gives 4, which is clamped to 3. The tolerance
        // keeps a rounding error just below a boundary from showing the earlier frame.
        const int index = std::clamp(static_cast<int>(t * count + kTimeTolerance), 0, count - 1);
        if (std::exchange(shown_, index) != index) sprite_->setFrame(animation_->frames()[index].get());
    }

private:
    Ref<Animation> animation_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
};

}  // namespace

Animation* Animation::find(const std::string& key) {
    const auto found = cache().find(key);
    return found == cache().end() ? nullptr : found->second.get();
}

void Animation::store(const std::string& key, Animation* animation) {
    cache()[key] = animation;
}

void Animation::forgetUnloaded() {
    // A frame is also stale when its name now finds another object, as after a reload.
    const auto isUnloaded = [](const SpriteFrame* frame) { return SpriteFrame::find(frame->name()) != frame; };
    std::erase_if(cache(), [&](const auto& entry) { return std::ranges::any_of(entry.second->frames(), isUnloaded); });
}

void Animation::addFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

Action* act::animate(Animation* animation) {
    return make<Animate>(animation);
}

}  // namespace stage
