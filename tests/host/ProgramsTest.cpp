// The programs mossgate and playtest as a shell sees them.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

#include "host/Profile.h"
#include "server/LocalServer.h"
#include "tests/server/SecureServer.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

// Runs the built mossgate and playtest programs as processes of their own and judges them by exit
// status, printed text and log; one test uses host::Profile directly. runProgram serves runs that
// end by themselves, while a game that stays up is a support::RunningGame watched through
// awaitLog, where this line is the proof of a login. Servers and displays are declared before the
// game that needs them, so they are destroyed after it.
constexpr const char* kLoggedIn = "zenvoro_login_success";

struct Outcome {
    int status = 0;
    std::string output;
};

// Goes through the shell, with the error stream joined to the output so that messages are caught
// wherever they are printed. Everything is read up to the end before pclose, so a talkative
// program cannot block on a full pipe. The letter is an int because EOF must differ from every
// byte.
Outcome runProgram(const std::string& nameAndArguments) {
    FILE* pipe = popen((support::binFolder() + nameAndArguments + " 2>&1").c_str(), "r");
    Outcome outcome;
    for (int letter = 0; (letter = fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(letter);
    const int status = pclose(pipe);
    // A program killed by a signal gives -1 if the shell replaced itself with it, or 128 plus the
    // signal's number if the shell waited for it, such as 139 for SIGSEGV.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(Profile, IsPrivateAndKeepsItsDeviceId) {
    const support::TempFolder temp;
    // The profile is a temporary, gone at the end of the statement, so the same folder can be
    // taken again below. Neither "a" nor "b" exists yet; both have to be made.
    const std::string id = host::Profile(temp.path() / "a/b").deviceId();
    EXPECT_EQ(fs::status(temp.path() / "a/b").permissions(), fs::perms::owner_all);
    EXPECT_EQ(host::Profile(temp.path() / "a/b").deviceId(), id);
    EXPECT_NE(host::Profile(temp.path() / "c").deviceId(), id);
}

TEST(Mossgate, SaysInOneLineWhyItDoesNotStart) {
    const support::TempFolder temp;
    const host::Profile held(temp.path());
    // Arguments, and a part of the message they must lead to. 99999 is above 65535, the highest
    // port; /dev/null is no folder, so nothing can be made beneath it; and the last folder is held
    // by this test itself.
    const std::pair<std::string, std::string> cases[]{
        {"--frobnicate", "--frobnicate"},
        {"--server host:99999", "ADDRESS[:PORT]"},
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
    const server::LocalServer outside({.dataDir = temp.path() / "outside", .port = 7131});
    const support::RunningGame game("SDL_VIDEODRIVER=offscreen", "--server " + outside.addresses().front() + ":7131");
    EXPECT_TRUE(game.awaitLog(kLoggedIn));
    // A server folder in the game's own profile would mean that it had started its local server
    // after all.
    EXPECT_FALSE(fs::exists(game.profile() / "server"));
}

TEST(Mossgate, LogsInOverTlsAtAServerWhoseAuthorityItIsToldToTrust) {
    const support::TempFolder temp;
    const SecureServer secure(temp.path() / "outside");
    const support::RunningGame game("SDL_VIDEODRIVER=offscreen", "--server https://" +
                                                                     secure.local->addresses().front() + " --trust " +
                                                                     secure.certificates->authority.string());
    EXPECT_TRUE(game.awaitLog(kLoggedIn));
}

TEST(Mossgate, AnswersRealClicksInAResizedWindow) {
    support::Process screen("Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset");
    // Xvfb writes the number once it is ready for connections, so reading it is also the wait for
    // the display.
    const std::string number = screen.readLine();
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    const std::string display = "DISPLAY=:" + number;
    // The anchors match the whole title, and %1 in the commands stands for the first window that
    // the search finds.
    const auto onWindow = [&](const std::string& commands) {
        EXPECT_EQ(std::system((display + " xdotool search --name '^Mossgate$' " + commands).c_str()), 0) << commands;
    };

    // A Chinese system is asked for consent first, and only a click on the right button gets past that.
    const support::RunningGame game(display + " SDL_VIDEODRIVER=x11 LANGUAGE=zh_CN");
    ASSERT_TRUE(game.awaitLog("first frame shown"));
    onWindow("windowsize %1 568 320");
    // The position is relative to the window and in its pixels after the resize, so it hits the
    // button only if the game maps clicks to the new size.
    const auto clickAgree = [&] { onWindow("mousemove --window %1 374 267 click 1"); };
    ASSERT_TRUE(game.awaitLog(kLoggedIn, clickAgree));
    EXPECT_TRUE(game.awaitLog("tap_continue", clickAgree));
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

// Each as it was found, from a shell; none may die by a signal.
TEST(Playtest, EndsWithAReasonWhereThePlayerOrTheClockCannotGoOn) {
    struct Case {
        std::string arguments;
        std::string script;
        int status;
        std::string reason;
    };
    // Counted in nanoseconds, 9223372036 whole seconds still fit a signed 64-bit integer, and
    // 9223372037 do not.
    const std::string beyond = "not in range 0 to 9223372036";
    // A bad option on the command line ends with 2, and a failing script line with 1, even when
    // that line holds the same bad option. The largest --time is accepted, but then the first
    // frame of a sixtieth of a second is refused. From 9223372030 the whole wait of 10 s is
    // refused, and 9223372000 plus a restart of 100 gives the 9223372100 in the message.
    const Case cases[]{
        {"", "given tutorial done\nenter\nwait 2\nrestart\nwait 3\nplay 30\n", 1,
         "line 6: play 30: the player needs the restaurant, and the cover shows"},
        {"--time 9223372037", "wait 1\n", 2, "--time: Value 9223372037 " + beyond},
        {"--time -9223372037", "wait 1\n", 2, "--time: Value -9223372037 " + beyond},
        {"", "options --time 9223372037\nwait 1\n", 1, "line 1: options --time 9223372037: --time: Value"},
        {"--time 9223372036", "wait 1\n", 1, "line 1: wait 1: the clock cannot move by 0.0166667 s"},
        {"--time 9223372030", "wait 10\n", 1, "line 1: wait 10: cannot wait 10 s"},
        {"", "wait 1e300\n", 1, "line 1: wait 1e300: cannot wait 1e+300 s"},
        {"", "wait 1\naway 1e300\n", 1, "line 2: away 1e300: the clock cannot move by 1e+300 s"},
        {"--time 9223372000", "restart 100\n", 1, "line 1: restart 100: the clock cannot start at 9223372100"},
    };
    const support::TempFolder temp;
    for (const Case& c : cases) {
        temp.write("script", c.script);
        const Outcome outcome = runProgram("playtest " + c.arguments + " " + (temp.path() / "script").string());
        EXPECT_EQ(outcome.status, c.status) << c.script << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(c.reason));
    }
}

}  // namespace
