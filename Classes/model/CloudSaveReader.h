// Reads the plain database inside a cloud-save file by the documented SQLite file format, without an SQL engine.
// A cloud save comes from outside, and the SQLite inside SQLCipher is old enough to crash on some schemas, so it never
// sees this file: the rows that pass here are written into a database that the game makes from its own schema.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/SaveFiles.h"
#include "model/SaveRow.h"

class SqlConnection;

namespace save {

// A row's values in the order of its table's columns. A row written before a column was added may be shorter.
using CloudRow = std::vector<SqlValue>;
// By table name: the game's tables, all of them, and "sqlite_sequence" when the file has it.
using CloudTables = std::map<std::string, std::vector<CloudRow>, std::less<>>;

// Nothing unless the file's schema is exactly the game's, every page that it uses can be read, and no table holds
// more rows than a restaurant can have. Values are NULL, integers and texts: the game writes nothing else.
std::optional<CloudTables> readCloudDatabase(ByteView database);
// The same of a whole cloud-save file, marker and gzip included.
std::optional<CloudTables> readCloudFile(ByteView file);

// Fills the game's new, empty tables in the connection's main database with the rows; its version row stays.
bool writeCloudRows(SqlConnection& database, const CloudTables& tables);

}  // namespace save
