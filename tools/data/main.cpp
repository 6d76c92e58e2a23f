// build-data SOURCES OUTPUT: checks the tables and texts and writes them as property lists.
#include <iostream>

#include "tools/data/GameData.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: build-data SOURCES OUTPUT\n";
        return 2;
    }
    try {
        auto data = gamedata::GameData::read(argv[1]);
        data.compile();
        data.write(argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "error: res/" << error.what() << '\n';
        return 1;
    }
}
