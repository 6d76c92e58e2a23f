// Each fuzzer's seeds, and changes to them that are the same in every run. scripts/soak runs the real fuzzers.
#include <gtest/gtest.h>

#include <random>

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
