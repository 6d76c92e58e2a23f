// The profile's folder: who holds it, what it keeps of the last start, and which names are its own.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "host/Profile.h"
#include "model/BVGameModel.h"
#include "model/SaveFiles.h"
#include "tests/playtest/Driver.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using testing::HasSubstr;

// Checks that a profile folder has one holder at a time, within a process and across processes,
// that the log of the start before survives, and that no account name lands on the profile's own
// files. canTake is the probe for the holding: it builds a host::Profile and drops it on return,
// so a yes leaves the folder free again. A refusal must also blame another running game, or the
// test fails. The lock tests use bare temporary folders, while the test of names starts a whole
// game to get a folder in real use.
bool canTake(const fs::path& folder) {
    try {
        const host::Profile profile(folder);
        return true;
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("another running game is using the profile"));
        return false;
    }
}

// What a message box of the system did: a child made by fork that lives on after the game.
TEST(Profile, IsFreeOnceItsGameIsKilledThoughAChildOfTheGameLivesOn) {
    const support::TempFolder temp;
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t game = fork();
    if (game == 0) {
        const host::Profile held(temp.path());
        // Forked while the profile is held, so the child inherits the game's open descriptors. A
        // lock that lives in a shared descriptor, as with flock, would outlast the game here.
        const pid_t child = fork();
        if (child == 0) {
            pause();
            _exit(0);
        }
        (void)!write(pipe[1], &child, sizeof child);
        pause();
        _exit(0);
    }
    pid_t child = 0;
    // Blocks until the game has sent the child's id, which it does only after taking the profile,
    // so the check below cannot run too early.
    ASSERT_EQ(read(pipe[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));

    EXPECT_FALSE(canTake(temp.path()));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    // Signal 0 sends nothing and only asks whether the process exists.
    EXPECT_EQ(kill(child, 0), 0) << "the child has gone too, so it proves nothing";
    EXPECT_TRUE(canTake(temp.path()));
    kill(child, SIGKILL);
    close(pipe[0]);
    close(pipe[1]);
}

TEST(Profile, IsHeldOnceInAProcessToo) {
    const support::TempFolder temp;
    {
        const host::Profile held(temp.path());
        // Asked twice because with POSIX record locks, closing any descriptor of the file drops
        // the process's lock: the first refusal would look right and only the second attempt would
        // succeed.
        EXPECT_FALSE(canTake(temp.path()));
        EXPECT_FALSE(canTake(temp.path())) << "a refusal must not give up the first one's lock";
    }
    EXPECT_TRUE(canTake(temp.path()));
}

TEST(Profile, KeepsTheLogOfTheStartBefore) {
    const support::TempFolder temp;
    const host::Profile profile(temp.path());
    // Each call of startLog moves the current log to mossgate.previous.log. The second call puts
    // "the crashed start" there, and the third replaces it with "the next start". The temporary
    // streams close at the end of their statements, so each text is on disk before the next move.
    std::ofstream(profile.startLog()) << "the crashed start\n";
    std::ofstream(profile.startLog()) << "the next start\n";
    const fs::path log = profile.startLog();

    EXPECT_FALSE(fs::exists(log)) << "the new log starts empty";
    std::string line;
    EXPECT_TRUE(std::getline(std::ifstream(temp.path() / "mossgate.previous.log"), line));
    EXPECT_EQ(line, "the next start");
}

TEST(Profile, NoAccountsFolderMeetsOneThatTheProfileUsesItself) {
    playtest::Driver game;
    game.run("await 10 scene cover");
    const fs::path folder = game.session().profile().folder();
    ASSERT_TRUE(fs::is_directory(folder / "server"));

    // The longest name a file system entry may have is still accepted; one letter more, at the end
    // of the list below, is refused.
    const std::string longest(NAME_MAX, 'a');
    for (const std::string& name : {std::string("server"),
                                    std::string("Server"),
                                    std::string("SERVER"),
                                    std::string("lock"),
                                    std::string("device-id"),
                                    std::string("mossgate.log"),
                                    std::string("mossgate.previous.log"),
                                    std::string("settings.plist"),
                                    std::string("settings.plist.new"),
                                    std::string("save.db"),
                                    std::string("save.db-journal"),
                                    std::string("save.db-wal"),
                                    std::string("save.db-shm"),
                                    std::string("save.db.new"),
                                    std::string("save.db.new-journal"),
                                    std::string("save.db.new-wal"),
                                    std::string("save.db.foreign-log"),
                                    std::string("readyToUpLoad.db"),
                                    std::string("unzippedFile"),
                                    std::string("shareImage.jpg"),
                                    std::string(""),
                                    std::string("."),
                                    std::string(".."),
                                    std::string("/"),
                                    std::string("../server"),
                                    std::string("a\\b"),
                                    longest + "a"}) {
        EXPECT_FALSE(save::isFolderName(name)) << name;
        EXPECT_FALSE(BVGameModel::getInstance()->createUserDirIfNotExist(name)) << name;
    }
    EXPECT_FALSE(fs::exists(folder / "server" / save::kDatabaseName));

    // Near misses that must stay allowed: a name that only begins with "server", one that only
    // begins with dots, and one outside ASCII.
    for (const std::string& name : {std::string("player@example.com"), std::string("servers@example.com"),
                                    std::string("玩家"), std::string("...x"), longest}) {
        EXPECT_TRUE(save::isFolderName(name)) << name;
    }
}

}  // namespace
