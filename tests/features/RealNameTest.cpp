/*
 * Runs identity checks against scripted answers and compares the result codes and birthdays that
 * come back. One part goes through the helper, with the player and the answers set by script
 * lines, and counts the results. The other calls the network service directly and hands the
 * birthday to the game model, which works out the age and whether a payment is allowed.
 */
#include "engine/platform/Credentials.h"
#include "features/BVRealNameHelper.h"
#include "net/BVNetworkService.h"
#include "net/MetaResponse.h"
#include "tests/features/RunningGame.h"

namespace {

class RealName : public RunningGame {
protected:
    // The result's code and the birthday, for every answer within a minute.
    std::vector<std::pair<int, std::int64_t>> verify() {
        std::vector<std::pair<int, std::int64_t>> answers;
        BVRealNameHelper::realNameIdentify([&](const MetaResponse& result, std::int64_t birthday) {
            EXPECT_EQ(result.ok, result.message.empty());
            answers.emplace_back(result.code, birthday);
        });
        // Waits the full 61 s even after an answer, so that a second one would be caught. The
        // callback writes to this function's own vector and must not run after it returns.
        game.wait(61);
        return answers;
    }
};

TEST_F(RealName, EveryVerificationEndsWithExactlyOneResult) {
    constexpr std::int64_t kNone = BVGameModel::kNoBirthday;
    // The birthdays are midnights in UTC+8: 661881600 lies 57600 s, or 16 hours, past a midnight
    // in UTC. The lines run in order in one game, so a case starts from what the earlier ones set.
    const std::pair<const char*, std::pair<int, std::int64_t>> kCases[] = {
        {"given player adult", {0, 661881600}},           {"given player minor", {0, 1545494400}},
        {"given player unverified", {-1, kNone}},         {"answer real-name-verify 10064", {-2, kNone}},
        {"answer real-name-verify 10061", {-1, kNone}},   {"answer real-name-verify malformed", {-1, kNone}},
        {"answer real-name-verify garbled", {-1, kNone}},
    };
    enter();
    for (const auto& [line, answer] : kCases) {
        game.run(line);
        EXPECT_THAT(verify(), testing::ElementsAre(answer)) << line;
    }

    game.run("answer real-name-verify usual\ngiven player adult");
    stage::credentials::set("Token", "");
    EXPECT_THAT(verify(), testing::ElementsAre(std::pair(-1, kNone)));
}

// Somebody born on 1 January 2040, past 2^31 seconds, verified by the game's own server on 1 June of a later year.
struct Birthday2040Case {
    const char* name;
    std::int64_t now;
    int age;
    int payment;  // the answer for 101 yuan

    friend void PrintTo(const Birthday2040Case& on, std::ostream* out) { *out << on.name; }
};

class BornIn2040 : public RunningGame, public testing::WithParamInterface<Birthday2040Case> {
protected:
    BornIn2040() : RunningGame({.time = GetParam().now}) {}
};

TEST_P(BornIn2040, IsAMinorUntilEighteen) {
    constexpr std::int64_t kBorn = 2208960000;  // 2040-01-01 00:00 in UTC+8
    enter();
    std::vector<std::int64_t> birthdays;
    const auto keep = [&](const MetaResponse& result, std::int64_t birthday) {
        EXPECT_TRUE(result.ok) << result.code;
        birthdays.push_back(birthday);
    };
    BVNetworkService& service = *BVNetworkService::getInstance();
    // Digits 7 to 14 of the number, 20400101, are the birthday. The query that follows must return
    // the same birthday without being given the number.
    service.realNameIdentify("张三", "000000204001010011", keep);
    game.waitUntil([&] { return birthdays.size() == 1; }, 10);
    service.queryRealNameIdentification(keep);
    game.waitUntil([&] { return birthdays.size() == 2; }, 10);
    ASSERT_THAT(birthdays, testing::ElementsAre(kBorn, kBorn));

    model().setSaveRealNameBirthDay(birthdays.front());
    EXPECT_EQ(model().getSaveRealNameBirthDay(), kBorn);
    EXPECT_EQ(model().getAge(), GetParam().age);
    EXPECT_EQ(model().askForPayment(101), GetParam().payment);
}

// 2379931200 is 170971200 s after the birth, about 5.4 years, hence age 5. The later time is about
// 20.4 years after it.
INSTANTIATE_TEST_SUITE_P(Years, BornIn2040,
                         testing::Values(Birthday2040Case{"In2045", 2379931200, 5, BVGameModel::kPaymentTooYoung},
                                         Birthday2040Case{"In2060", 2853316800, 20, BVGameModel::kPaymentAllowed}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
