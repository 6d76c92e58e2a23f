// The mark over the head of a character who has something for the player.
#pragma once

#include "engine/scene/Node.h"

class ExclamationMark {
public:
    // Showing it twice shows one.
    void showOver(stage::Node* character, const stage::Node* body);
    void hide();
    bool isShown() const { return sprite_ != nullptr; }

private:
    stage::Node* sprite_ = nullptr;
};
