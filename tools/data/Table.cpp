/*
 * Reads CSV files into rows of named text cells and writes such rows as property lists. Cells stay
 * text all the way; Row::integer and Row::real convert them only when asked, and writePlist picks
 * a type for each cell from its looks. Every row read from a file remembers its origin, so that
 * any failed check can name file and line.
 */
#include "tools/data/Table.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

namespace gamedata {
namespace {

// Accepts a number only if it fills the whole text. "12 ", "+5", an empty text and a value too
// large for the type all give nothing.
template <typename Number>
std::optional<Number> parse(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

// Always returns at least one cell, and a comma at the end adds an empty one. Commas inside quotes
// belong to the cell, and a doubled quote there stands for one: "a ""b"", c",d gives a "b", c and
// then d.
std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (quoted && line.compare(i, 2, "\"\"") == 0) {
            // Adds the first quote of the pair, and the two increments together step over both.
            cells.back() += line[i++];
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
        }
    }
    return cells;
}

const char* plistType(const std::string& cell) {
    // Keeps words that from_chars would take for a number, such as "inf", "nan" or "1e5", as
    // strings. Of the rest, "-5" is an integer, "3000000000" exceeds an int and becomes a real,
    // and "1.2.3" or an empty cell is a string.
    if (cell.find_first_not_of("-.0123456789") != std::string::npos) return "string";
    if (parse<int>(cell)) return "integer";
    return parse<double>(cell) ? "real" : "string";
}

}  // namespace

const std::string& Row::text(const std::string& column) const {
    const auto cell = cells.find(column);
    // An absent column and an empty cell fail alike, so callers never get an empty text. require
    // throws before the iterator is used.
    require(cell != cells.end() && !cell->second.empty(), column + " is missing");
    return cell->second;
}

int Row::integer(const std::string& column) const {
    const auto value = parse<int>(text(column));
    require(value.has_value(), column + " is not a whole number of 32 bits");
    return *value;
}

double Row::real(const std::string& column) const {
    const auto value = parse<double>(text(column));
    require(value.has_value(), column + " is not a number");
    return *value;
}

// The message is built by the caller even when the check holds. One that reads from a container
// which may be empty therefore needs an if around the call.
void Row::require(bool holds, const std::string& problem) const {
    if (!holds) throw DataError(origin, problem);
}

Table readCsv(std::istream& in, const std::string& fileName) {
    Table table;
    std::vector<std::string> columns;
    std::string line;
    // Counts every line, including the header and blank ones, so the number in an origin matches
    // the line in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        const auto cells = splitCells(line);
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        Row& row = table.emplace_back(Row{fmt::format("{}:{}", fileName, number)});
        // Compared before the cells are copied, since the loop indexes the columns by cell.
        row.require(cells.size() == columns.size(), fmt::format("{} cells, {} columns", cells.size(), columns.size()));
        for (size_t i = 0; i < cells.size(); ++i) {
            // Columns whose names begin with '#' count towards the width but are not kept, so they
            // can hold notes.
            if (!columns[i].starts_with('#')) row.cells[columns[i]] = cells[i];
        }
    }
    if (table.empty()) throw DataError(fileName, "the table has no rows");
    return table;
}

void writePlist(const Table& table, const std::filesystem::path& file, Cells cells) {
    pugi::xml_document document;
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    auto array = plist.append_child("array");
    for (const Row& row : table) {
        auto dict = array.append_child("dict");
        for (const auto& [column, cell] : row.cells) {
            dict.append_child("key").text() = column.c_str();
            // The type is chosen per cell, so one column can hold an integer in one row and a real
            // in the next.
            dict.append_child(cells == Cells::AllText ? "string" : plistType(cell)).text() = cell.c_str();
        }
    }
    if (!document.save_file(file.c_str())) throw DataError(file.string(), "cannot be written");
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    // Splits at any run of whitespace and ignores it at both ends; a blank text gives an empty
    // list.
    return {std::istream_iterator<std::string>(in), {}};
}

}  // namespace gamedata
