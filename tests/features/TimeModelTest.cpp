/*
 * Checks how the game's clock follows a server in the same process. The fixture points the game at
 * that server before `start()` fetches the model, so the first request already goes there. A test
 * then waits in `synchronised()` and compares the times collected in `finishedAt`, the count of
 * offline notices and the log with what the server said, or with the local time if it gave none.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "core/UTClock.h"
#include "core/events/AccountEvents.h"
#include "features/BVTimeModel.h"
#include "model/BVGameModel.h"
#include "net/ServerSettings.h"
#include "server/LocalServer.h"
#include "tests/support/Sandbox.h"

namespace {

using support::kStartTime;
using testing::ElementsAre;

class TimeModel : public testing::Test {
protected:
    TimeModel() {
        serversettings::pointAt(server.addresses(), server.port());
        listeners.on(N_MODEL_OFFLINE, [this] { ++offlineNotices; });
    }

    BVTimeModel& start() {
        BVTimeModel* model = BVTimeModel::getInstance();
        // The callback is set after `getInstance()`, so the first result has to arrive later,
        // during a wait, to be recorded.
        model->setFinishCallback([this](std::int64_t time) { finishedAt.push_back(time); });
        return *model;
    }

    static bool synchronised() {
        return support::waitUntil([] { return BVTimeModel::getInstance()->isUpdatedFromWeb(); }, 20);
    }

    // Members are destroyed in reverse order: the server goes before the time that its clock reads
    // and the folder that holds its data.
    support::Sandbox sandbox;
    std::atomic<std::int64_t> serverTime = kStartTime - 500;
    server::LocalServer server{
        {.dataDir = sandbox.profile.path() / "server", .clock = [this] { return serverTime.load(); }}};
    Listeners listeners;
    int offlineNotices = 0;
    std::vector<std::int64_t> finishedAt;
};

TEST_F(TimeModel, TakesTheServersTimeEvenWhenEarlierThenTicksAndStores) {
    BVTimeModel& model = start();
    EXPECT_EQ(model.getLocalTimeStamp(), kStartTime);
    ASSERT_TRUE(synchronised());
    model.setDirtyUpdate();
    model.refreshTime();
    ASSERT_TRUE(synchronised());
    EXPECT_THAT(finishedAt, ElementsAre(serverTime.load(), serverTime.load()));

    // Ten seconds after kStartTime - 500 the clock shows kStartTime - 490. The stored ticks may be
    // up to 3 seconds off.
    support::wait(10);
    EXPECT_EQ(model.getLocalTimeStamp(), serverTime + 10);
    BVGameModel::getInstance()->loadExtData();
    EXPECT_NEAR(BVGameModel::getInstance()->getExtData(ext::kGameClock)->getValFor("ticks"), serverTime + 10, 3);
    EXPECT_EQ(offlineNotices, 0);
}

TEST_F(TimeModel, TakesAndKeepsATimePastTwoToTheThirtyFirst) {
    // In a signed 32-bit integer this would wrap to -2085978496.
    serverTime = 2208988800;  // 1 January 2040
    BVTimeModel& model = start();
    ASSERT_TRUE(synchronised());
    EXPECT_THAT(finishedAt, ElementsAre(serverTime.load()));
    support::wait(10);
    EXPECT_EQ(model.getLocalTimeStamp(), serverTime + 10);

    // Without a server the clock goes back to what it stored.
    server.stop();
    model.setDirtyUpdate();
    model.refreshTime();
    ASSERT_TRUE(synchronised());
    EXPECT_NEAR(model.getLocalTimeStamp(), serverTime + 10, 3);
    EXPECT_EQ(offlineNotices, 1);
    EXPECT_EQ(sandbox.log.count("获取时间失败"), 0);
}

TEST_F(TimeModel, GoesOfflineAtOnceWithoutAServer) {
    server.stop();
    start();
    ASSERT_TRUE(synchronised());
    EXPECT_THAT(finishedAt, ElementsAre(kStartTime));
    EXPECT_EQ(offlineNotices, 1);
    EXPECT_EQ(sandbox.log.count("访问时间"), 1);
}

TEST_F(TimeModel, GivesUpASecondAfterTheSixthUnreadableReply) {
    // A time of 0 counts as unreadable. The last result, at kStartTime + 6, is the local clock's
    // own.
    serverTime = 0;
    start();
    ASSERT_TRUE(synchronised());
    EXPECT_THAT(finishedAt, ElementsAre(kStartTime + 6));
    EXPECT_EQ(offlineNotices, 1);
    EXPECT_EQ(sandbox.log.count("获取时间失败"), 1);
}

TEST_F(TimeModel, AProgressClockReadsIt) {
    const int now = start().getLocalTimeStamp();
    // 25 of 50 seconds is 0.5. 100 of 50 would be 2 and is capped at 1, but a start 10 seconds
    // ahead gives -0.2, with no floor at 0. A length of 0 counts as finished.
    EXPECT_FLOAT_EQ((UTClock{now - 25, 50}.getPassedPercent()), 0.5f);
    EXPECT_FLOAT_EQ((UTClock{now - 100, 50}.getPassedPercent()), 1);
    EXPECT_FLOAT_EQ((UTClock{now + 10, 50}.getPassedPercent()), -0.2f);
    EXPECT_FLOAT_EQ((UTClock{now, 0}.getPassedPercent()), 1);
}

}  // namespace
