// What the game takes for granted about the restaurant's tables, checked before they are written.
#pragma once

#include <string>

namespace gamedata {

struct GameData;

// Throws DataError at the first row that breaks a rule.
void checkTables(const GameData& data);

// "waterSauce" for "waterSauce_03".
std::string sauceFamily(const std::string& sauce);

}  // namespace gamedata
