// All tables and texts of the game, from the sources in res/ to the property lists in the resource folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/data/Table.h"
#include "tools/data/Texts.h"

namespace gamedata {

inline constexpr int kIdsPerKind = 1000;
inline constexpr int kLevels = 5;

struct GameData {
    // By file name without its ending; the tables of the boards' folder are "boards/<name>".
    std::map<std::string, Table> tables;
    Texts texts;

    static GameData read(const std::filesystem::path& sources);

    const Table& table(const std::string& name) const;

    // Checks the sources, then adds the tables and texts that follow from them. Throws DataError.
    void compile();
    void write(const std::filesystem::path& folder) const;
};

}  // namespace gamedata
