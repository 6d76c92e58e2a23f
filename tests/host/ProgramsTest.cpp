// The programs mossgate and playtest as a shell sees them.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "host/Profile.h"
#include "server/LocalServer.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

struct Outcome {
    int status = 0;
    std::string output;
};

std::string commandOf(const std::string& nameAndArguments) {
    return "'" + fs::canonical("/proc/self/exe").parent_path().string() + "'/" + nameAndArguments + " 2>&1";
}

Outcome runProgram(const std::string& nameAndArguments) {
    FILE* pipe = popen(commandOf(nameAndArguments).c_str(), "r");
    Outcome outcome;
    for (int letter = 0; (letter = fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(letter);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

bool awaitLogLine(const fs::path& log, const std::string& part) {
    using namespace std::chrono;
    for (const auto limit = steady_clock::now() + 2min; steady_clock::now() < limit; std::this_thread::sleep_for(50ms)) {
        std::ifstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(part) != std::string::npos) return true;
        }
    }
    return false;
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

TEST(Mossgate, LogsInAtAServerOutsideItself) {
    const support::TempFolder temp;
    const fs::path profile = temp.path() / "profile";
    const server::LocalServer outside({.dataDir = temp.path() / "outside", .port = 7131});
    // The shell prints its process id, which the game then takes over. Without a bus it leaves the keyring alone.
    const std::string command =
        "echo $$; export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled:; exec " +
        commandOf("mossgate --profile " + profile.string() + " --server " + outside.addresses().front() + ":7131");
    FILE* game = popen(command.c_str(), "r");
    pid_t process = 0;
    ASSERT_EQ(fscanf(game, "%d", &process), 1);

    EXPECT_TRUE(awaitLogLine(profile / "mossgate.log", "zenvoro_login_success"));
    EXPECT_FALSE(fs::exists(profile / "server"));
    kill(process, SIGKILL);
    pclose(game);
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
