/*
 * Takes the game's data from source files to property lists in three steps that must run in order:
 * read, compile, write. read loads every CSV table and the texts, compile checks them and adds
 * what can be worked out, and write saves the result. Everything passes through the map of tables
 * in GameData, where sources and derived tables lie side by side. A problem in the sources ends
 * the run with a DataError that names the place.
 */
#include "tools/data/GameData.h"

#include <fmt/format.h>

#include <fstream>

#include "tools/data/Boards.h"
#include "tools/data/Checks.h"

namespace gamedata {
namespace {

namespace fs = std::filesystem;
using std::to_string;

constexpr int kTalkMoments = 4;
constexpr int kChatRoles[] = {101, 201, 301, 401};
constexpr const char* kStaff[] = {"accountant", "chef", "harvester", "lobbymanager", "scientist", "secretary"};

void readTables(GameData& data, const fs::path& folder, const std::string& prefix) {
    for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != ".csv") continue;
        std::ifstream in(file.path());
        // The file "customer.csv" becomes the table "customer", or "boards/customer" with that
        // prefix. Errors name the folder and the file. A file that cannot be opened yields no
        // lines and fails in readCsv as a table without rows.
        data.tables[prefix + file.path().stem().string()] = readCsv(in, folder.filename() / file.path().filename());
    }
}

std::vector<std::string> linesOf(const Texts& texts, const std::string& prefix) {
    auto keys = texts.keysStartingWith(prefix);
    if (keys.empty()) throw DataError("text/en.txt", "no key begins with " + prefix);
    return keys;
}

// A kind says its own lines and those that anybody may say.
Table talkTable(const GameData& data) {
    Table table;
    for (const Row& kind : data.table("customer-res")) {
        for (int moment = 1; moment <= kTalkMoments; ++moment) {
            // A kind may have no lines of its own, so this search may come back empty; the shared
            // lines below must exist for every moment. The underscore after the id keeps kind 1
            // from taking the lines of kind 10.
            auto keys = data.texts.keysStartingWith(fmt::format("talk_{}_{}_", kind.text("id"), moment));
            for (auto& key : linesOf(data.texts, fmt::format("talk_any_{}_", moment))) keys.push_back(key);
            for (const auto& key : keys) {
                table.push_back(
                    {.cells = {{"id", kind.text("id")}, {"level", ""}, {"chat", key}, {"timing", to_string(moment)}}});
            }
        }
    }
    return table;
}

Table chatTable(const Texts& texts) {
    Table table;
    for (const int role : kChatRoles) {
        // Lines are numbered from 1 within a role, so role 101 gets the ids 101001, 101002 and so
        // on.
        int id = role * kIdsPerKind;
        for (const auto& key : linesOf(texts, fmt::format("chat_{}_", role))) {
            table.push_back({.cells = {{"id", to_string(++id)}, {"chat", key}}});
        }
    }
    return table;
}

// The game is given only the number of lines per person, so the keys must run from 00 without a
// gap. With "chefDialog00" and "chefDialog02", the second key is not the expected "chefDialog01",
// and that one is reported.
Table staffDialogTable(const Texts& texts) {
    Table table;
    for (const std::string staff : kStaff) {
        const auto keys = linesOf(texts, staff + "Dialog");
        for (size_t i = 0; i < keys.size(); ++i) {
            const auto expected = fmt::format("{}Dialog{:02}", staff, i);
            if (keys[i] != expected) throw DataError("text/en.txt", expected + " is missing");
        }
        table.push_back({.cells = {{"npcID", staff}, {"dialogAmount", to_string(keys.size())}}});
    }
    return table;
}

// The game asks for a name per level; the sources give one per kind.
void deriveLevelNames(GameData& data) {
    const auto nameLevels = [&](const std::string& table, const std::string& prefix) {
        for (const Row& row : data.table(table)) {
            const int id = row.integer("id");
            // For the id 2003 this passes "machine_name_2003" with "machine_name_2" and
            // "level_name_3".
            data.texts.derive(prefix + to_string(id), prefix + to_string(id / kIdsPerKind),
                              "level_name_" + to_string(id % kIdsPerKind));
        }
    };
    nameLevels("foodmachine", "machine_name_");
    nameLevels("sauce-machine", "machine_name_");
    nameLevels("medical-carts", "medical_cart_name_");
    // The checks have already proved that each sauce name ends in its number, and that its family
    // has both a name and a description.
    for (const Row& row : data.table("sauce-machine")) {
        const std::string& sauce = row.text("sauceResId");
        data.texts.derive(sauce, sauceFamily(sauce));
        data.texts.derive(sauce + "_desc", sauceFamily(sauce) + "_desc");
    }
}

}  // namespace

GameData GameData::read(const fs::path& sources) {
    GameData data;
    readTables(data, sources / "tables", "");
    readTables(data, sources / "boards", "boards/");
    data.texts.readFolder(sources / "text");
    return data;
}

const Table& GameData::table(const std::string& name) const {
    // Uses find because operator[] would add an empty table for a misspelt name, and callers rely
    // on a first and a last row.
    const auto found = tables.find(name);
    if (found == tables.end()) throw DataError(name + ".csv", "the table is missing");
    return found->second;
}

// The checks come first because the later steps build on them. compileBoards must run before
// write, and the level names come last, after the texts have been checked as the sources give
// them.
void GameData::compile() {
    texts.check();
    checkTables(*this);
    compileBoards(*this);
    tables["customer-talk"] = talkTable(*this);
    tables["chat"] = chatTable(texts);
    tables["npc-dialog-amount"] = staffDialogTable(texts);
    deriveLevelNames(*this);
}

void GameData::write(const fs::path& folder) const {
    fs::create_directories(folder);
    for (const auto& [name, rows] : tables) {
        // Tables of the boards' folder are sources only; the game gets what compileBoards made of
        // them.
        if (!name.starts_with("boards/")) writePlist(rows, folder / (name + ".plist"), Cells::NumbersTyped);
    }
    // Texts stay strings even when they look like numbers, such as "100".
    writePlist(texts.table(), folder / "strings.plist", Cells::AllText);
}

}  // namespace gamedata
