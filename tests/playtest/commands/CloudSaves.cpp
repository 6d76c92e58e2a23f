// Cloud saves that the game did not make, planted on the local server, and a look at whether the save kept its rows.
#include <fmt/format.h>

#include <filesystem>

#include "model/BVGameModel.h"
#include "model/SqlConnection.h"
#include "net/BVNetworkService.h"
#include "tests/model/StockCloudFiles.h"
#include "tests/playtest/Driver.h"
#include "tests/playtest/Tables.h"

namespace playtest {
namespace {

// Notes the current save as a copy in the profile and later compares the live save with it, table
// by table, over the shapes that the save code lists. Both databases are opened keyed and read
// through the same row query, so only their contents can differ. Separately, a stock hostile file
// can be made from the model's zipped database and uploaded to the server. A comparison needs a
// note taken before it.
constexpr const char* kNotedSave = "noted-save";

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

void plantCloudSave(Driver& driver, const Args& args) {
    // The place of the name in the list is the number that picks the file, so the name at index 2
    // asks for file 2.
    const auto name = std::ranges::find(stock::kHostileNames, args.text(0));
    if (name == std::end(stock::kHostileNames)) throw Failure("there is no such hostile cloud save");
    const save::Bytes file = stock::hostileFile(name - std::begin(stock::kHostileNames), model().getZippedSqlite());
    std::optional<MetaResponse> reply;
    BVNetworkService::getInstance()->uploadData(file, [&reply](const MetaResponse& response) { reply = response; });
    // An empty reply means that none came within the 10 seconds. It is tested first, since
    // reply->ok may be read only once there is a reply.
    if (!driver.waitUntil([&reply] { return reply.has_value(); }, 10) || !reply->ok) {
        throw Failure("the server did not take the file");
    }
}

std::filesystem::path notedSave(Driver& driver) {
    return driver.options().profile / kNotedSave;
}

void noteSave(Driver& driver, const Args&) {
    const auto bytes = save::getFileByName(model().getDatabasePath());
    if (!bytes || !save::saveFile(*bytes, notedSave(driver))) throw Failure("the save cannot be read");
}

// Every start writes the game clock's record, and nothing else until the restaurant is entered.
SaveRows rowsOf(SqlConnection& database, std::string_view table) {
    const std::string clock = std::to_string(ext::kGameClock);
    // The order by rowid makes the comparison go row by row. A failed query counts as no rows, so
    // a table that is absent on one side equals an empty one on the other.
    SaveRows rows = database.query(fmt::format("SELECT * FROM {} ORDER BY rowid", table)).value_or(SaveRows());
    if (table == "ext") std::erase_if(rows, [&clock](const SaveRow& row) { return row.text("id") == clock; });
    return rows;
}

void expectSaveAsNoted(Driver& driver, const Args&) {
    SqlConnection noted(notedSave(driver), SqlConnection::kKeyed);
    SqlConnection save(model().getDatabasePath(), SqlConnection::kKeyed);
    std::string changed;
    for (const save::TableShape& table : save::tableShapes()) {
        if (rowsOf(noted, table.name) != rowsOf(save, table.name)) changed += " " + std::string(table.name);
    }
    // Comes before the verdict on the tables, because without a note all filled tables would be
    // reported as changed.
    if (rowsOf(noted, "info").empty()) throw Failure("no save was noted");
    if (!changed.empty()) throw Failure("the save has changed in" + changed);
}

const Commands kCommands{
    {"plant-cloud-save KIND", plantCloudSave},
    {"note-save", noteSave},
    {"expect-save-as-noted", expectSaveAsNoted},
};

}  // namespace
}  // namespace playtest
