// The board game's tables, worked out from the routes and plans in res/boards/.
#pragma once

namespace gamedata {

struct GameData;

// Checks the boards and their blocks and adds the tables of paths, offsets, health, stakes and decorations.
void compileBoards(GameData& data);

}  // namespace gamedata
