// The whole game is killed at a random moment, again and again on one profile. MOSSGATE_KILLS says how often.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <deque>
#include <random>
#include <thread>

#include "model/BVGameModel.h"
#include "model/SaveSchema.h"
#include "model/SqlConnection.h"
#include "net/BVNetworkService.h"
#include "tests/playtest/Driver.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t kCustomers = 10;
// Often enough that kills meet the log's thread as it puts the log into the file.
constexpr int kFramesPerTripAway = 20;

// The round number modulo `kActivities` picks one, so the count must stay last.
enum Activity { kPlay, kUpload, kDownload, kMigration, kAway, kActivities };

// What the victim tells the test, in memory that outlasts it.
struct Testament {
    // Set after the other two fields are filled in; the test reads them only once it has seen this
    // true.
    std::atomic<bool> ready;
    // The cash only ever grows, so it says how far a save has got.
    std::atomic<std::int64_t> leastCash;
    // Copied without a terminator: the zeros of the fresh mapping end the text.
    char savePath[PATH_MAX];
};

// Runs in the forked child. It plays the game, and before each kill it leaves in the testament
// what the save must at least hold.
class Victim {
public:
    Victim(const playtest::Options& options, Testament& testament) : game_(options), testament_(testament) {}

    void enter() {
        // `leastCash` is zero only until a first victim has got ready. Later ones must find the
        // restaurant in the save that the kill left.
        if (testament_.leastCash == 0) game_.run("given consent\ngiven tutorial done\ngiven restaurant 2 2 10");
        game_.run("enter\nwait 0.2\nexpect customers 10\nexpect cash >= " + std::to_string(testament_.leastCash));
    }

    [[noreturn]] void keepDoing(Activity activity) {
        if (activity == kPlay || activity == kUpload || activity == kAway) {
            enter();
        } else {
            // Downloads and migrations happen on the cover.
            require(game_.waitUntil([] { return !BVNetworkService::getInstance()->identifyByDeviceId; }, 60));
            game_.wait(0.5);
        }
        // There has to be a save in the cloud before it can be downloaded.
        if (activity == kDownload) await(upload);
        model().getDatabasePath().copy(testament_.savePath, PATH_MAX - 1);
        // At least 1, so that the next round does not set up the restaurant again; a higher bound
        // from an earlier round stays.
        testament_.leastCash = std::max<std::int64_t>(testament_.leastCash, 1);
        // `ready` is set once, by the loop's initializer. The loop then goes on until the process
        // is killed.
        for (testament_.ready = true;;) repeat(activity);
    }

private:
    static BVGameModel& model() { return *BVGameModel::getInstance(); }

    static void require(bool succeeded) {
        if (!succeeded) throw std::runtime_error("the victim's own work has failed");
    }

    void repeat(Activity activity) {
        switch (activity) {
            case kPlay: return earn();
            case kUpload: earn(); return await(upload);
            case kDownload: return await(download);
            case kAway:
                earn();
                if (++frames_ % kFramesPerTripAway == 0) game_.away(0);
                return;
            default:
                // An old version in the save makes `checkSaveData` migrate it anew each time. A
                // kill between the two leaves an outdated save, which `checkSave` allows for this
                // activity alone.
                require(model().execSql("UPDATE info SET version = '20180101'"));
                model().checkSaveData();
                require(model().isSaveReadable());
        }
    }

    // The queue holds the cash of the latest frames, and its front becomes the bound once it is
    // more than a second old. If a second had 3 frames, cash of 1, 2, 3 and 4 would make
    // `leastCash` 1 in the fourth frame. Until the queue is that long, the earlier round's bound
    // holds.
    void earn() {
        model().setCash(model().cash + 1);
        lastSecond_.push_back(model().cash);
        game_.step();
        if (lastSecond_.size() <= support::kFramesPerSecond) return;
        testament_.leastCash = lastSecond_.front();
        lastSecond_.pop_front();
    }

    static void upload(BVGameModel::CloudCallback done) { model().uploadData(std::move(done)); }
    static void download(BVGameModel::CloudCallback done) { model().downloadData(std::move(done)); }

    // Steps the game until the answer comes. No answer within 60 seconds of game time and a
    // refusal both throw, which ends the victim with a failure.
    void await(void (*transfer)(BVGameModel::CloudCallback)) {
        std::optional<bool> ok;
        transfer([&ok](const MetaResponse& response) { ok = response.ok; });
        require(game_.waitUntil([&ok] { return ok.has_value(); }, 60) && *ok);
    }

    playtest::Driver game_;
    Testament& testament_;
    std::deque<std::int64_t> lastSecond_;
    int frames_ = 0;
};

class Kills : public testing::Test {
protected:
    ~Kills() override { munmap(&testament, sizeof testament); }

    // Only the parent returns from here, with the child's process id. The child does its work and
    // exits.
    pid_t startVictim(int round, const std::function<void(Victim&)>& work) {
        constexpr int kSecondsPerRound = 3600;
        // Cleared before the fork, or the test could take the last round's flag for this victim's
        // and kill it too early.
        testament.ready = false;
        const pid_t process = fork();
        if (process != 0) return process;
        try {
            // Each round starts an hour later on the game's clock than the one before: round 2
            // begins 7200 seconds after `kStartTime`.
            Victim victim({.profile = profile.path(), .time = support::kStartTime + round * kSecondsPerRound},
                          testament);
            work(victim);
            // `_exit` runs no destructors, so the child does not clean up the fixture's profile,
            // which the test still needs, nor go on running tests.
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            _exit(EXIT_FAILURE);
        }
    }

    // Looks at a copy, so that rolling back a journal is still left to the game's next start.
    void checkSave(Activity activity) {
        const support::TempFolder copy;
        // Takes the whole folder, since a journal beside the save belongs to it.
        fs::copy(fs::path(testament.savePath).parent_path(), copy.path());
        SqlConnection database(copy.path() / "save.db", SqlConnection::kKeyed);
        const save::Condition condition = save::inspect(database);
        ASSERT_TRUE(condition == save::Condition::kCurrent ||
                    (condition == save::Condition::kOutdated && activity == kMigration));
        ASSERT_EQ(database.query("SELECT * FROM customer").value().size(), kCustomers);
        ASSERT_GE(database.query("SELECT * FROM resturant").value().at(0).integer64("cash"), testament.leastCash);
    }

    support::TempFolder profile;
    // A shared mapping, so what the child writes is seen here and outlives its death; ordinary
    // memory would be a separate copy after the fork.
    Testament& testament =
        *new (mmap(nullptr, sizeof(Testament), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Testament{};
};

TEST_F(Kills, TheSaveIsAlwaysSoundAndAtMostASecondBehind) {
    const char* wanted = std::getenv("MOSSGATE_KILLS");
    // Without the variable there are five rounds, one for each activity.
    const int rounds = wanted ? std::atoi(wanted) : kActivities;
    std::mt19937 random(1);
    int status = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto activity = static_cast<Activity>(round % kActivities);
        const pid_t process = startVictim(round, [activity](Victim& victim) { victim.keepDoing(activity); });
        // `waitpid` gives 0 while the victim runs. One that ends before it is ready fails the test
        // here instead of being awaited forever.
        for (; !testament.ready; std::this_thread::sleep_for(1ms)) ASSERT_EQ(waitpid(process, &status, WNOHANG), 0);

        // From 0 to 399,999 microseconds, from a fixed seed. The moment that this hits in the game
        // still varies.
        std::this_thread::sleep_for(random() % 400'000 * 1us);
        kill(process, SIGKILL);
        waitpid(process, &status, 0);
        // Proves that the kill ended the victim, and not a crash or a failure of its own.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ASSERT_NO_FATAL_FAILURE(checkSave(activity));
    }
    // One last victim enters the game and exits by itself, which shows that the save left by the
    // last kill still loads.
    waitpid(startVictim(rounds, &Victim::enter), &status, 0);
    EXPECT_EQ(status, 0);
}

}  // namespace
