// A game that is not running leaves each save as its file alone, so that a copy of the file is the whole save.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <thread>

#include "model/BVGameModel.h"
#include "tests/playtest/Driver.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Each start of the game has a process of its own, as it has for a player. The session ends as closing the window
// does, unless it ends the process itself. Failures inside it are thrown, and come back as a status.
int play(const fs::path& profile, const std::function<void(playtest::Driver&)>& session) {
    const pid_t child = fork();
    if (child == 0) {
        int status = EXIT_SUCCESS;
        try {
            playtest::Driver game({.profile = profile});
            session(game);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            status = EXIT_FAILURE;
        }
        std::exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int play(const fs::path& profile, const std::string& script) {
    return play(profile, [&script](playtest::Driver& game) { game.run(script); });
}

// The saves of the device, the shared one and each account's; the local server keeps its own data.
std::vector<fs::path> savesIn(const fs::path& profile) {
    std::vector<fs::path> saves;
    for (const auto& entry : fs::recursive_directory_iterator(profile)) {
        if (entry.path().filename() == "save.db" && entry.path().parent_path().filename() != "server") {
            saves.push_back(entry.path());
        }
    }
    return saves;
}

// The logs and their indexes that SQLite keeps beside a database, anywhere in the profile but the server's folder.
std::vector<std::string> logsIn(const fs::path& profile) {
    std::vector<std::string> logs;
    for (const fs::path& save : savesIn(profile)) {
        for (const char* suffix : {"-wal", "-shm"}) {
            if (fs::exists(save.string() + suffix)) logs.push_back(save.string() + suffix);
        }
    }
    return logs;
}

fs::path accountSave(const fs::path& profile) {
    for (const fs::path& save : savesIn(profile)) {
        if (save.parent_path() != profile) return save;
    }
    return {};
}

void require(bool met, const std::string& what) {
    if (!met) throw std::runtime_error(what);
}

TEST(SaveCopies, AQuitLeavesEverySaveItsFileAloneAndACopyPutBackIsWhatTheNextStartLoads) {
    const support::TempFolder profile;
    ASSERT_EQ(play(profile.path(),
                   "given consent\ngiven tutorial done\ngiven restaurant 2 3 10\ngiven cash 149800\n"
                   "enter\nwait 5\nexpect lines 3"),
              0);
    ASSERT_THAT(savesIn(profile.path()), SizeIs(2)) << "the shared save and the guest's";
    EXPECT_THAT(logsIn(profile.path()), IsEmpty());
    const fs::path save = accountSave(profile.path());
    const fs::path copy = profile.path().parent_path() / (profile.path().filename().string() + ".copy");
    fs::copy_file(save, copy, fs::copy_options::overwrite_existing);

    ASSERT_EQ(play(profile.path(), "given restaurant 3 4 10\ngiven cash 5233\nenter\nwait 5\nexpect cash 5233"), 0);
    EXPECT_THAT(logsIn(profile.path()), IsEmpty());

    fs::copy_file(copy, save, fs::copy_options::overwrite_existing);
    fs::remove(copy);
    // The login would otherwise download the later state that the second start uploaded.
    fs::remove_all(profile.path() / "server");
    EXPECT_EQ(play(profile.path(), "enter\nexpect cash 149800\nexpect lines 3"), 0);
    EXPECT_THAT(logsIn(profile.path()), IsEmpty());
}

// Minimised on the desktop, in the background on a phone, where a kill may follow without a word.
TEST(SaveCopies, TheBackgroundLeavesTheSaveItsFileAloneAndAKillThereLosesNothing) {
    const support::TempFolder profile;
    ASSERT_EQ(play(profile.path(), "given consent\ngiven tutorial done\ngiven restaurant 2 2 10\nenter\nwait 5"), 0);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    // One trip to the background and back, then a kill in the background.
    ASSERT_EQ(play(profile.path(),
                   [&pipe](playtest::Driver& game) {
                       game.run("enter\nwait 2");
                       BVGameModel& model = *BVGameModel::getInstance();
                       for (int trip = 0;; ++trip) {
                           model.setCash(model.cash + 1000);
                           game.session().window().suspend();
                           const std::string save = model.getDatabasePath();
                           const auto deadline = std::chrono::steady_clock::now() + 10s;
                           while (fs::exists(save + "-wal") && std::chrono::steady_clock::now() < deadline) {
                               std::this_thread::sleep_for(10ms);
                           }
                           require(!fs::exists(save + "-wal") && !fs::exists(save + "-shm"),
                                   "the log is still beside the save in the background");
                           if (trip == 1) {
                               (void)!::write(pipe[1], &model.cash, sizeof model.cash);
                               _exit(EXIT_SUCCESS);
                           }
                           game.session().window().resume();
                           game.run("wait 2");
                       }
                   }),
              0);
    std::int64_t cash = 0;
    ASSERT_EQ(::read(pipe[0], &cash, sizeof cash), static_cast<ssize_t>(sizeof cash));
    ::close(pipe[0]);
    ::close(pipe[1]);
    EXPECT_THAT(logsIn(profile.path()), IsEmpty());
    EXPECT_EQ(play(profile.path(), "enter\nexpect cash >= " + std::to_string(cash)), 0);
}

}  // namespace
