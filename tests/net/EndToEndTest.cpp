// The service against the real server, over real sockets.
#include <random>

#include "engine/base/Clock.h"
#include "net/ServerSettings.h"
#include "server/LocalServer.h"
#include "tests/net/NetFixture.h"

namespace {

class EndToEnd : public NetTest {
protected:
    EndToEnd() {
        startServer("");
        // The server must be running by now, because it supplies the addresses and the port.
        serversettings::pointAt(local->addresses(), local->port());
        stage::settings().set("account", "ann");
    }

    void startServer(const std::string& address) {
        // emplace() destroys a running server before it builds the next one, so calling this again
        // is a restart on the same data folder. The server takes its time from the game's clock,
        // which lets tests compare the two exactly.
        local.emplace(server::Options{.dataDir = data.path(), .address = address, .clock = stage::unixTime});
    }
    void signUpAndLogIn() {
        // An ASSERT leaves only this helper. The test that called it goes on, and fails at the
        // end.
        ASSERT_TRUE(OUTCOME(signUpForcelly("ann", done)).response.ok);
        ASSERT_TRUE(OUTCOME(logIn("ann", "", done)).response.ok);
        ASSERT_TRUE(service().isLoggedIn && service().hasSaveServer);
        service().identifyByDeviceId = false;
    }

    // Declared before the server, so that the folder is destroyed after it.
    support::TempFolder data;
    std::optional<server::LocalServer> local;
};

TEST_F(EndToEnd, AFirstStartAsksForTheTimeAndCreatesItsAccount) {
    Outcome time;
    // Not waited for: the login below starts while this request is open, and its settling lets
    // both finish. The Outcome must stay in scope until then.
    service().getTimeStampFromWeb(time.callback());
    // The account does not exist yet, which the server reports as 101. signUpAndLogIn() then
    // creates it.
    EXPECT_EQ(OUTCOME(logIn("ann", "", done)).response.code, 101);
    EXPECT_EQ(std::tie(time.calls, time.number), std::tuple(1, support::kStartTime));

    signUpAndLogIn();
    EXPECT_TRUE(OUTCOME(checkCloudSaveAbility(done)).response.ok);
    EXPECT_EQ(OUTCOME(checkIfServerContainsRecord(done)).text, "none");
    EXPECT_EQ(OUTCOME(queryRealNameIdentification(done)).response.code, 146);
    EXPECT_THAT(OUTCOME(claimGiftCode("WELCOME", done)).text, testing::HasSubstr(R"("type":"coin")"));
    EXPECT_EQ(OUTCOME(claimGiftCode("WELCOME", done)).response.message, "You have already used this gift code.");
    // Replaced while the server runs: the new announcement must be served without a restart.
    data.write("content.json", R"({"announcements": {"Zh": "你好"}, "giftCodes": {}, "rewards": []})");
    EXPECT_EQ(OUTCOME(checkAnnouncement("Zh", done)).text, "你好");
}

TEST_F(EndToEnd, SavesOfAnySizeComeBackUnchangedAfterTheServerRestarts) {
    signUpAndLogIn();
    const std::uint32_t uid = service().uid;
    std::mt19937 random(1);
    // 65535 is the most a 16-bit length can count, and 65536 is the first size beyond it.
    for (const std::size_t size : {1, 65535, 65536, 2000000}) {
        std::vector<unsigned char> save(size);
        for (unsigned char& byte : save) byte = static_cast<unsigned char>(random());
        const long uploadTime = stage::unixTime();
        ASSERT_TRUE(OUTCOME(uploadData(save, done)).response.ok);

        // The game's settings are not pointed anew, so the server must return at its old address.
        // The text is copied first, because startServer() destroys the server it came from.
        startServer(std::string(local->addresses().front()));
        ASSERT_TRUE(OUTCOME(logIn("ann", "", done)).response.ok);
        EXPECT_EQ(service().uid, uid);
        EXPECT_EQ(OUTCOME(checkIfServerContainsRecord(done)).number, uploadTime);
        // Comparing inside EXPECT_TRUE prints the size on failure instead of up to two million
        // bytes.
        EXPECT_TRUE(OUTCOME(downLoadData(done)).text == std::string(save.begin(), save.end())) << size;
    }
}

TEST_F(EndToEnd, AMigratedAccountIsFoundInItsNewRegion) {
    signUpAndLogIn();
    ASSERT_TRUE(OUTCOME(uploadData({'s'}, done)).response.ok);
    // Regions are counted from one here, so 3 means kEurope, whose index is 2.
    ASSERT_TRUE(OUTCOME(migrateSave(3, done)).response.ok);

    // The old region now refuses the account with 131. validateGameSvr() finds the new region and
    // stores its address, and only then does the same login succeed.
    EXPECT_EQ(OUTCOME(logIn("ann", "", done)).response.code, 131);
    EXPECT_TRUE(OUTCOME(validateGameSvr("ann", done)).response.ok);
    EXPECT_EQ(stage::settings().getString("logInServerAddress"), local->addresses()[kEurope]);
    EXPECT_TRUE(OUTCOME(logIn("ann", "", done)).response.ok);
    EXPECT_EQ(OUTCOME(downLoadData(done)).text, "s");
}

TEST_F(EndToEnd, ARewardIsClaimedWithThePlayerIdLeftInTheHeader) {
    data.write("content.json",
               R"({"announcements": {}, "giftCodes": {}, "rewards": [{"id": 4, "type": "oil", "count": 50}]})");
    signUpAndLogIn();
    // OUTCOME expects one callback, which holds because the content lists a single reward.
    EXPECT_EQ(OUTCOME(checkIfServerHasReward(done)).number, 4);
    EXPECT_TRUE(OUTCOME(claimServerReward(4, done)).response.ok);
    // The reward is used up by the first claim.
    EXPECT_FALSE(OUTCOME(claimServerReward(4, done)).response.ok);
}

TEST_F(EndToEnd, AnEmailAccountTakesOverTheDevice) {
    signUpAndLogIn();
    ASSERT_TRUE(OUTCOME(checkCloudSaveAbility(done)).response.ok);

    const std::string email = "bob@example.org";
    EXPECT_TRUE(OUTCOME(signUp(email, "secret", done)).response.ok);
    EXPECT_TRUE(OUTCOME(bindingInfoToAccounnt("email", email, email, "secret", done, false)).response.ok);
    // Success means only that the request was accepted. The old password stays valid, as the next
    // login shows.
    EXPECT_TRUE(OUTCOME(resetPassword(email, "not confirmed", done)).response.ok);
    EXPECT_TRUE(OUTCOME(logIn(email, "secret", done)).response.ok);
    // The check that passed for ann is refused with 126 for the new account until
    // releaseBindingInServer() has run.
    EXPECT_EQ(OUTCOME(checkCloudSaveAbility(done)).response.code, 126);
    EXPECT_TRUE(OUTCOME(releaseBindingInServer(email, done)).response.ok);
    EXPECT_TRUE(OUTCOME(checkCloudSaveAbility(done)).response.ok);
}

TEST_F(EndToEnd, TheTimeComesBackWithTheServer) {
    EXPECT_EQ(OUTCOME(getTimeStampFromWeb(done)).number, support::kStartTime);
    local->stop();
    EXPECT_EQ(OUTCOME(getTimeStampFromWeb(done)).number, -1);
    local->start();
    stage::advanceVirtualClock(3600);
    // At least, not exactly: the calls in between may have moved the clock on as well.
    EXPECT_GE(OUTCOME(getTimeStampFromWeb(done)).number, support::kStartTime + 3600);
}

}  // namespace
