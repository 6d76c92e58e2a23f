// Every request as the servers receive it. The expected bytes are literals, so that no writer of ours vouches for them.
#include <httplib.h>

#include <source_location>

#include "core/Bridge.h"
#include "model/BVGameModel.h"
#include "tests/net/NetFixture.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Each expected body is laid out the same way: the byte 0x87, a two-byte command, a four-byte user
// number, then the fields, with the lowest byte of a number first. A text carries its length in
// two bytes, so "\5\0" stands before "0.4.0". The literals end in the s suffix because they
// contain zero bytes, at which a plain C string would stop.
class RequestBytes : public ScriptedTest {
protected:
    // This account name comes back as "\3\0" "ann" in the reward check and in the save migration.
    RequestBytes() { stage::settings().set("account", "ann"); }

    // The default argument is evaluated where expectSent is called, so the trace points a failure
    // at the caller's line and not into this helper.
    void expectSent(Region region, const std::string& path, const std::string& bytes,
                    std::source_location caller = std::source_location::current()) {
        const testing::ScopedTrace trace(caller.file_name(), caller.line(), "");
        support::step();
        const auto requests = servers.takeRequests();
        // Exactly one request may be waiting, so a call that sends twice fails here, as does a
        // request left over from the step before. The assertion also guards the indexing below,
        // but it leaves only this helper; the test itself goes on.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].region, region);
        EXPECT_EQ(requests[0].path, path);
        EXPECT_EQ(requests[0].body, bytes);
    }

    // Takes any arguments, so it fits callbacks of every signature where the reply does not
    // matter.
    static constexpr auto ignore = [](const auto&...) {};
    const std::string client = "/client_rpc";
    const std::string player = "/player_rpc";
    // The id comes from the running platform, so this part of the expected bytes cannot be a
    // literal.
    const std::string device = wire::texts(Bridge::getUniqueDeviceId());
};

// clang-format off
TEST_F(RequestBytes, Login) {
    useLoginServer(kAmerica);
    scriptLogin();
    servers.answer(130, wire::u16(122));
    servers.answer(131, wire::u32(42));
    const Outcome login = OUTCOME(logIn("a", "p", done));
    EXPECT_TRUE(login.response.ok && service().isLoggedIn && service().hasSaveServer);

    const auto sent = servers.takeRequests();
    ASSERT_EQ(sent.size(), 4u);
    // The pieces are split where a digit or letter would be drawn into the escape before it:
    // "\5\00.4.0" would read \00 as one zero and lose the first character of the version.
    EXPECT_EQ(sent[0].body, "\x87\x6C\0\0\0\0\0" "\5\0" "0.4.0" "\x09\0" "Quillmoor" "\1\0" "a" "\1\0" "p"s);
    // 0D 0C 0B 0A is 0x0A0B0C0D with the lowest byte first. Its four bytes differ, so a swapped
    // order would show. Command 130 is 0x82 and 131 is 0x83, as scripted above.
    EXPECT_EQ(sent[1].body, "\x87\x82\0\0\0\0\0" "\x2A\0\0\0" "\x0D\x0C\x0B\x0A"s);
    EXPECT_EQ(sent[2].body, "\x87\x83\0\0\0\0\0" "\x2A\0\0\0" "\x08\0" "whatever"s);
    // The user number 42 now stands in the header, 2A 00 00 00, while the three requests before it
    // leave that place zero.
    EXPECT_EQ(sent[3].body, "\x87\x8D\0\x2A\0\0\0"s);
    EXPECT_EQ(sent[2].path, client);
    EXPECT_EQ(sent[3].path, player);
    EXPECT_EQ(sent[3].region, kAsia);
}

TEST_F(RequestBytes, LoginServer) {
    useLoginServer(kBrazil);
    service().signUp("a", "p", ignore);
    expectSent(kBrazil, client, "\x87\x6D\0\0\0\0\0" "\x66\0" "\1\0" "a" "\1\0" "p"s);
    // Without a password the text is still sent, as the bare length zero.
    service().signUpForcelly("a", ignore);
    expectSent(kBrazil, client, "\x87\x6D\0\0\0\0\0" "\x9B\0" "\1\0" "a" "\0\0"s);
    // The call names the binding first and the account second, but the bytes carry account and
    // password before the binding. The last byte is the true passed at the end.
    service().bindingInfoToAccounnt("email", "c", "a", "p", ignore, true);
    expectSent(kBrazil, client, "\x87\x6D\0\0\0\0\0" "\x69\0" "\1\0" "a" "\1\0" "p" "\5\0" "email" "\1\0" "c" "\1"s);
    service().validateGameSvr("a", ignore);
    expectSent(kBrazil, client, "\x87\x6D\0\0\0\0\0" "\xA0\0" "\1\0" "a" "\4\0" "name" "\x09\0" "Quillmoor"s);
    service().logErrorToBackEnd("oops");
    expectSent(kBrazil, client, "\x87\x09\0\0\0\0\0" "\4\0" "oops"s + device + "\3\0" "1.2" "\7\0" "desktop"s);
    service().checkAnnouncement("Zh", ignore);
    expectSent(kBrazil, client, "\x87\x90\0\0\0\0\0" "\2\0" "Zh" "\7\0" "desktop"s);
    service().claimGiftCode("HI", ignore);
    expectSent(kBrazil, client, "\x87\x9F\0\0\0\0\0" "\2\0" "HI"s + device + "\7\0" "desktop" "\3\0" "1.2"s);
    // The measurement goes to the server being measured, Europe, and not to the login server in
    // Brazil.
    service().runSpeedTesting({service().getServerListFromCenter()[kEurope]}, ignore);
    expectSent(kEurope, client, "\x87\x0A\0\0\0\0\0" "\0\0" "\0\0"s);
}

TEST_F(RequestBytes, GameServer) {
    logIn();
    service().checkIfServerHasReward(ignore);
    expectSent(kAsia, client, "\x87\x8E\0\x2A\0\0\0" "\3\0" "ann"s);
    // A negative number travels as two's complement: -2 is FE FF FF FF.
    service().claimServerReward(-2, ignore);
    expectSent(kAsia, client, "\x87\x8F\0\x2A\0\0\0" "\xFE\xFF\xFF\xFF"s);
    service().migrateSave(6, ignore);
    expectSent(kAsia, player, "\x87\x92\0\x2A\0\0\0" "\6\0\0\0" "\7\0" "desktop"s + device + "\5\0" "0.4.0" "\3\0" "ann"s);
    BVGameModel::getInstance()->renqi = 7;
    // Five thousand million does not fit in 32 bits. The amount is sent as decimal text, ten
    // characters long, hence the length 0A.
    BVGameModel::getInstance()->cash = 5000000000;
    service().recordResources();
    expectSent(kAsia, player, "\x87\x97\0\x2A\0\0\0" "\1\0" "7" "\x0A\0" "5000000000"s);
}

TEST_F(RequestBytes, SaveServer) {
    // In the fields the user number is written as signed decimal, so 0xFFFFFFFE becomes "-2"; the
    // header keeps zero in its place.
    logIn(0xFFFFFFFE);
    // The salt enters the signature of the download and the upload, so it has to be set before
    // those two are sent.
    stage::settings().set("server.signingSalt", "pepper");
    const std::string who = "\2\0" "-2" "\7\0" "desktop"s;
    // md5("uid=-2&pf_id=desktop&" + md5("pepper")), from md5sum.
    const std::string signature = "\x20\0" "eb96cbceda6b8c0447e81c8187baf963"s;

    service().checkIfServerContainsRecord(ignore);
    expectSent(kEurope, client, "\x87\x7D\0\0\0\0\0"s + who);
    service().checkCloudSaveAbility(ignore);
    expectSent(kEurope, client, "\x87\x94\0\0\0\0\0"s + who + device);
    service().downLoadData(ignore);
    expectSent(kEurope, client, "\x87\x81\0\0\0\0\0"s + who + device + signature + "\5\0" "0.4.0"s);
    service().releaseBindingInServer("ann", ignore);
    expectSent(kEurope, client, "\x87\x95\0\0\0\0\0"s + device + "\3\0" "ann" "\2\0" "En"s);
    service().releaseBindingInServerAuto(ignore);
    expectSent(kEurope, client, "\x87\x99\0\0\0\0\0"s + device);

    BVGameModel* model = BVGameModel::getInstance();
    model->renqi = 7;
    model->cash = 5000000000;
    // The capacity is read from the model because it follows from the game's state, while the
    // remaining values are fixed above. The field "oil" carries renqi.
    const std::string summary = wire::texts(R"({"GameSession": )" + std::to_string(model->getCustomerCapacity()) +
                                            R"(, "cash": 5000000000, "oil": 7})");
    // File contents have a four-byte length, unlike texts with two. The zero in the middle shows
    // that the data is not cut there, and 255 that a high byte passes unchanged.
    service().uploadData({1, 0, 255}, ignore);
    expectSent(kEurope, client,
               "\x87\x80\0\0\0\0\0"s + who + device + signature + summary + "\3\0\0\0" "\1\0\xFF" "\5\0" "0.4.0"s);
}

TEST_F(RequestBytes, AntiAddictionService) {
    service().realNameIdentify("n", "12", ignore);
    expectSent(kAmerica, client, "\x87\xA2\0\0\0\0\0" "\2\0" "12" "\1\0" "n"s + device + "\0" "\x09\0" "Quillmoor"s);
    service().identifyByDeviceId = false;
    // Here the user number is written unsigned: 0x80000000 becomes "2147483648", not a negative
    // number.
    service().uid = 0x80000000;
    service().queryRealNameIdentification(ignore);
    expectSent(kAmerica, client, "\x87\xA3\0\0\0\0\0" "\x0A\0" "2147483648"s);
    service().uid = 7;
    service().copyRealNameIdentification(0, ignore);
    expectSent(kAmerica, client, "\x87\xA6\0\0\0\0\0"s + device + "\1\0" "7"s);

    service().StartSendHeartBeat();
    // Nothing may go out in the first 59.5 seconds. After that each further second brings exactly
    // one request, which the loop checks twice.
    support::wait(59.5);
    EXPECT_THAT(servers.takeRequests(), IsEmpty());
    for (int beat = 0; beat < 2; ++beat) {
        support::wait(1);
        expectSent(kAmerica, client, "\x87\xA2\0\0\0\0\0" "\1\0" "7" "\x09\0" "Quillmoor"s);
    }
    service().StopSendingHeartBeat();
    // Five seconds would hold several more beats if the timer were still running.
    support::wait(5);
    EXPECT_THAT(servers.takeRequests(), IsEmpty());
}
// clang-format on

TEST_F(RequestBytes, UrlsAndTheHeaderLine) {
    std::vector<std::string> seen;
    httplib::Server raw;
    // The handler notes the request and declines it, so httplib goes on to its routes and finds
    // none. The outcomes below are therefore not looked at.
    raw.set_pre_routing_handler([&](const httplib::Request& request, httplib::Response&) {
        seen.push_back(request.method + " " + request.target + " " + request.get_header_value("Content-Type"));
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Binding comes before the thread starts, because the port has to be known for the settings.
    const int port = raw.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { raw.listen_after_bind(); });
    stage::settings().set("server.address.America", "127.0.0.1");
    stage::settings().set("server.port", port);
    useLoginServer(kAmerica);

    OUTCOME(getServerListFromWeb(done));
    OUTCOME(getRegionInChina(done));
    OUTCOME(getTimeStampFromWeb(done));
    OUTCOME(resetPassword("a.b@c.org", "p&s=+ é~", done));
    OUTCOME(signUp("a", "p", done));
    raw.stop();
    // The handler fills the list on the server's threads, so the list is read only after the
    // listener has ended.
    listener.join();

    // A GET has no content type, which leaves the space at the end of its line. In the password &,
    // =, + and the space are escaped and é becomes its two UTF-8 bytes, while ~ stays as it is.
    EXPECT_THAT(seen, ElementsAre("GET /api/get_login_list?name=Quillmoor ", "GET /service/getIpInfo.php?ip=myip ",
                                  "GET /timestamp ",
                                  "GET /ask_reset_password?language=En&name=a.b@c.org&passwd=p%26s%3D%2B%20%C3%A9~ ",
                                  "POST /client_rpc application/octet-stream;"));
    // The password may appear in the log neither escaped nor plain.
    EXPECT_EQ(sandbox.log.count("p%26s") + sandbox.log.count("p&s"), 0);
}

}  // namespace
