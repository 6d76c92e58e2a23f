// Each fuzzer's seeds, and changes to them that are the same in every run. scripts/soak runs the real fuzzers.
#include <gtest/gtest.h>

#include <random>

#include "model/BVGameModel.h"
#include "tests/fuzz/targets/Target.h"

namespace {

std::string mutated(std::string input, std::mt19937& random) {
    for (unsigned changes = 1 + random() % 3; changes > 0 && !input.empty(); --changes) {
        const std::size_t at = random() % input.size();
        switch (random() % 8) {
            case 0: input.resize(at); break;
            case 1: input.erase(at, 1 + random() % 8); break;
            case 2: input.insert(at, input.substr(random() % input.size(), 16)); break;
            case 3: input[at] = '\xFF'; break;
            default: input[at] = static_cast<char>(input[at] ^ 1 << random() % 8);
        }
    }
    return input;
}

void survive(std::unique_ptr<fuzz::Target> (*make)(), int mutations) {
    const auto target = make();
    for (const std::string& seed : target->seeds) target->run(seed);
    std::mt19937 random(1);
    for (int round = 0; round < mutations; ++round) {
        const std::string input = mutated(target->seeds[round % target->seeds.size()], random);
        ASSERT_NO_THROW(target->run(input)) << "round " << round;
    }
}

TEST(Fuzz, CloudSave) {
    survive(fuzz::makeCloudSave, 150);
}

// After a refused file the save's check looks at what the save holds, not at the bytes that its cipher makes of it.
TEST(Fuzz, CloudSaveCatchesARefusedFileThatChangesTheSave) {
    std::string change;
    bool bytesChanged = false;
    const auto target = fuzz::makeCloudSave([&] {
        // Made before the target's profile, the model would make a save wherever the test runs.
        BVGameModel& model = *BVGameModel::getInstance();
        const auto before = model.getEncodedSqlite();
        ASSERT_TRUE(model.execSql(change)) << change;
        bytesChanged = model.getEncodedSqlite() != before;
    });
    // The last seed is refused, for a table too many.
    const std::string refused = target->seeds.back();

    // What the log's thread writes as it starts the log afresh.
    change = "PRAGMA user_version = 0";
    EXPECT_NO_THROW(target->run(refused));
    EXPECT_TRUE(bytesChanged) << "the first page is encrypted afresh";

    for (const char* changeToTheSave :
         {"UPDATE resturant SET cash = cash + 1", "DELETE FROM line WHERE id = (SELECT max(id) FROM line)",
          "UPDATE resturant SET name = name || char(0) || 'x'", "CREATE TABLE zz (a)"}) {
        change = changeToTheSave;
        EXPECT_THROW(target->run(refused), std::logic_error) << change;
    }
}

TEST(Fuzz, Replies) {
    survive(fuzz::makeReplies, 1000);
}

TEST(Fuzz, SdkEvents) {
    survive(fuzz::makeSdkEvents, 1000);
}

TEST(Fuzz, Requests) {
    survive(fuzz::makeRequests, 500);
}

}  // namespace
