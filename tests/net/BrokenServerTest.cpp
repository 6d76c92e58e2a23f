// However a server misbehaves, every call ends in its one callback, and a failure has a message.
#include <future>
#include <random>

#include "engine/platform/Http.h"
#include "tests/net/NetFixture.h"

namespace {

class BrokenServer : public ScriptedTest {
protected:
    // Logs in against working scripts first. Calls without a login or a save server are refused
    // before anything is sent, and such a refusal would pass for a server failure.
    BrokenServer() {
        logIn();
        service().identifyByDeviceId = false;
    }

    // The login scripted 108, 130 and 141 by name, and a named script wins over the fallback "".
    // Replacing the fallback alone would leave those three answering properly.
    void answerEverythingWith(const ScriptedServer::Script& script) {
        for (const char* name : {"", "108", "130", "141"}) servers.script(name, script);
    }

    static void expectFailures(const std::vector<Outcome>& outcomes) {
        for (int index = 0; const Outcome& outcome : outcomes) {
            // The trace gives the position in the list of calls, so index 3 among
            // callsWithResultCode() is logInGameServer.
            SCOPED_TRACE(index++);
            EXPECT_FALSE(outcome.response.ok);
            EXPECT_NE(outcome.response.message, "");
            EXPECT_EQ(outcome.text, "");
            EXPECT_EQ(outcome.number, 0);
        }
    }

    std::vector<Outcome> callsWithResultCode() {
        // A braced list is evaluated from left to right, so each call has settled before the next
        // one starts.
        return {OUTCOME(signUp("a", "p", done)),
                OUTCOME(signUpForcelly("a", done)),
                OUTCOME(logIn("a", "p", done)),
                OUTCOME(logInGameServer(1, 2, done)),
                OUTCOME(bindingInfoToAccounnt("email", "c", "a", "p", done, false)),
                OUTCOME(validateGameSvr("a", done)),
                OUTCOME(resetPassword("a@b.org", "p", done)),
                OUTCOME(realNameIdentify("n", "1", done)),
                OUTCOME(queryRealNameIdentification(done)),
                OUTCOME(migrateSave(1, done)),
                OUTCOME(checkCloudSaveAbility(done)),
                OUTCOME(uploadData({1, 2, 3}, done)),
                OUTCOME(downLoadData(done)),
                OUTCOME(releaseBindingInServer("a", done)),
                OUTCOME(releaseBindingInServerAuto(done)),
                OUTCOME(claimServerReward(1, done)),
                OUTCOME(claimGiftCode("c", done))};
    }

    // These take any bytes that arrive for an answer.
    std::vector<Outcome> callsWithoutResultCode() {
        return {OUTCOME(checkIfServerContainsRecord(done)), OUTCOME(checkAnnouncement("En", done)),
                OUTCOME(copyRealNameIdentification(0, done)), OUTCOME(createNewPlayer(1, "n", done))};
    }

    void makeRemainingCalls() {
        service().logErrorToBackEnd("e");
        service().recordResources();
        // The callback runs once per pending reward, perhaps not at all, so OUTCOME, which demands
        // exactly one call, does not fit here.
        service().checkIfServerHasReward([](auto...) {});
        EXPECT_FALSE(OUTCOME(getServerListFromWeb(done)).response.ok);
        EXPECT_EQ(OUTCOME(getRegionInChina(done)).text, "");
        OUTCOME(refreshServerFromWeb(done));
        outcomeOf([](auto done) {
            // The result is a map, for which Outcome has no keep(), so the wrapper drops it and
            // only reports the end.
            service().runSpeedTesting(service().getServerListFromCenter(), [done](auto) { done(); });
        });
        outcomeOf([](auto done) {
            service().setSaveServerSelectionCallback(done);
            service().configureSaveServerInfo();
        });
        // The stored callback points into an Outcome that has ended by now. A later
        // configureSaveServerInfo() would write through it.
        service().setSaveServerSelectionCallback(nullptr);
        EXPECT_FALSE(service().hasSaveServer);
    }

    void expectEveryCallToFail() {
        expectFailures(callsWithResultCode());
        expectFailures(callsWithoutResultCode());
        EXPECT_EQ(OUTCOME(getTimeStampFromWeb(done)).number, -1);
        makeRemainingCalls();
    }

    void expectToSurvive(const std::string& reply) {
        answerEverythingWith([reply](const auto&) { return server::Reply{.body = reply}; });
        // The previous round ended in makeRemainingCalls() with this flag false. Unless it is set
        // again, calls to the save server would be refused without reading the reply under test.
        service().hasSaveServer = true;
        expectFailures(callsWithResultCode());
        for (const Outcome& outcome : callsWithoutResultCode()) {
            // With no result code to check, odd bytes may count as success. Only a failure owes a
            // message.
            EXPECT_TRUE(outcome.response.ok || !outcome.response.message.empty());
        }
        OUTCOME(getTimeStampFromWeb(done));
        makeRemainingCalls();
    }
};

TEST_F(BrokenServer, Down) {
    servers.stop();
    expectEveryCallToFail();
}

TEST_F(BrokenServer, Status500) {
    // The body is a complete success packet, so nothing but the status can make these calls fail.
    answerEverythingWith([](const auto&) { return server::Reply{500, wire::header(0) + kOk}; });
    expectEveryCallToFail();
}

TEST_F(BrokenServer, TooSlow) {
    std::promise<void> release;
    // Scripts are copied, so the future must be shared. Each handler waits on its own copy of it.
    answerEverythingWith([released = release.get_future().share()](const auto&) {
        released.wait();
        return server::Reply{};
    });
    stage::http::setTimeouts(0.02, 0.02);
    expectEveryCallToFail();
    // Frees the waiting handlers, but only after every call has ended by its timeout.
    release.set_value();
}

TEST_F(BrokenServer, ShortReplies) {
    // The header takes 7 bytes and the result code 2. Length 7 is therefore a bare header, and 8
    // cuts the code in half.
    for (const std::size_t length : {0, 1, 6, 7, 8}) expectToSurvive((wire::header(0) + kOk).substr(0, length));
}

TEST_F(BrokenServer, RandomReplies) {
    // The fixed seed gives the same noise, 0 to 99 bytes long, in every run. expectFailures()
    // relies on none of it reading as a success.
    std::mt19937 random(1);
    for (int round = 0; round < 10; ++round) {
        std::string noise(random() % 100, '\0');
        for (char& byte : noise) byte = static_cast<char>(random());
        expectToSurvive(noise);
    }
}

}  // namespace
