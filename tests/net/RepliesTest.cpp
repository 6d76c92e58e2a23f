// What the service makes of replies, and of calls that it cannot send.
#include "core/UTLanguage.h"
#include "net/BVHttpClient.h"
#include "tests/net/NetFixture.h"

using namespace wire;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Replies = ScriptedTest;

TEST_F(Replies, EachReachesItsOwnReaderEvenAfterItsClientIsGone) {
    // Sends each request back as its own reply, so the reader finds the text that its own call
    // wrote.
    servers.otherwise([](const server::Request& request) { return server::Reply{.body = request.body}; });
    BVHttpClient::preSetIpAndPort(servers.addresses[kAsia], kServerPort);
    BVHttpClient* client = BVHttpClient::getInstanceByKey(GAME_HTTP_KEY);
    // The preset counts only for clients created later. The existing one stays with Asia until it
    // is removed, so "two" still goes there and only "three" reaches Brazil.
    BVHttpClient::preSetIpAndPort(servers.addresses[kBrazil], kServerPort);
    std::vector<std::string> echoes;
    const auto echo = [&](BVHttpClient* through, std::string text) {
        through->CallRpc(
            RpcEnum::SpeedTest, [&](NetPack& pack) { pack.append(text); },
            [&, text](NetPack& pack, const MetaResponse&) { echoes.push_back(text + "=" + pack.readString()); });
    };
    echo(client, "one");
    echo(BVHttpClient::getInstanceByKey(GAME_HTTP_KEY), "two");
    // Both requests are still open here, and their readers must run although the client has been
    // removed.
    BVHttpClient::removeInstanceByKey(GAME_HTTP_KEY);
    settle();
    echo(BVHttpClient::getInstanceByKey(GAME_HTTP_KEY), "three");
    settle();
    EXPECT_THAT(echoes, ElementsAre("one=one", "two=two", "three=three"));
    EXPECT_THAT(servers.takeNames(), ElementsAre("10@Asia", "10@Asia", "10@Brazil"));
}

TEST_F(Replies, ATextTooLongForItsFieldFailsOnlyItsOwnRequest) {
    useLoginServer(kAmerica);
    servers.answer(109, kOk);
    // A text's length travels in 16 bits, so 65536 cannot be written. Nothing is sent, and the
    // next call, with the longest text that fits, must not inherit the failure.
    EXPECT_EQ(OUTCOME(signUp(std::string(65536, 'a'), "p", done)).response.message, tr("text_too_long_key"));
    EXPECT_THAT(servers.takeNames(), IsEmpty());
    EXPECT_TRUE(OUTCOME(signUp(std::string(65535, 'a'), "p", done)).response.ok);
}

TEST_F(Replies, CallsThatLackALoginOrASaveServerSendNothing) {
    const auto expectRefusal = [](const Outcome& outcome, const std::string& message) {
        EXPECT_FALSE(outcome.response.ok);
        EXPECT_EQ(outcome.response.message, message);
        EXPECT_EQ(outcome.text, "");
    };
    expectRefusal(OUTCOME(uploadData({1}, done)), "login state wrong.");
    expectRefusal(OUTCOME(downLoadData(done)), "login state wrong.");
    expectRefusal(OUTCOME(migrateSave(1, done)), tr("操作失败-未登陆"));
    expectRefusal(OUTCOME(claimServerReward(1, done)), tr("操作失败-未登陆"));
    expectRefusal(OUTCOME(resetPassword("ann", "p", done)), tr("邮箱格式不符"));
    service().recordResources();
    // With nothing sent, there is no reward to report, and the callback must stay unused.
    service().checkIfServerHasReward([](auto...) { FAIL(); });

    // Set by hand, so there is a login but no save server. This separates the two refusals: most
    // calls now name the missing save server, while checkIfServerContainsRecord() still reports
    // the login.
    service().isLoggedIn = true;
    expectRefusal(OUTCOME(checkIfServerContainsRecord(done)), tr("操作失败-未登陆"));
    expectRefusal(OUTCOME(uploadData({1}, done)), tr("存档节点不可用"));
    expectRefusal(OUTCOME(checkCloudSaveAbility(done)), tr("存档节点不可用"));
    expectRefusal(OUTCOME(releaseBindingInServer("ann", done)), tr("存档节点不可用"));
    expectRefusal(OUTCOME(releaseBindingInServerAuto(done)), tr("存档节点不可用"));
    EXPECT_THAT(servers.takeNames(), IsEmpty());
}

TEST_F(Replies, ALoginIsRetriedTwiceButOnlyWhenTheTransportFails) {
    useLoginServer(kAsia);
    const char* const list = "/api/get_login_list@America";
    for (int round = 0; round < 2; ++round) {
        const MetaResponse failed = OUTCOME(logIn("a", "p", done)).response;
        // The status is passed on and also forms the message, as no packet was there to supply
        // one.
        EXPECT_EQ(std::tie(failed.ok, failed.httpStatus, failed.message), std::tuple(false, 500, "HTTP status 500"));
        // Three attempts with a list request before each retry. Those fail as well, so the login
        // stays with Asia. The second round shows that the count starts again.
        EXPECT_THAT(servers.takeNames(), ElementsAre("108@Asia", list, "108@Asia", list, "108@Asia"));
    }

    // A refusal is a proper answer: it is passed on at once, and its code 131 gives the key for
    // the message.
    servers.answer(108, u16(131));
    const MetaResponse refused = OUTCOME(logIn("a", "p", done)).response;
    EXPECT_EQ(std::tie(refused.ok, refused.code, refused.key), std::tuple(false, 131, "SVR_ERR_131"));
    EXPECT_EQ(refused.message, tr("SVR_ERR_131"));
    EXPECT_THAT(servers.takeNames(), ElementsAre("108@Asia"));
}

TEST_F(Replies, ALoginStopsWhereItsRoadBreaksOff) {
    useLoginServer(kAmerica);
    scriptLogin();
    // The game server's 122 makes the service ask 131 next, and the zero in that answer ends the
    // login. The names show that the road stops there, before 141.
    servers.answer(130, u16(122));
    servers.answer(131, u32(0));
    EXPECT_EQ(OUTCOME(logIn("a", "p", done)).response.key, "UNKNOW_2");
    EXPECT_THAT(servers.takeNames(), ElementsAre("108@America", "130@Asia", "131@Asia"));

    // The reply lacks its last four bytes. Though its result code says success, the login must
    // fail and leave nobody logged in.
    servers.answer(108, kOk + u32(7) + servers.serverFields(kAsia));
    EXPECT_EQ(OUTCOME(logIn("a", "p", done)).response.key, "SVR_ERR_0");
    EXPECT_FALSE(service().isLoggedIn);

    servers.answer(109, kOk);
    EXPECT_FALSE(OUTCOME(validateGameSvr("a", done)).response.ok);
    // A failed validation must not replace the remembered login server.
    EXPECT_EQ(stage::settings().getString("logInServerAddress"), servers.addresses[kAmerica]);
}

TEST_F(Replies, TheSaveServerIsTheOneLastNamed) {
    logIn();
    Outcome selected;
    service().setSaveServerSelectionCallback(selected.callback());
    // The login had named Europe. The question goes to the game server in Asia, and the check that
    // follows must use the new answer.
    servers.answer(141, servers.serverFields(kBrazil));
    service().configureSaveServerInfo();
    settle();
    OUTCOME(checkCloudSaveAbility(done));
    EXPECT_THAT(servers.takeNames(), ElementsAre("141@Asia", "148@Brazil"));

    servers.fail("141");
    service().configureSaveServerInfo();
    settle();
    // After a failed question the earlier server is not kept, yet the callback still runs, which
    // makes two calls in all.
    EXPECT_FALSE(service().hasSaveServer);
    EXPECT_EQ(selected.calls, 2);
}

TEST_F(Replies, RecordTimes) {
    logIn();
    // All eight bytes count, so that saves made after 2038 keep their time.
    const std::tuple<std::string, std::string, std::int64_t> cases[] = {
        {i64(0), "none", 0},
        {i64(-1), "", 0},
        {i64(0x80000000), "2038.01.19 03:14:08", 0x80000000},
        {i64(2208988800), "2040.01.01 00:00:00", 2208988800}};
    for (const auto& [body, text, time] : cases) {
        servers.answer(125, body);
        const Outcome record = OUTCOME(checkIfServerContainsRecord(done));
        EXPECT_EQ(std::tie(record.response.ok, record.text, record.number), std::tuple(true, text, time));
    }

    // Four of the eight bytes: a zero cut short must be an error and not pass for "none".
    servers.answer(125, u32(0));
    const Outcome cut = OUTCOME(checkIfServerContainsRecord(done));
    EXPECT_EQ(std::tie(cut.response.ok, cut.response.message, cut.text), std::tuple(false, tr("SVR_ERR_0"), ""));
}

TEST_F(Replies, RealNames) {
    const auto query = [&](const std::string& body) {
        servers.answer(163, body);
        const Outcome outcome = OUTCOME(queryRealNameIdentification(done));
        return std::tuple(outcome.response.ok, outcome.response.code, outcome.number);
    };
    // A complete answer except for the flag byte at its end.
    const std::string upToFlag = kOk + i64(5) + "12345" + texts("unused");
    // The 5 was readable, but a reply cut short yields no number.
    EXPECT_EQ(query(upToFlag), std::tuple(false, 0, 0));
    // Half of the eight-byte number is missing, so the result code does not count.
    servers.answer(162, kOk + u32(5));
    EXPECT_FALSE(OUTCOME(realNameIdentify("n", "1", done)).response.ok);
    service().identifyByDeviceId = false;
    EXPECT_EQ(query(upToFlag + u8(2)), std::tuple(true, 1, 5));
    // While identifyByDeviceId is off, a successful query stores no hash.
    EXPECT_FALSE(stage::settings().has("ID_HASH"));

    service().identifyByDeviceId = true;
    // The result code in the packet is still a success. With flag 1 and identification by device,
    // the answer becomes a refusal with 146, but the number is passed on and the hash is stored
    // under both keys.
    EXPECT_EQ(query(upToFlag + u8(1)), std::tuple(false, 146, 5));
    EXPECT_EQ(stage::settings().getInt("ID_HASH"), 123);
    EXPECT_EQ(stage::settings().getInt("ID_HASH_BACK_UP"), 123);

    servers.answer(162, kOk + i64(-1000000000) + u8(0));
    // The negative number comes out two higher than it was sent, while the positive one below
    // comes back unchanged.
    EXPECT_EQ(OUTCOME(realNameIdentify("n", "1", done)).number, -999999998);
    // Born in 2040: the whole field, not its low 32 bits, which would make 1903 of it.
    servers.answer(162, kOk + i64(2208960000) + u8(0));
    EXPECT_EQ(OUTCOME(realNameIdentify("n", "1", done)).number, 2208960000);
}

TEST_F(Replies, PlainTextAnswers) {
    useLoginServer(kAmerica);
    // Leading spaces and trailing letters are ignored. Without digits, or with a number beyond 64
    // bits, the time is 0, unlike the -1 that stands for no answer.
    const std::pair<const char*, std::int64_t> times[] = {
        {" 1700000000s", 1700000000}, {"", 0}, {"soon", 0}, {"2147483648", 2147483648}, {"2208988800", 2208988800},
        {"99999999999999999999", 0}};
    for (const auto& [body, time] : times) {
        servers.answerText("/timestamp", body);
        EXPECT_EQ(OUTCOME(getTimeStampFromWeb(done)).number, time) << body;
    }

    // These answers have no packet header and start with the result code, and whatever follows it
    // is ignored. A single byte is too short for a code, so the text itself becomes the message.
    const std::tuple<std::string, bool, std::string> resets[] = {
        {kOk + "more", true, tr("reset_pass_succ_key")}, {u16(146), false, tr("SVR_ERR_146")}, {"x", false, "x"}};
    for (const auto& [body, ok, message] : resets) {
        servers.answerText("/ask_reset_password", body);
        const MetaResponse reset = OUTCOME(resetPassword("a@b.org", "p", done)).response;
        EXPECT_EQ(std::tie(reset.ok, reset.message), std::tie(ok, message));
    }

    // A number instead of a text, a list instead of an object and broken JSON all give an empty
    // province.
    const std::pair<const char*, const char*> places[] = {
        {R"({"data":{"region":"四川"}})", "四川"}, {R"({"data":{"region":4}})", ""}, {R"({"data":[]})", ""}, {"<", ""}};
    for (const auto& [body, province] : places) {
        servers.answerText("/service/getIpInfo.php", body);
        EXPECT_EQ(OUTCOME(getRegionInChina(done)).text, province) << body;
    }
}

TEST_F(Replies, EachPendingRewardHasItsOwnCall) {
    logIn();
    // The first byte is the number of rewards, followed by an id and a text for each. An id of -1
    // is sent as 0xFFFFFFFF and must come back signed.
    servers.answer(142, u8(2) + u32(-1) + texts("first") + u32(9) + texts("second"));
    std::vector<std::pair<int, std::string>> rewards;
    // Two rewards mean two calls, which outcomeOf() would reject, so the test collects them
    // itself.
    service().checkIfServerHasReward([&](auto, std::string text, int id) { rewards.emplace_back(id, text); });
    settle();
    EXPECT_THAT(rewards, ElementsAre(testing::Pair(-1, "first"), testing::Pair(9, "second")));
}

}  // namespace
