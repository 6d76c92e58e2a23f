// The choice of the login server, and the speed tests.
#include <future>

#include "engine/scene/Director.h"
#include "net/ServerSettings.h"
#include "tests/net/NetFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string kList = "/api/get_login_list";
// The form in which takeNames() reports a request: its name, then the region that received it. The
// list is asked of America.
const std::string kListRequest = kList + "@America";

class LoginServer : public ScriptedTest {
protected:
    // With the list and the speed tests scripted, any other request still gets the fixture's
    // status 500 unless a test scripts it.
    LoginServer() {
        servers.answerText(kList, servers.serverList());
        servers.answer(10, "");
    }

    // Reads the stored settings, not the service's own state, so that tests can check that the two
    // agree.
    static serverInfo remembered() {
        return {stage::settings().getString("logInServerAddress"), stage::settings().getInt("logInServerPort")};
    }
    void answerSpeedTestsOnlyIn(std::set<int> regions) {
        servers.script("10", [regions](const auto& request) {
            return server::Reply{regions.contains(request.region) ? 200 : 500};
        });
    }
};

TEST_F(LoginServer, TheFasterChinaServerWins) {
    std::promise<void> release;
    servers.script("10", [released = release.get_future().share()](const auto& request) {
        // Holds back the northern server alone, so the southern one is certain to answer first.
        if (request.region == kChinaNorth) released.wait();
        return server::Reply{};
    });
    Outcome chosen;
    service().chooseLoginServer(chosen.callback(), true);
    support::step();  // the list arrives
    support::step();  // the south answers
    for (int frame = 0; frame < 10; ++frame) stage::director().tick(1.0 / 60);
    // The north answers at last. This must neither run the callback a second time nor replace the
    // chosen server.
    release.set_value();
    settle();

    EXPECT_EQ(chosen.calls, 1);
    EXPECT_EQ(remembered(), (serverInfo{servers.addresses[kChinaSouth], 7030}));
    EXPECT_EQ(service().getCurrentLogInServer(), remembered());
}

TEST_F(LoginServer, ForcedCallersJoinARefreshAndOthersAreDropped) {
    Outcome first, joined, dropped;
    service().chooseLoginServer(first.callback(), true);
    // The first refresh has to be under way before the other two callers arrive.
    support::step();
    service().chooseLoginServer(joined.callback(), true);
    service().chooseLoginServer(dropped.callback(), false);
    settle();
    // The forced caller shares the running refresh and gets its result, while the unforced one is
    // never called back. One list request and one pair of speed tests serve both.
    EXPECT_EQ(std::tie(first.calls, joined.calls, dropped.calls), std::tuple(1, 1, 0));
    EXPECT_THAT(servers.takeNames(), ElementsAre(kListRequest, "10@ChinaSouth", "10@ChinaNorth"));
}

TEST_F(LoginServer, WithoutAnAnswerItMeasuresTwiceAndLaterRequestsStillFindTheirServer) {
    servers.fail("10");
    servers.answer(109, kOk);
    // No login server is known, so the sign-up has to measure first. Both pairs of speed tests
    // fail, and the sign-up itself is never sent, which is why 109 is missing from the names.
    EXPECT_FALSE(OUTCOME(signUp("a", "p", done)).response.ok);
    EXPECT_EQ(service().getCurrentLogInServer(), (serverInfo{"", 7030}));
    EXPECT_THAT(servers.takeNames(),
                ElementsAre(kListRequest, "10@ChinaSouth", "10@ChinaNorth", "10@ChinaSouth", "10@ChinaNorth"));

    // The earlier failure must not stick: the next sign-up measures again and goes to the one
    // server that answers.
    answerSpeedTestsOnlyIn({kChinaSouth});
    EXPECT_TRUE(OUTCOME(signUp("a", "p", done)).response.ok);
    EXPECT_EQ(servers.takeNames().back(), "109@ChinaSouth");
}

TEST_F(LoginServer, AFaultyListChangesNothing) {
    const std::string good = servers.serverList(7100);
    servers.answerText(kList, good);
    EXPECT_TRUE(OUTCOME(getServerListFromWeb(done)).response.ok);

    // The position found in the first list fits this one too, because 7100 and 7200 have equally
    // many digits. The faulty lists carry 7200, so if any part of one were taken over, that port
    // would show up below.
    const std::string withoutLast = servers.serverList(7200).substr(0, good.find("\"ChinaSouth\""));
    // The four are empty text, JSON of the wrong type, nesting deep enough to exhaust a recursive
    // parser, and an unknown region in place of the last.
    std::vector<std::string> lists = {"", "[]", std::string(200000, '['), withoutLast + R"("Mars":["h:1"]})"};
    // Everything before ChinaSouth is valid, so each list goes wrong only at its last member: a
    // wrong type, a missing port or address, a port above 65535, or a port followed by a letter.
    for (const char* member :
         {"[]", "3", "[3]", R"(["h"])", R"(["h:"])", R"([":1"])", R"(["h:70000"])", R"(["h:1x"])"}) {
        lists.push_back(withoutLast + "\"ChinaSouth\":" + member + "}");
    }
    for (const std::string& list : lists) {
        servers.answerText(kList, list);
        EXPECT_FALSE(OUTCOME(getServerListFromWeb(done)).response.ok) << list.substr(0, 300);
        for (const ServerInfoWithName& server : service().getServerListFromCenter()) {
            EXPECT_EQ(server.port, 7100);
            EXPECT_EQ(service().getServerPortByKey(server.region), 7100);
        }
    }
    service().useLocalVersionServerMap();
    EXPECT_EQ(service().getServerPortByKey("Asia"), 7030);
}

TEST_F(LoginServer, TheLoginPortIsNotTheOneMeasured) {
    // The list's URL is stored before the port changes, so that the list is still fetched from
    // where it was.
    stage::settings().set("server.listUrl", serversettings::serverListUrl());
    stage::settings().set("server.port", 7200);
    OUTCOME(refreshServerFromWeb(done));
    // The speed tests went to the port in the list, where the scripted servers listen. None
    // listens on 7200, which is nevertheless the port remembered for logging in.
    EXPECT_EQ(remembered(), (serverInfo{servers.addresses[kChinaNorth], 7200}));
}

TEST_F(LoginServer, ARetryThatSucceedsIsNotGivenBack) {
    useLoginServer(kAsia);
    servers.script("108", [](const auto& request) {
        // Asia sends the same packet under status 500, which must count as a transport failure in
        // spite of its readable body.
        return server::Reply{request.region == kAsia ? 500 : 200, wire::header(108) + wire::u16(101)};
    });
    // The caller sees the 101 of the retry, not the failure in Asia.
    EXPECT_EQ(OUTCOME(logIn("a", "p", done)).response.code, 101);

    servers.fail("108");
    servers.takeNames();
    OUTCOME(logIn("a", "p", done));
    // Times(2) means exactly two. Of the three attempts at this login, two go to China North.
    EXPECT_THAT(servers.takeNames(), testing::Contains("108@ChinaNorth").Times(2));
}

TEST_F(LoginServer, TheTimeIsAskedThreeTimesWhenNobodyAnswers) {
    // No scripted server listens on port 1, so the requests for the time leave no names. What
    // shows is the list requested between the three attempts, hence two per round.
    service().changeLoginServer({.address = servers.addresses[kAsia], .port = 1});
    servers.fail(kList);
    // The second round proves that the count of attempts starts afresh.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(OUTCOME(getTimeStampFromWeb(done)).number, -1);
        EXPECT_THAT(servers.takeNames(), ElementsAre(kListRequest, kListRequest));
    }
}

TEST_F(LoginServer, ARetiredAddressBecomesAmerica) {
    stage::settings().set("logInServerAddress", serversettings::retiredAddress());
    stage::settings().set("logInServerPort", 7040);
    OUTCOME(chooseLoginServer(done, false));
    // Only the address is replaced. The stored port 7040 survives, and no server is asked.
    EXPECT_EQ(remembered(), (serverInfo{servers.addresses[kAmerica], 7040}));
    EXPECT_EQ(service().getCurrentLogInServer(), remembered());
    EXPECT_THAT(servers.takeNames(), IsEmpty());
}

TEST_F(LoginServer, ARememberedServerFollowsItsRegionToAnotherBlock) {
    useLoginServer(kBrazil);
    serversettings::pointAt(server::regionAddresses("127.9.9.1"), 7100);
    // The regions' addresses follow each other from the first, so Brazil, at index 3, moves to
    // 127.9.9.4.
    EXPECT_EQ(remembered(), (serverInfo{"127.9.9.4", 7100}));

    // This address belongs to no region, so pointing the settings elsewhere must leave it alone.
    service().setLoginServerAddress("by.hand");
    serversettings::pointAt(servers.addresses);
    EXPECT_EQ(remembered().address, "by.hand");
}

TEST_F(LoginServer, MeasuringAllRegionsTakesTurnsWithARefresh) {
    answerSpeedTestsOnlyIn({kAmerica, kChinaSouth});
    std::vector<std::map<int, unsigned>> reports;
    const auto measure = [&] {
        // The callback keeps a reference to reports, which must therefore outlive every
        // measurement.
        service().runSpeedTesting(service().getServerListFromCenter(), [&](auto ticks) { reports.push_back(ticks); });
    };
    measure();
    support::step();
    // Asked for while the first measurement is still under way. Both callers must get their own
    // report.
    measure();
    OUTCOME(refreshServerFromWeb(done));

    ASSERT_EQ(reports.size(), 2u);
    // The reports count regions from one, so 2 is Asia and 6 is ChinaSouth. A region not yet
    // measured holds 0, while one whose test failed holds 2147483647, the largest signed 32-bit
    // number.
    EXPECT_EQ(reports[0][2], 0u) << "not measured yet";
    EXPECT_EQ(reports[1][2], 2147483647u);
    EXPECT_LT(reports[1][6], 5u);
    EXPECT_EQ(service().loginServerAddress, servers.addresses[kChinaSouth]) << "America was no candidate";
}

}  // namespace
