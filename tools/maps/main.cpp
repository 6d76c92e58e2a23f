// Builds the TMX map of every restaurant level from its layout.
//   make-maps RES_SOURCE_FOLDER OUTPUT_FOLDER

#include <fstream>
#include <iostream>

#include "tools/maps/Builder.h"
#include "tools/maps/Catalogue.h"
#include "tools/maps/Checks.h"
#include "tools/maps/Script.h"
#include "tools/maps/TmxWriter.h"

namespace {

struct Level {
    int id;
    int lines;
};

// The first row that is neither empty nor a '#' comment names the columns, so their order is free.
// A file that cannot be opened yields no rows and ends in the same error as an empty one.
std::vector<Level> readLevels(const std::filesystem::path& table) {
    std::ifstream in(table);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') rows.push_back(maps::split(line, ','));
    }
    if (rows.empty()) throw std::runtime_error("cannot read " + table.string());

    std::vector<Level> levels;
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        // For a column missing from the header indexOf gives a negative index, which at() rejects
        // with an exception.
        const auto field = [&](const char* name) { return maps::parseNumber(row->at(maps::indexOf(rows[0], name))); };
        levels.push_back({field("id"), field("maxLines")});
    }
    return levels;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: make-maps RES_SOURCE_FOLDER OUTPUT_FOLDER");
    const std::filesystem::path sources = argv[1];
    const std::filesystem::path output = argv[2];

    // Levels are built in table order, and the first error ends the run; maps written before it
    // stay.
    for (const Level level : readLevels(sources / "tables/levels.csv")) {
        const std::string name = "scene" + std::to_string(level.id);
        const maps::Map map = maps::buildMap(sources / "maps" / (name + ".layout"));
        // The layout's name is added to checkMap's errors here; those from reading the layout
        // already carry file and line.
        try {
            maps::checkMap(map, level.id, level.lines);
        } catch (const maps::LayoutError& error) {
            throw maps::LayoutError(name + ".layout: " + error.what());
        }
        maps::writeTmx(map, output / (name + ".tmx"));
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
