// A table of game data: read from the CSV a designer edits, written as the property list the game loads. Every row
// remembers where it came from, so that a complaint can name the file and line.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace gamedata {

struct DataError : std::runtime_error {
    DataError(const std::string& origin, const std::string& problem) : runtime_error(origin + ": " + problem) {}
};

struct Row {
    std::string origin;
    std::map<std::string, std::string> cells;

    const std::string& text(const std::string& column) const;
    int integer(const std::string& column) const;
    double real(const std::string& column) const;
    void require(bool holds, const std::string& problem) const;
};

using Table = std::vector<Row>;

// The first line names the columns; a column whose name begins with '#' is a note and is left out.
Table readCsv(std::istream& in, const std::string& fileName);

enum class Cells { NumbersTyped, AllText };
void writePlist(const Table& table, const std::filesystem::path& file, Cells cells);

std::vector<std::string> words(const std::string& text);

}  // namespace gamedata
