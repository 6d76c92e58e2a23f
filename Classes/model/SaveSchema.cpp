#include "model/SaveSchema.h"

#include <fmt/printf.h>

#include <algorithm>
#include <filesystem>
#include <ranges>

#include "model/SqlConnection.h"

namespace save {
namespace {

constexpr const char* kVersion = "20191115";

// About twice the rows that the largest restaurant of the game's data has, so that a file from outside cannot make the
// game read more than it could ever play. The tests hold them against the data.
constexpr std::size_t kMaxCustomers = 400;    // it seats five for each of its 40 food machines
constexpr std::size_t kMaxRecruits = 80;      // its shop lists 40
constexpr std::size_t kMaxMachines = 200;     // 40 food machines and its sauce machines
constexpr std::size_t kMaxLines = 16;         // it has 8
constexpr std::size_t kMaxExtRecords = 256;   // 38 ids are in use
constexpr std::size_t kMaxSauceStacks = 100;  // its warehouse holds 20
constexpr std::size_t kMaxCarts = 50;         // one of each of the 5 kinds

constexpr TableShape kTables[] = {
    {"info", "ID integer primary key autoincrement, version text", 1},
    {"customer",
     "id integer primary key autoincrement, name text, detailedId integer, exp integer, lastHungryTime integer, "
     "harvest integer, tip integer, vipType integer default 0, sickType integer default 0, "
     "sickLevel integer default 0",
     kMaxCustomers},
    {"customerres",
     "id integer primary key autoincrement, name text, detailedId integer, buyPrice integer, harvest integer, "
     "tip integer, vipType integer default 0",
     kMaxRecruits},
    {"foodmachine",
     "id integer primary key autoincrement, detailedId integer, lineX integer, slotY integer, "
     "buildStartTimeStamp integer",
     kMaxMachines},
    {"line", "id integer primary key autoincrement, lineX integer, numSlots integer, buildStartTimeStamp integer",
     kMaxLines},
    {"resturant",
     "id integer primary key autoincrement, name text, realTimestamp integer, cash text, renqi text, level integer, "
     "lastRefreshCustomerTimestamp integer, customerResShopExtraCapacity integer",
     1},
    {"ext", "id integer primary key, data text", kMaxExtRecords},
    {"warehouseSauce", "id integer primary key, foodResID text, count integer, uniqueID integer", kMaxSauceStacks},
    {"medicalCart", "id integer primary key, buildState integer, buildStartTime integer default 0", kMaxCarts},
};

bool hasName(const SaveRows& rows, std::string_view name) {
    return std::ranges::any_of(rows, [name](const SaveRow& row) { return row.text("name") == name; });
}

bool hasRows(SqlConnection& database, const std::string& table) {
    const auto rows = database.query("SELECT 1 FROM " + table + " LIMIT 1");
    return rows && !rows->empty();
}

bool isIntact(SqlConnection& database) {
    const auto report = database.query("PRAGMA main.integrity_check");
    return report && report->size() == 1 && report->front().text("integrity_check") == "ok";
}

std::optional<SaveRows> listTables(SqlConnection& database) {
    return database.query("SELECT name FROM main.sqlite_master WHERE type = 'table'");
}

// The integrity check misses damage inside some records, which only reading them finds. The game reads each of its
// tables whole, so a file is tried the same way before it may take the save's place.
bool readsWhole(SqlConnection& database) {
    const auto tables = listTables(database);
    return tables && std::ranges::all_of(kTables, [&](const TableShape& table) {
               return !hasName(*tables, table.name) ||
                      database.query(fmt::sprintf("SELECT * FROM main.%s", table.name)).has_value();
           });
}

// The statement that copies a table into the draft. It names only the columns that both have, so that newer columns
// take their defaults and forgotten ones are dropped.
std::optional<std::string> exportTableAsSQL(SqlConnection& database, std::string_view table) {
    const auto stored = database.query(fmt::sprintf("PRAGMA main.table_info(%s)", table));
    const auto known = database.query(fmt::sprintf("PRAGMA draft.table_info(%s)", table));
    if (!stored || !known) return std::nullopt;

    std::vector<std::string> columns;
    for (const SaveRow& column : *known) {
        if (hasName(*stored, column.text("name"))) columns.push_back(column.text("name"));
    }
    return fmt::format("INSERT INTO draft.{0} ({1}) SELECT {1} FROM main.{0}", table, fmt::join(columns, ", "));
}

// Ext records are keyed by the ids of machines and customers, so an id that was given out once must not come again.
bool carryOverIdCounters(SqlConnection& database) {
    return database.execute(
               "DELETE FROM draft.sqlite_sequence WHERE name IN (SELECT name FROM main.sqlite_sequence)") &&
           database.execute("INSERT INTO draft.sqlite_sequence SELECT name, seq FROM main.sqlite_sequence");
}

}  // namespace

Condition inspect(SqlConnection& database) {
    const auto tables = listTables(database);
    if (!tables || !isIntact(database)) return Condition::kUnreadable;
    if (tables->empty()) return Condition::kEmpty;
    for (const TableShape& table : kTables) {
        if (!hasName(*tables, table.name)) return Condition::kOutdated;
    }
    const auto info = database.query("SELECT * FROM info LIMIT 1");
    if (!info) return Condition::kUnreadable;
    const bool current = !info->empty() && info->front().text("version") == kVersion && hasRows(database, "resturant");
    return current ? Condition::kCurrent : Condition::kOutdated;
}

Condition inspect(const std::string& keyedFile) {
    std::error_code error;
    if (!std::filesystem::exists(keyedFile, error)) return error ? Condition::kUnreadable : Condition::kEmpty;
    SqlConnection database(keyedFile, SqlConnection::kKeyed);
    return inspect(database);
}

std::span<const TableShape> tableShapes() {
    return kTables;
}

const TableShape* findTable(std::string_view name) {
    const auto found = std::ranges::find(kTables, name, &TableShape::name);
    return found == std::end(kTables) ? nullptr : &*found;
}

std::string createStatement(const TableShape& table) {
    return fmt::format("CREATE TABLE {} ({})", table.name, table.columns);
}

std::vector<std::string> columnNames(const TableShape& table) {
    std::vector<std::string> names;
    for (const auto column : std::string_view(table.columns) | std::views::split(std::string_view(", "))) {
        const std::string_view definition(column.begin(), column.end());
        names.emplace_back(definition.substr(0, definition.find(' ')));
    }
    return names;
}

bool holdsRestaurant(SqlConnection& database) {
    const auto programs = database.query("SELECT 1 FROM main.sqlite_master WHERE type NOT IN ('table', 'index')");
    return programs && programs->empty() && isIntact(database) && hasRows(database, "info") &&
           hasRows(database, "resturant") && readsWhole(database);
}

std::vector<std::string> setupStructure(const std::string& schema) {
    std::vector<std::string> statements;
    for (const TableShape& table : kTables) {
        statements.push_back(fmt::sprintf("CREATE TABLE %s.%s (%s)", schema, table.name, table.columns));
    }
    statements.push_back(fmt::sprintf("INSERT INTO %s.info (version) VALUES ('%s')", schema, kVersion));
    return statements;
}

bool carryOverToDraft(SqlConnection& database) {
    const auto stored = listTables(database);
    if (!stored) return false;
    for (const std::string& statement : setupStructure("draft")) {
        if (!database.execute(statement)) return false;
    }
    for (const TableShape& table : kTables) {
        if (table.name == "info" || !hasName(*stored, table.name)) continue;
        const auto copy = exportTableAsSQL(database, table.name);
        if (!copy || !database.execute(*copy)) return false;
    }
    return !hasName(*stored, "sqlite_sequence") || carryOverIdCounters(database);
}

}  // namespace save
