// What a player can see: the nodes of the running scene, for the commands and fields that look for one.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace playtest {

// The running scene and all that is visible in it, in the order of drawing.
std::vector<stage::Node*> shownNodes();

template <class T>
std::vector<T*> shown() {
    std::vector<T*> found;
    for (stage::Node* node : shownNodes()) {
        if (auto* typed = dynamic_cast<T*>(node)) found.push_back(typed);
    }
    return found;
}

// Where a player would aim at the node: the middle of its text, or else of its box.
stage::Vec2 aimAt(const stage::Node& node);
// Whether that point is on the screen and not cut off, and the node has not faded out.
bool isInSight(const stage::Node& node);

// Without its namespace.
std::string className(const stage::Node& node);

// The text of a key, or the argument itself when it is no key.
std::string textOrKey(const std::string& text);

}  // namespace playtest
