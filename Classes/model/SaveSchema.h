// The save's tables: making them, judging a file that claims to hold them, and carrying an older file's rows over.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SqlConnection;

namespace save {

enum class Condition {
    kEmpty,
    // Sound, but of another version or short of a table or a row that the game needs.
    kOutdated,
    kCurrent,
    // Damaged, locked or encrypted with another key.
    kUnreadable,
};

// One of the game's tables. Its first column is always an integer primary key.
struct TableShape {
    std::string_view name;
    const char* columns;
    // More rows than a restaurant can ever have: a file that holds more is not the game's.
    std::size_t maxRows;
};

// In the order of creation.
std::span<const TableShape> tableShapes();
// Null for a name that is not one of the game's tables.
const TableShape* findTable(std::string_view name);
// As SQLite keeps it in the schema table.
std::string createStatement(const TableShape& table);
std::vector<std::string> columnNames(const TableShape& table);

Condition inspect(SqlConnection& database);
Condition inspect(const std::string& keyedFile);

// A sound database with a version and a restaurant, and with no trigger or view to run on the game's writes.
bool holdsRestaurant(SqlConnection& database);

// The statements that create the tables and the version row in the given schema of a connection.
std::vector<std::string> setupStructure(const std::string& schema);

// Fills the connection's empty draft with the current tables and the rows of its main database.
bool carryOverToDraft(SqlConnection& database);

}  // namespace save
