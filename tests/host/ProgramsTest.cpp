// The programs mossgate and playtest as a shell sees them.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

#include "host/Profile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

struct Outcome {
    int status = 0;
    std::string output;
};

Outcome runProgram(const std::string& nameAndArguments) {
    const std::string folder = fs::canonical("/proc/self/exe").parent_path();
    FILE* pipe = popen(("'" + folder + "'/" + nameAndArguments + " 2>&1").c_str(), "r");
    Outcome outcome;
    for (int letter = 0; (letter = fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(letter);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(Profile, IsPrivateAndKeepsItsDeviceId) {
    const support::TempFolder temp;
    const std::string id = host::Profile(temp.path() / "a/b").deviceId();
    EXPECT_EQ(fs::status(temp.path() / "a/b").permissions(), fs::perms::owner_all);
    EXPECT_EQ(host::Profile(temp.path() / "a/b").deviceId(), id);
    EXPECT_NE(host::Profile(temp.path() / "c").deviceId(), id);
}

TEST(Mossgate, SaysInOneLineWhyItDoesNotStart) {
    const support::TempFolder temp;
    const host::Profile held(temp.path());
    const std::pair<std::string, std::string> cases[]{
        {"--frobnicate", "--frobnicate"},
        {"--server host:99999", "ADDRESS:PORT"},
        {"--profile /dev/null/profile", "cannot write the profile"},
        {"--profile " + temp.path().string(), "another running game"},
    };
    for (const auto& [arguments, reason] : cases) {
        const Outcome outcome = runProgram("mossgate " + arguments);
        EXPECT_GT(outcome.status, 0) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST(Playtest, FailsOnALineThatDoesNotHoldAndNamesIt) {
    const support::TempFolder temp;
    for (const std::string line : {"expect scene board", "expect scene not loading", "expect time < 5",
                                   "expect log empty", "await 0.1 texts has no such text", "expect colour red",
                                   "wait soon", "tap 1", "tap-text no such text", "fly"}) {
        temp.write("script", "# a comment\n" + line + "\nrestart\n");
        const Outcome outcome = runProgram("playtest " + (temp.path() / "script").string());
        EXPECT_EQ(outcome.status, 1) << line;
        EXPECT_THAT(outcome.output, HasSubstr("line 2: " + line));
    }
}

}  // namespace
