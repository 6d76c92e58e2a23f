// What the world's fixtures keep doing with their sprites.
#pragma once

#include <string>

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

// Machines and their slots are drawn this much larger than their frames.
inline constexpr float kMachineScale = 1.66f;

// A sprite that stands on the point with the middle of its bottom edge.
inline stage::Sprite* standingSprite(const std::string& frame, stage::Vec2 at = {}) {
    stage::Sprite* sprite = stage::Sprite::fromFrame(frame);
    sprite->setAnchor(stage::anchor::kBottom);
    sprite->setPosition(at);
    return sprite;
}

inline stage::Action* looping(stage::Animation* animation) {
    return stage::act::forever(stage::act::animate(animation));
}

inline constexpr int kPlayTag = 1;

inline void stopPlaying(stage::Node* sprite) {
    sprite->stopActionsByTag(kPlayTag);
}

// Takes the place of whatever an earlier `play` started on the sprite.
inline void play(stage::Node* sprite, stage::Action* action) {
    stopPlaying(sprite);
    sprite->run(action, kPlayTag);
}
