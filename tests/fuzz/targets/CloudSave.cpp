// The cloud-save file: one that is refused leaves the save alone, and one that is taken can be loaded.
#include "model/BVGameModel.h"
#include "model/SaveFiles.h"
#include "model/SqlConnection.h"
#include "tests/fuzz/targets/Target.h"
#include "tests/playtest/Driver.h"

namespace fuzz {
namespace {

class CloudSave : public Target {
public:
    explicit CloudSave(std::function<void()> afterRefusal) : afterRefusal_(std::move(afterRefusal)) {
        game_.run("given tutorial done\ngiven restaurant 2 2 4\ngiven cart 1001\nenter\nwait 2");
        const save::Bytes file = model().getZippedSqlite();
        addSeed(kWholeFile, {file.begin(), file.end()});
        addSeed(kDatabase, compacted(file, "SELECT 1"));
        addSeed(kDatabase, compacted(file, "UPDATE info SET version = '20180101'"));
        // Pages that point at pages, records that go on in other pages, and a table too many.
        addSeed(kDatabase, compacted(file,
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                                     "INSERT INTO customer (name, detailedId) SELECT 'Ann', 1001 FROM n"));
        addSeed(kDatabase, compacted(file, "UPDATE ext SET data = data || printf('%.*c', 1500, 'x') WHERE id = 2"));
        addSeed(kDatabase, compacted(file, "CREATE TABLE zz (a)"));
        // Only a seed that gets through the whole schema leads the fuzzer into the rows.
        for (std::size_t seed = 0; seed + 1 < seeds.size(); ++seed) {
            require(UTSaveGame::isUsableCloudFile(cloudFileOf(seeds[seed])), "a seed is refused");
        }
        require(!UTSaveGame::isUsableCloudFile(cloudFileOf(seeds.back())), "a foreign table is taken");
    }

private:
    // Hardly any change to a whole file gets past its checksum, so the database inside is a way of its own.
    enum Way { kWholeFile, kDatabase, kWays };

    static BVGameModel& model() { return *BVGameModel::getInstance(); }

    // With pages of the usual size, most changes would fall on empty space.
    std::string compacted(const save::Bytes& file, const char* edit) const {
        const save::ScratchFile plain(game_.options().profile / "seed.db");
        save::saveFile(save::unpackCloudFile(file).value(), plain.path());
        SqlConnection database(plain.path(), SqlConnection::kPlain);
        for (const char* statement : {edit, "PRAGMA page_size = 512", "VACUUM"}) database.execute(statement);
        const save::Bytes bytes = save::getFileByName(plain.path()).value();
        return {bytes.begin(), bytes.end()};
    }

    // What a save file holds, decrypted: its schema, its version number, every table's rows in order with each value
    // quoted by its type and its bytes, and SQLite's verdict on the file. None for a file that cannot be read this far.
    std::optional<SaveRows> contentOf(const save::Bytes& file) const {
        const save::ScratchFile copy(game_.options().profile / "compared.db");
        if (!save::saveFile(file, copy.path())) return std::nullopt;
        SqlConnection database(copy.path(), SqlConnection::kKeyed);
        const auto schema = database.query("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name");
        if (!schema) return std::nullopt;

        std::vector<std::string> statements = {"PRAGMA user_version", "PRAGMA integrity_check"};
        for (const SaveRow& entry : *schema) {
            if (entry.text("type") != "table") continue;
            const std::string table = '"' + entry.text("name") + '"';
            const auto columns = database.query("PRAGMA table_info(" + table + ")");
            if (!columns) return std::nullopt;
            // A quoted text ends at its first NUL: its bytes go on.
            std::string values = "quote(rowid)";
            for (const SaveRow& column : *columns) {
                const std::string name = '"' + column.text("name") + '"';
                values += ", quote(" + name + "), hex(" + name + ")";
            }
            statements.push_back("SELECT " + values + " FROM " + table + " ORDER BY rowid");
        }
        SaveRows content = *schema;
        for (const std::string& statement : statements) {
            const auto rows = database.query(statement);
            if (!rows) return std::nullopt;
            content.insert(content.end(), rows->begin(), rows->end());
        }
        return content;
    }

    // The bytes may differ where the save does not: a write encrypts the pages that it touches afresh, and the log's
    // thread writes the first page again as it starts the log anew, whenever its time comes.
    bool holdSameSave(const save::Bytes& before, const save::Bytes& after) const {
        if (after == before) return true;
        const auto content = contentOf(before);
        return content && contentOf(after) == content;
    }

    static save::Bytes cloudFileOf(std::string_view input) {
        save::Bytes file(input.begin() + 1, input.end());
        return input.front() % kWays == kDatabase ? save::packCloudFile(file).value() : file;
    }

    void feed(unsigned way, std::string_view bytes) override {
        save::Bytes file(bytes.begin(), bytes.end());
        if (way % kWays == kDatabase) file = save::packCloudFile(file).value();

        const save::Bytes before = model().getEncodedSqlite();
        model().isAsRecentAs(file);
        if (!model().saveDataFile(file)) {
            if (afterRefusal_) afterRefusal_();
            return require(holdSameSave(before, model().getEncodedSqlite()), "a refused file has changed the save");
        }
        load();
        require(model().isSaveReadable(), "a file that cannot be used has replaced the save");
    }

    static void load() {
        using Model = BVGameModel;
        model().checkSaveData();
        for (const auto step :
             {&Model::loadExtData, &Model::loadResturantData, &Model::loadCustomerList, &Model::loadLineSlots,
              &Model::loadMachineList, &Model::loadMission, &Model::loadCustomerUnlocked, &Model::loadWareHouseData,
              &Model::loadSauceMachineSpeedUpInfo, &Model::loadLineSauces, &Model::loadHostipalData,
              &Model::loadCustomerResList}) {
            (model().*step)();
        }
    }

    std::function<void()> afterRefusal_;
    playtest::Driver game_;
};

}  // namespace

std::unique_ptr<Target> makeCloudSave() {
    return makeCloudSave({});
}

std::unique_ptr<Target> makeCloudSave(std::function<void()> afterRefusal) {
    return std::make_unique<CloudSave>(std::move(afterRefusal));
}

}  // namespace fuzz
