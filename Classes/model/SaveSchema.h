// The save's tables: making them, judging a file that claims to hold them, and carrying an older file's rows over.
#pragma once

#include <string>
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

Condition inspect(SqlConnection& database);
Condition inspect(const std::string& keyedFile);

// A sound database with a version and a restaurant, and with no trigger or view to run on the game's writes.
bool holdsRestaurant(SqlConnection& database);

// The statements that create the tables and the version row in the given schema of a connection.
std::vector<std::string> setupStructure(const std::string& schema);

// Fills the connection's empty draft with the current tables and the rows of its main database.
bool carryOverToDraft(SqlConnection& database);

}  // namespace save
