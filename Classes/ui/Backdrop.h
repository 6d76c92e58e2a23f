// The tiled pattern that drifts without end behind the cover, the restaurant and the board.
#pragma once

#include <string>

#include "engine/scene/Node.h"

// Covers the screen from (0, 0).
stage::Node* makeDriftingBackdrop(const std::string& file = "bg_tile.png");
