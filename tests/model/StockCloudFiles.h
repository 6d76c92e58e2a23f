// Cloud-save files made by the system's own sqlite3 rather than by the game: sound ones with the game's tables, and
// the hostile ones that anybody can put on a save server.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/SaveFiles.h"
#include "model/SaveSchema.h"
#include "tests/support/TempFolder.h"

namespace stock {

// The game's tables and its version row, in the game's words.
inline std::string gameSchema() {
    std::string statements;
    for (const save::TableShape& table : save::tableShapes()) statements += save::createStatement(table) + ";\n";
    return statements + "INSERT INTO info (version) VALUES ('20191115');\n";
}

inline std::string aRestaurant(std::int64_t stamp = 1, const char* cash = "123456789012") {
    return "INSERT INTO resturant (id, name, realTimestamp, cash, renqi, level) VALUES (1, 'Stock', " +
           std::to_string(stamp) + ", '" + cash + "', '5', 3);\n";
}

// The database that sqlite3 makes of the statements.
inline save::Bytes database(const std::string& statements) {
    const support::TempFolder folder;
    folder.write("statements.sql", statements);
    const std::string command = "cd '" + folder.path().string() + "' && sqlite3 stock.db <statements.sql >/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("sqlite3 failed on: " + statements);
    return save::getFileByName(folder.path() / "stock.db").value();
}

inline save::Bytes cloudFile(const std::string& statements) {
    return save::packCloudFile(database(statements)).value_or(save::Bytes());
}

enum HostileKind { kTableAsSelect, kCheckConstraint, kHugeCrowd, kLevelBeyond32Bits, kTruncated, kHostileKinds };
inline constexpr const char* kHostileNames[kHostileKinds] = {"TableAsSelect", "CheckConstraint", "AHugeCrowd",
                                                             "ALevelBeyond32Bits", "Truncated"};

// Each but the truncated one is newer than any save of a test. `ownFile` is a cloud-save file that the game made.
inline save::Bytes hostileFile(int kind, const save::Bytes& ownFile) {
    constexpr std::int64_t kLater = 4102444800;  // 2100
    const std::string game = gameSchema() + aRestaurant(kLater);
    switch (kind) {
        case kTableAsSelect:
            // SQLite keeps a table made with AS by its columns: only a hand-made schema says so, which old readers
            // crash on.
            return cloudFile(game +
                             "CREATE TABLE zz (a); PRAGMA writable_schema = ON;"
                             "UPDATE sqlite_master SET sql = 'CREATE TABLE zz AS SELECT 1' WHERE name = 'zz';");
        case kCheckConstraint: {
            std::string check = gameSchema() + aRestaurant(kLater, "777777");
            check.replace(check.find("cash text"), 9, "cash text CHECK(cash = '777777')");
            return cloudFile(check);
        }
        case kHugeCrowd:
            return cloudFile("PRAGMA page_size = 65536;" + game +
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150012) "
                             "INSERT INTO customer (id) SELECT i FROM n;");
        case kLevelBeyond32Bits:
            // Narrowed to 32 bits, it would read as a level far below the first.
            return cloudFile(game + "UPDATE resturant SET level = 2147483649;");
        default: return save::Bytes(ownFile.begin(), ownFile.begin() + ownFile.size() / 2);
    }
}

}  // namespace stock
