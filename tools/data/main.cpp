// build-data SOURCES CODE OUTPUT: checks the tables and texts and writes them as property lists.
#include <fstream>
#include <iostream>

#include "tools/data/AskedKeys.h"
#include "tools/data/GameData.h"

namespace {

void checkAskedKeys(const gamedata::GameData& data, const std::filesystem::path& sources,
                    const std::filesystem::path& code) {
    gamedata::AskedKeys asked;
    asked.readCodeFolder(code);
    std::ifstream list(sources / "text" / "indirect.keys");
    asked.readList(list);
    asked.check(data.texts);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: build-data SOURCES CODE OUTPUT\n";
        return 2;
    }
    try {
        auto data = gamedata::GameData::read(argv[1]);
        checkAskedKeys(data, argv[1], argv[2]);
        data.compile();
        // Reached only when reading, checking and compiling threw nothing, so a mistake found in
        // the data stops the build before write() starts.
        data.write(argv[3]);
    } catch (const std::exception& error) {
        // The origins in Texts start below res/, so a bad seventh line in the Russian texts prints
        // as "error: res/text/ru.txt:7: expected `key = text`".
        std::cerr << "error: res/" << error.what() << '\n';
        return 1;
    }
}
