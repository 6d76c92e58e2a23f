// What the board game's model, scene and hero agree on: the directions of the road, and the prizes won.
#pragma once

#include <map>
#include <string>

#include "engine/base/Geometry.h"

namespace board {

// On screen, down leads to the lower right and left to the lower left.
enum Direction { DOWN, UP, LEFT, RIGHT };

// Amounts by kind of prize, which is a block's key.
using Results = std::map<std::string, int>;

inline constexpr int kLevels = 3;
inline constexpr const char* kSheets[] = {"monoPolyGames.plist", "monoPolyGamesUI.plist"};

constexpr bool leadsToFront(Direction direction) {
    return direction == DOWN || direction == LEFT;
}

constexpr stage::Vec2 getNextPosByDir(stage::Vec2 position, Direction direction, stage::Size cellStep) {
    const bool rightwards = direction == DOWN || direction == RIGHT;
    return position + stage::Vec2{rightwards ? cellStep.width : -cellStep.width,
                                  leadsToFront(direction) ? -cellStep.height : cellStep.height};
}

}  // namespace board
