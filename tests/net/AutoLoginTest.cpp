// The model's automatic login and cloud save, against the local server.
#include "core/Events.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/base/Clock.h"
#include "engine/platform/Settings.h"
#include "net/BVNetworkService.h"
#include "net/ServerSettings.h"
#include "server/LocalServer.h"
#include "tests/model/SaveFixture.h"
#include "tests/model/StockCloudFiles.h"
#include "tests/net/NetFixture.h"

namespace {

using testing::ElementsAre;

// Runs the model's login against a server in the same process. What the login tells the cover is
// gathered in `heard` as one string, so a test checks the outcome and the order of the events
// together.
class AutoLogin : public SaveFixture {
protected:
    AutoLogin() {
        serversettings::pointAt(server.addresses(), server.port());
        listeners.on(AUTO_LOGIN_SUCCESS, [this] { heard += "success"; });
        listeners.on(AUTO_LOGIN_FAILED, [this] { heard += "failed"; });
        listeners.on(N_UICOVER_SHOW_ALERT, [this] { heard += "alert, "; });
    }

    // Starts from the shared save each time, as the account's own may still be open from the login
    // before. The wait ends as soon as anything is heard, so "alert, success" also means that the
    // login did not stop between the two. An empty result means that nothing came in time.
    std::string logIn(const std::string& account) {
        heard.clear();
        model.changeToDefaultSavePath();
        stage::settings().set("account", account);
        model.logInAutomaticallyOld();
        support::waitUntil([this] { return !heard.empty(); }, 60);
        return heard;
    }

    // Writes to whichever save is open: the shared one before a login, the account's after it.
    void playUntil(std::int64_t cash, std::int64_t time) {
        model.updateRow("resturant", 1, {{"cash", std::to_string(cash)}, {"realTimestamp", time}});
    }

    // Reads the file rather than the model. The column holds text, so amounts are compared as
    // strings.
    std::string cashOf(const std::string& file) const { return storedTables(file).at("resturant").at(0).text("cash"); }

    // Turns a callback into a return value. Without a reply in time, value() throws and the test
    // fails there.
    static MetaResponse await(const std::function<void(BVGameModel::CloudCallback)>& request) {
        std::optional<MetaResponse> reply;
        request([&](const MetaResponse& response) { reply = response; });
        support::waitUntil([&] { return reply.has_value(); }, 10);
        return reply.value();
    }

    MetaResponse upload() {
        return await([this](auto callback) { model.uploadData(callback); });
    }

    support::TempFolder serverData;
    // Takes its folder from serverData, which must therefore be declared first. It shares the
    // tests' clock, so moving that clock also moves the time the server sees.
    server::LocalServer server{{.dataDir = serverData.path(), .clock = stage::unixTime}};
    Listeners listeners;
    std::string heard;
};

TEST_F(AutoLogin, AFirstLoginSignsUpAndTakesTheSharedSaveAlong) {
    playUntil(111, support::kStartTime);
    EXPECT_EQ(logIn("ann"), "success");
    EXPECT_EQ(model.getDatabasePath(), pathOf("ann/save.db"));
    EXPECT_EQ(cashOf("ann/save.db"), "111");

    // The device is bound to the first account by now, and is released for the second.
    EXPECT_EQ(logIn("bob"), "success");
    EXPECT_EQ(model.getDatabasePath(), pathOf("bob/save.db"));
}

TEST_F(AutoLogin, TheNewerSaveWins) {
    ASSERT_EQ(logIn("ann"), "success");
    playUntil(222, support::kStartTime);
    ASSERT_TRUE(upload().ok);

    // One second past the present is later than the uploaded save's time, so the local 333 stays.
    playUntil(333, stage::unixTime() + 1);
    EXPECT_EQ(logIn("ann"), "success");
    EXPECT_EQ(cashOf("ann/save.db"), "333");

    // One second older than the uploaded save, so the cloud's copy replaces it. That this is still
    // 222 shows that the login before did not upload the 333.
    playUntil(444, support::kStartTime - 1);
    EXPECT_EQ(logIn("ann"), "success");
    EXPECT_EQ(cashOf("ann/save.db"), "222");
    // Taking the cloud's save leaves one value under kDeviceBinding, which the next
    // loadResturantData() clears.
    EXPECT_EQ(model.getExtData(ext::kDeviceBinding)->values().size(), 1u);
    model.loadResturantData();
    EXPECT_TRUE(model.getExtData(ext::kDeviceBinding)->values().empty());
}

TEST_F(AutoLogin, PlayAfterAnUploadIsKeptWhenTheGameClockLagsBehindTheServers) {
    ASSERT_EQ(logIn("ann"), "success");
    playUntil(222, support::kStartTime - 3600);
    ASSERT_TRUE(upload().ok);

    // At 0 the local save is exactly as old as the uploaded one, and a tie goes to the local save.
    // At 600 it is newer than that one but still 3000 short of kStartTime.
    for (const int secondsPlayed : {0, 600}) {
        playUntil(333, support::kStartTime - 3600 + secondsPlayed);
        EXPECT_EQ(logIn("ann"), "success");
        EXPECT_EQ(cashOf("ann/save.db"), "333");
    }
    EXPECT_THAT(files(), ElementsAre("ann", "ann/save.db", "save.db"));

    // The player may still ask for the older one.
    ASSERT_TRUE(await([this](auto callback) { model.downloadData(callback); }).ok);
    EXPECT_EQ(cashOf("ann/save.db"), "222");
}

TEST_F(AutoLogin, ASaveThatWasDeletedComesBackFromTheCloud) {
    ASSERT_EQ(logIn("ann"), "success");
    stage::settings().set("ann_login_status", true);
    playUntil(222, support::kStartTime);
    ASSERT_TRUE(upload().ok);

    // Only the file goes and the account's folder stays. The clock then moves on, so that a fresh
    // save stamped with it would be later than the cloud's, which must come back all the same.
    std::filesystem::remove(pathOf("ann/save.db"));
    stage::advanceVirtualClock(60);
    model.UTSaveGame::init();
    EXPECT_EQ(logIn("ann"), "success");
    EXPECT_EQ(cashOf("ann/save.db"), "222");
}

TEST_F(AutoLogin, ANewerSharedSaveNeverBeatsTheCloudOnANewDevice) {
    ASSERT_EQ(logIn("ann"), "success");
    playUntil(222, support::kStartTime);
    ASSERT_TRUE(upload().ok);
    model.deleteUserDirIfExist("ann");
    // With the account's folder gone this changes the shared save, as the last check confirms. Its
    // time is 9999 past the cloud's, so comparing times alone would pick the wrong one.
    playUntil(1, support::kStartTime + 9999);

    // The folder as a login leaves it that was killed during its download.
    model.createUserDirIfNotExist("ann");
    EXPECT_EQ(logIn("ann"), "success");
    EXPECT_EQ(cashOf("ann/save.db"), "222");
    EXPECT_EQ(cashOf("save.db"), "1");
}

TEST_F(AutoLogin, ACloudSaveThatCannotBeUsedIsSetAsideOnceAndTheLocalSaveIsPlayed) {
    ASSERT_EQ(logIn("ann"), "success");
    const Bytes damaged{1, 2, 3};
    // Goes to the network service directly, because the model's own upload would pack the save
    // instead of sending these three bytes.
    ASSERT_TRUE(await([&](auto callback) { BVNetworkService::getInstance()->uploadData(damaged, callback); }).ok);
    const Bytes before = storedBytes("ann/save.db");
    const MetaResponse download = await([this](auto callback) { model.downloadData(callback); });
    EXPECT_FALSE(download.ok);
    EXPECT_EQ(download.message, tr("cloud_save_set_aside"));
    EXPECT_EQ(storedBytes("ann/save.db"), before);
    EXPECT_EQ(bytesOf("ann/cloudSave.refused"), damaged);

    // On a new device the shared save goes into the account, and the player is told only the first time.
    model.deleteUserDirIfExist("ann");
    // Older than the upload, yet it is played, since the cloud has nothing usable to offer. The
    // deleted folder took cloudSave.refused with it, so the next login meets the damaged file anew
    // and alerts again.
    playUntil(111, support::kStartTime - 60);
    EXPECT_EQ(logIn("ann"), "alert, success");
    EXPECT_EQ(cashOf("ann/save.db"), "111");
    EXPECT_EQ(logIn("ann"), "success");
    EXPECT_EQ(cashOf("ann/save.db"), "111");
    EXPECT_THAT(files(), ElementsAre("ann", "ann/cloudSave.refused", "ann/save.db", "save.db"));

    model.deleteUserDirIfExist("ann");
    EXPECT_THAT(files(), ElementsAre("save.db"));
}

// Each planted on the server as the newer save.
class HostileCloudSave : public AutoLogin, public testing::WithParamInterface<int> {};

TEST_P(HostileCloudSave, IsSetAsideAtTheLoginAndLeavesTheSaveByteForByte) {
    ASSERT_EQ(logIn("ann"), "success");
    const Bytes hostile = stock::hostileFile(GetParam(), model.getZippedSqlite());
    // The other files carry a far later time inside. The truncated one is half of the present
    // save, so for it the upload itself has to be later.
    stage::advanceVirtualClock(60);
    ASSERT_TRUE(await([&](auto callback) { BVNetworkService::getInstance()->uploadData(hostile, callback); }).ok);
    const Bytes before = storedBytes("ann/save.db");

    EXPECT_EQ(logIn("ann"), "alert, success");
    EXPECT_EQ(storedBytes("ann/save.db"), before);
    EXPECT_EQ(bytesOf("ann/cloudSave.refused"), hostile);
    EXPECT_EQ(model.getDatabasePath(), pathOf("ann/save.db"));
}

std::string hostileName(const testing::TestParamInfo<int>& info) {
    return stock::kHostileNames[info.param];
}

// kHostileKinds follows the last kind, so the range runs from 0 to 4 and takes in any kind put
// before it. A new kind also needs its entry in kHostileNames, which hostileName() reads by the
// same index.
INSTANTIATE_TEST_SUITE_P(AutoLogin, HostileCloudSave, testing::Range(0, int{stock::kHostileKinds}), hostileName);

// The bad names are tried while the server still runs, so each is refused for itself and not for
// want of a connection. An empty one fails without an alert. No attempt may leave a folder behind.
TEST_F(AutoLogin, EveryDeadEndTellsTheCover) {
    EXPECT_EQ(logIn(""), "failed");
    EXPECT_EQ(logIn("../ann"), "alert, failed");
    EXPECT_EQ(logIn(std::string(5000, 'a')), "alert, failed");
    server.stop();
    EXPECT_EQ(logIn("ann"), "alert, failed");
    EXPECT_THAT(files(), ElementsAre("save.db"));
}

TEST_F(AutoLogin, UploadsGoOneAtATimeAndNeverCarryADamagedSave) {
    ASSERT_EQ(logIn("ann"), "success");
    std::vector<bool> announced;
    listeners.on(AUTO_UPLOAD_SAVED, [&](bool ok) { announced.push_back(ok); });
    model.uploadData([](const MetaResponse&) {});
    // The first upload is still under way, so this one is turned away with a message. It announces
    // nothing either, as the single entry further down shows.
    EXPECT_EQ(upload().message, tr("正在自动上传存档"));
    ASSERT_TRUE(support::waitUntil([&] { return !announced.empty(); }, 10));

    // Nothing is sent at once: 299 later the list is unchanged, and at 301 it has two more
    // entries.
    model.uploadAutomatically();
    support::wait(299);
    EXPECT_THAT(announced, ElementsAre(true));
    support::wait(2);
    EXPECT_THAT(announced, ElementsAre(true, true, true));

    // Cuts the save short. The upload must refuse to pack it, and the next login moves it aside
    // under another name and still ends with a readable save.
    std::filesystem::resize_file(pathOf("ann/save.db"), 2048);
    EXPECT_EQ(upload().message, tr("save_not_packed"));
    EXPECT_EQ(logIn("ann"), "success");
    EXPECT_EQ(cashOf("ann/save.db"), "30000");
    EXPECT_TRUE(files().contains("ann/save.db.damaged"));
}

TEST_F(AutoLogin, AStaffCharacterFromTheServerIsOwnedAtOnce) {
    serverData.write("content.json", R"({"announcements": {}, "giftCodes": {}, "rewards": [
        {"id": 1, "type": "chef", "count": 1}, {"id": 2, "type": "dragon", "count": 1}]})");
    ASSERT_EQ(logIn("ann"), "success");
    model.checkIfHasReward();
    // checkIfHasReward() is given no callback to await, so the test allows a fixed time. Of the
    // two rewards only the chef ends up owned.
    support::wait(4);
    EXPECT_TRUE(model.doesOwnNpc("chef"));
    EXPECT_FALSE(model.doesOwnNpc("dragon"));
}

// Servers that never let the login through: the RPC that stands in the way, its result, and the one tried against it.
struct Obstacle {
    RpcEnum rpc;
    int code;
    RpcEnum remedy;
    // When true, the remedy succeeds but `rpc` keeps giving the same result, so the login comes
    // round to it again. When false, the remedy is set to fail.
    bool remedyWorks;
};

TEST_F(AutoLogin, ARefusingServerEndsTheLoginOnceAndLeavesNoFolder) {
    const auto number = [](RpcEnum rpc) { return static_cast<int>(rpc); };
    ScriptedServer servers;
    stage::settings().set(serversettings::kLoginAddressKey, servers.addresses[kAmerica]);
    stage::settings().set(serversettings::kLoginPortKey, kServerPort);

    // Only the first entry names its type: the list's element type is deduced from it, and the
    // plain braces take theirs from that.
    for (const Obstacle& obstacle : {
             Obstacle{RpcEnum::LogIn, ResultCode::NoSuchAccount, RpcEnum::Account, true},
             {RpcEnum::LogIn, ResultCode::AccountNotCreated, RpcEnum::Account, false},
             {RpcEnum::LogIn, ResultCode::OtherLoginServer, RpcEnum::Account, false},
             {RpcEnum::CloudSaveAbility, ResultCode::DeviceBoundElsewhere, RpcEnum::ReleaseBindingAuto, true},
             {RpcEnum::CloudSaveAbility, ResultCode::DeviceBoundElsewhere, RpcEnum::ReleaseBindingAuto, false},
             {RpcEnum::CloudSaveAbility, ResultCode::CloudSaveRefused, RpcEnum::CloudSaveAbility, false},
             {RpcEnum::CloudSaveAbility, ResultCode::Success, RpcEnum::RecordTime, false},
             // Two bytes, where the time has eight.
             {RpcEnum::RecordTime, ResultCode::None, RpcEnum::RecordTime, false},
         }) {
        SCOPED_TRACE(obstacle.code);
        const std::string ok = wire::u16(ResultCode::Success);
        // Every step is first scripted to succeed, so that the obstacle is the only thing in the
        // way.
        servers.answer(number(RpcEnum::LogIn), ok + wire::u32(42) + servers.serverFields(kAsia) + wire::u32(7));
        servers.answer(number(RpcEnum::GameLogIn), ok);
        servers.answer(number(RpcEnum::SaveServer), servers.serverFields(kEurope));
        const std::string remedy = std::to_string(number(obstacle.remedy));
        obstacle.remedyWorks ? servers.answer(number(obstacle.remedy), ok) : servers.fail(remedy);
        // Must come last, as it replaces the answer given above for the same RPC: in the first
        // case LogIn's success gives way to NoSuchAccount.
        servers.answer(number(obstacle.rpc), wire::u16(obstacle.code));

        EXPECT_EQ(logIn("ann"), "alert, failed");
        // logIn() returns at the first news, so a little more time is allowed for a second ending
        // to show itself.
        support::wait(1);
        EXPECT_EQ(heard, "alert, failed");
        // A remedy that works is tried five times before the login gives up, and one that fails
        // only once. The "@" ends the number, so that 1 does not also match 12.
        EXPECT_THAT(servers.takeNames(),
                    testing::Contains(testing::StartsWith(remedy + "@")).Times(obstacle.remedyWorks ? 5 : 1));
        EXPECT_THAT(files(), ElementsAre("save.db"));
    }
}

}  // namespace
