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
    CloudSave() {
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
            return require(model().getEncodedSqlite() == before, "a refused file has changed the save");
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

    playtest::Driver game_;
};

}  // namespace

std::unique_ptr<Target> makeCloudSave() {
    return std::make_unique<CloudSave>();
}

}  // namespace fuzz
