// A new restaurant in a temporary profile, and the means to look at its save from outside the model.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/scene/Director.h"
#include "model/BVGameModel.h"
#include "model/SaveFiles.h"
#include "model/SqlConnection.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/Sandbox.h"

class SaveFixture : public testing::Test {
protected:
    using Bytes = save::Bytes;
    using Tables = std::map<std::string, SaveRows>;

    struct MessageBoxes {
        MessageBoxes() {
            stage::director().setMessagePresenter(
                [this](const std::string&, const std::string& text) { texts.push_back(text); });
        }
        ~MessageBoxes() { stage::director().setMessagePresenter(nullptr); }

        std::vector<std::string> texts;
    };

    // What a start of the game reads before anything else.
    void reload() {
        model.UTSaveGame::init();
        model.loadExtData();
        model.loadResturantData();
    }

    std::string pathOf(const std::string& name) const { return sandbox.profile.path() / name; }
    Bytes bytesOf(const std::string& name) const { return save::getFileByName(pathOf(name)).value_or(Bytes()); }
    // A database with its write-ahead log, where its writes go first.
    Bytes storedBytes(const std::string& name = "save.db") const {
        Bytes bytes = bytesOf(name);
        const Bytes log = bytesOf(name + "-wal");
        bytes.insert(bytes.end(), log.begin(), log.end());
        return bytes;
    }

    void putSave(const Bytes& bytes) const {
        save::removeDatabase(pathOf("save.db"));
        ASSERT_TRUE(save::saveFile(bytes, pathOf("save.db")));
    }

    void editSave(std::initializer_list<const char*> statements) const {
        SqlConnection database(pathOf("save.db"), SqlConnection::kKeyed);
        for (const char* statement : statements) ASSERT_TRUE(database.execute(statement)) << statement;
    }

    // Empty for a file that cannot be read.
    Tables storedTables(const std::string& name = "save.db",
                        SqlConnection::Cipher cipher = SqlConnection::kKeyed) const {
        SqlConnection database(pathOf(name), cipher);
        Tables tables;
        for (const SaveRow& table :
             database.query("SELECT name FROM sqlite_master WHERE type = 'table'").value_or(SaveRows())) {
            const std::string order = table.text("name") == "sqlite_sequence" ? " ORDER BY name" : "";
            tables[table.text("name")] = database.query("SELECT * FROM " + table.text("name") + order).value();
        }
        return tables;
    }

    SaveRow storedRestaurant() const { return storedTables().at("resturant").at(0); }

    // Everything in the profile but the settings and the log that SQLite keeps beside a database.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sandbox.profile.path())) {
            names.insert(entry.path().lexically_relative(sandbox.profile.path()));
        }
        names.erase("settings.plist");
        std::erase_if(names, [&names](const std::string& name) {
            return (name.ends_with("-wal") || name.ends_with("-shm")) &&
                   names.contains(name.substr(0, name.size() - 4));
        });
        return names;
    }

    support::Sandbox sandbox;
    support::RecordingPlatform platform;
    MessageBoxes messageBoxes;
    BVGameModel& model = *BVGameModel::getInstance();
};
