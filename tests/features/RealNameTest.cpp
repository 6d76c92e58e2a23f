#include "engine/platform/Credentials.h"
#include "features/BVRealNameHelper.h"
#include "net/MetaResponse.h"
#include "tests/features/RunningGame.h"

namespace {

class RealName : public RunningGame {
protected:
    // The result's code and the birthday, for every answer within a minute.
    std::vector<std::pair<int, int>> verify() {
        std::vector<std::pair<int, int>> answers;
        BVRealNameHelper::realNameIdentify([&](const MetaResponse& result, int birthday) {
            EXPECT_EQ(result.ok, result.message.empty());
            answers.emplace_back(result.code, birthday);
        });
        game.wait(61);
        return answers;
    }
};

TEST_F(RealName, EveryVerificationEndsWithExactlyOneResult) {
    constexpr int kNone = BVGameModel::kNoBirthday;
    const std::pair<const char*, std::pair<int, int>> kCases[] = {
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

}  // namespace
