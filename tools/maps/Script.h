// Reads the text of a layout: comments, includes, variables, groups and coordinates. docs/content.md describes the
// language; what the commands do is Builder's business.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/maps/Map.h"

namespace maps {

/// One line of the form `verb name X Y [option...]`, with its coordinates expanded.
struct Command {
    std::string verb;
    std::vector<std::string> names;  ///< The second word, split at commas.
    std::vector<Tile> tiles;         ///< Every pair of an X and a Y, row by row, in map coordinates.
    std::vector<std::string> options;
};

/// Applies the layout's settings to `map` and hands over its commands in order. An error names file and line.
void readLayout(const std::filesystem::path& file, Map& map, const std::function<void(const Command&)>& carryOut);

/// Reads a sum of whole numbers such as "13+8-2".
int parseNumber(const std::string& text);

std::vector<std::string> split(const std::string& text, char separator);

}  // namespace maps
