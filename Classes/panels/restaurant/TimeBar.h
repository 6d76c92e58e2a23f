// A progress bar that carries a caption on its left and the time that remains on its right.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

class BVProgressBar;
class UICommonProgressBar;

struct TimeBar {
    BVProgressBar* bar = nullptr;
    // It writes the time; filling the bar is left to the owner's `onRatio`.
    UICommonProgressBar* countdown = nullptr;
};

// The box hangs from its top-left corner.
TimeBar addTimeBar(stage::Node* parent, const stage::Rect& box, std::string_view captionKey, bool useFirstFill = false);
