// The server's rules, asked without sockets.
#include "server/Service.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <random>

#include "tests/server/Wire.h"
#include "tests/support/TempFolder.h"

using namespace wire;
using testing::HasSubstr;
using testing::Not;

namespace {

// md5("uid=1&pf_id=web&" + md5("pepper")), from md5sum.
const std::string kSignature = "de6803b648d8cb77d7a3369a09b26195";
const std::string kOk = u16(1);

class ServiceTest : public testing::Test {
protected:
    server::Reply post(const std::string& packet, const std::string& path = "/client_rpc") {
        return service.handle({.path = path, .body = packet, .region = region});
    }
    // The body of the reply, which must have status 200.
    std::string ask(const std::string& packet, const std::string& path = "/client_rpc") {
        const server::Reply reply = post(packet, path);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.body.substr(NetPack::kHeaderSize);
    }
    server::Reply get(const std::string& path, std::map<std::string, std::string> query) {
        return service.handle({.method = "GET", .path = path, .query = std::move(query)});
    }

    std::string signUp(const std::string& name, const std::string& password) {
        return ask(header(109) + u16(password.empty() ? 155 : 102) + texts(name, password));
    }
    std::string logIn(const std::string& name, const std::string& password) {
        return ask(header(108) + texts("0.4.0", "Quillmoor", name, password));
    }
    static std::string codeOf(const std::string& reply) { return reply.substr(0, 2); }
    static std::string uidAndTicket(const std::string& login) {
        return login.substr(2, 4) + login.substr(login.size() - 4);
    }
    // Players are numbered from 1.
    void addPlayer(const std::string& name) {
        signUp(name, "");
        const std::string credentials = uidAndTicket(logIn(name, ""));
        ask(header(130) + credentials);
        ask(header(131) + credentials.substr(0, 4) + texts("whatever"));
    }
    static std::string upload(const std::string& data, const std::string& signature = kSignature) {
        return header(128) + texts("1", "web", "phone", signature, "{}") + u32(data.size()) + data + texts("0.4.0");
    }
    static std::string download(const std::string& signature = kSignature) {
        return header(129) + texts("1", "web", "phone", signature, "0.4.0");
    }
    void offer(const std::string& json) { std::ofstream(folder.path() / "content.json") << json; }
    std::string storedBytes() const {
        return readFile(folder.path() / "server.db") + readFile(folder.path() / "server.db-wal");
    }

    support::TempFolder folder;
    std::int64_t now = 1700000000;
    int region = 0;
    server::Service service{
        {.dataDir = folder.path(), .address = "127.0.0.1", .clock = [this] { return now; }, .signingSalt = "pepper"}};
};

TEST_F(ServiceTest, LoginNeedsTheAccountsOwnPasswordWhichIsNeverStored) {
    EXPECT_EQ(logIn("ann@a.org", "open sesame"), u16(101));
    EXPECT_EQ(signUp("ann@a.org", "open sesame"), kOk);
    EXPECT_EQ(signUp("ann@a.org", "mine now"), u16(105));
    EXPECT_EQ(signUp("ann@a.org", ""), u16(105));
    EXPECT_EQ(ask(header(109) + u16(102) + texts("bob", "")), u16(104));
    EXPECT_EQ(signUp("", ""), u16(106));

    EXPECT_EQ(logIn("ann@a.org", "mine now"), u16(103));
    EXPECT_EQ(logIn("ann@a.org", ""), u16(103));
    EXPECT_EQ(logIn("' OR 1=1 --", ""), u16(101));
    EXPECT_THAT(logIn("ann@a.org", "open sesame"), testing::StartsWith(kOk + u32(1) + texts("127.0.0.1") + u16(7030)));
    EXPECT_THAT(storedBytes(), testing::AllOf(HasSubstr("scrypt$"), Not(HasSubstr("open sesame"))));
}

TEST_F(ServiceTest, OnlyAnUnusedTicketLetsAPlayerIn) {
    signUp("sdk", "");
    const std::string credentials = uidAndTicket(logIn("sdk", ""));
    std::string forged = credentials;
    forged.back() ^= 1;
    EXPECT_EQ(ask(header(130) + forged), u16(121));
    EXPECT_EQ(ask(header(131) + u32(1) + texts("whatever")), u32(0));
    EXPECT_EQ(post(header(141, 1), "/player_rpc").status, 403);

    EXPECT_EQ(ask(header(130) + credentials), u16(122));
    EXPECT_EQ(ask(header(131) + u32(1) + texts("whatever")), u32(1));
    EXPECT_EQ(ask(header(130) + credentials), u16(121));
    EXPECT_EQ(ask(header(130) + uidAndTicket(logIn("sdk", ""))), kOk);
    // The game takes its ticket to the game server at once.
    const std::string stale = uidAndTicket(logIn("sdk", ""));
    now += 5 * 60 + 1;
    EXPECT_EQ(ask(header(130) + stale), u16(121));
}

TEST_F(ServiceTest, AMigratedAccountIsSentToItsNewRegion) {
    addPlayer("ann");
    const auto migrate = [](int number, const char* name) {
        return header(146, 1) + u32(number) + texts("web", "phone", "0.4.0", name);
    };
    EXPECT_EQ(post(migrate(7, "ann"), "/player_rpc").status, 400);
    EXPECT_EQ(ask(migrate(3, "bob"), "/player_rpc"), u16(4));
    EXPECT_EQ(ask(migrate(3, "ann"), "/player_rpc"), kOk);

    EXPECT_EQ(logIn("ann", ""), u16(131));
    EXPECT_EQ(ask(header(109) + u16(160) + texts("ann", "name", "Quillmoor")), kOk + texts("127.0.0.3") + u16(7030));
    region = 2;
    EXPECT_EQ(codeOf(logIn("ann", "")), kOk);
}

TEST_F(ServiceTest, AResetTakesEffectOnlyThroughTheFreshLinkInItsLetter) {
    signUp("ann@a.org", "old");
    const auto askForToken = [&] {
        EXPECT_EQ(get("/ask_reset_password", {{"name", "ann@a.org"}, {"passwd", "brand new"}}).body, kOk);
        const std::string letter = readFile(folder.path() / "outbox/reset-1.txt");
        EXPECT_THAT(letter + storedBytes(), Not(HasSubstr("brand new")));
        return letter.substr(letter.find("token=") + 6, 32);
    };
    const auto confirm = [&](const std::string& token) {
        return get("/confirm_reset_password", {{"token", token}}).status;
    };

    const std::string stale = askForToken();
    now += 3601;
    EXPECT_EQ(confirm(stale), 403);
    const std::string token = askForToken();
    EXPECT_EQ(confirm(""), 403);
    EXPECT_EQ(logIn("ann@a.org", "brand new"), u16(103));

    EXPECT_EQ(confirm(token), 200);
    EXPECT_EQ(confirm(token), 403);
    EXPECT_EQ(logIn("ann@a.org", "old"), u16(103));
    EXPECT_EQ(codeOf(logIn("ann@a.org", "brand new")), kOk);
}

TEST_F(ServiceTest, AContactIsBoundOnceAndOnlyWithThePassword) {
    signUp("ann", "secret");
    signUp("sdk", "");
    const auto bind = [&](const char* name, const char* password) {
        return ask(header(109) + u16(105) + texts(name, password, "email", "a@a.org") + u8(0));
    };
    EXPECT_EQ(bind("ann", "guess"), u16(103));
    EXPECT_EQ(bind("sdk", ""), u16(104));
    EXPECT_EQ(bind("ann", "secret"), kOk);
    EXPECT_EQ(bind("ann", "secret"), u16(107));
}

TEST_F(ServiceTest, SavesNeedTheSignatureAndADeviceOfThatAccount) {
    addPlayer("ann");
    addPlayer("bob");
    EXPECT_EQ(ask(header(125) + texts("1", "web")), i64(0));
    EXPECT_EQ(ask(download()), u16(124));
    EXPECT_EQ(ask(upload("first")), kOk);
    EXPECT_EQ(ask(header(125) + texts("1", "web")), i64(now));
    EXPECT_EQ(ask(upload("forged", std::string(32, '0'))), u16(123));
    EXPECT_EQ(ask(download("")), u16(123));

    const std::string bobsAbility = header(148) + texts("2", "web", "phone");
    EXPECT_EQ(ask(bobsAbility), u16(126));
    EXPECT_EQ(ask(header(153) + texts("phone")), kOk);
    EXPECT_EQ(ask(bobsAbility), kOk);
    EXPECT_EQ(ask(upload("bob's restaurant")), u16(126));
    EXPECT_EQ(ask(header(149) + texts("phone", "ann", "En")), kOk);
    EXPECT_EQ(ask(download()), kOk + "first");
}

TEST_F(ServiceTest, AnUploadThatCannotReachTheDiskIsNotAcknowledged) {
    addPlayer("ann");
    ask(upload("first"));

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit fullDisk{storedBytes().size() + 4096, unlimited.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const int status = post(upload(std::string(500000, 'x'))).status;
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_EQ(status, 500);
    EXPECT_EQ(ask(download()), kOk + "first");
}

TEST_F(ServiceTest, RewardsAndGiftCodesAreGivenOncePerAccount) {
    addPlayer("ann");
    addPlayer("bob");
    offer(R"({"announcements": {}, "giftCodes": {"HELLO": [{"type": "oil", "count": 5}]}, "rewards": [
        {"id": 7, "type": "coin", "count": 100}, {"id": 8, "account": "ann", "type": "chef", "count": 1}]})");
    const std::string coins = u32(7) + texts(R"({"type":"coin","count":100})");
    EXPECT_EQ(post(header(142, 2) + texts("ann")).status, 403);
    EXPECT_EQ(ask(header(142, 1) + texts("ann")), u8(2) + coins + u32(8) + texts(R"({"type":"chef","count":1})"));
    EXPECT_EQ(ask(header(142, 1) + texts("ann")), u8(1) + coins);
    EXPECT_EQ(ask(header(143, 1) + u32(7)), kOk);
    EXPECT_EQ(ask(header(143, 1) + u32(7)), u16(150));
    EXPECT_EQ(ask(header(143, 2) + u32(8)), u16(150));
    EXPECT_EQ(ask(header(142, 2) + texts("bob")), u8(1) + coins);

    const auto redeem = [&](const char* code, const char* who) {
        return ask(header(159) + texts(code, who, "web", "1"));
    };
    ask(header(148) + texts("1", "web", "phone"));
    EXPECT_EQ(redeem("HELLO", "1"), kOk + texts(R"([{"type":"oil","count":5}])"));
    for (const char* ann : {"1", "01", "phone"}) EXPECT_EQ(redeem("HELLO", ann), u16(152)) << ann;
    EXPECT_EQ(redeem("HELLO", "stranger"), u16(4));
    EXPECT_EQ(redeem("", "2"), u16(151));
    EXPECT_EQ(codeOf(redeem("HELLO", "2")), kOk);
}

TEST_F(ServiceTest, AnnouncementsFollowTheOperatorsFile) {
    EXPECT_EQ(ask(header(144) + texts("En", "web")), texts(""));
    offer(R"({"announcements": {"En": "Hello", "Zh": "你好"}, "giftCodes": {}, "rewards": []})");
    EXPECT_EQ(ask(header(144) + texts("Zh", "web")), texts("你好"));
    EXPECT_EQ(ask(header(144) + texts("Fr", "web")), texts("Hello"));
    for (const char* faulty : {"{", "[]", R"({"announcements": {}, "giftCodes": {}, "rewards": [3]})"}) {
        offer(faulty);
        EXPECT_EQ(post(header(144) + texts("En", "web")).status, 500) << faulty;
    }
}

TEST_F(ServiceTest, RealNamesAreCheckedAndOnlyTheBirthdayIsKept) {
    const auto verify = [&](const char* id, const char* name) {
        return ask(header(162) + texts(id, name, "phone") + u8(0) + texts("Quillmoor"));
    };
    const auto query = [&] { return ask(header(163) + texts("phone")); };
    const std::string unused(7, '\0');
    EXPECT_EQ(ask(header(162) + texts("phone", "Quillmoor")), kOk);
    EXPECT_EQ(verify("000000199012230016", "Ann"), u16(133));
    // Too short, a wrong check character, the 30th of February, not born yet.
    for (const char* id : {"1234", "000000199012230011", "000000199002300017", "000000203012230015"})
        EXPECT_EQ(verify(id, "张三"), u16(10)) << id;
    EXPECT_EQ(query(), kOk + i64(0) + unused + u8(1));

    EXPECT_EQ(verify("000000199012230016", "张三"), kOk + i64(661881600) + u8(0));
    EXPECT_EQ(query(), kOk + i64(661881600) + unused + u8(0));
    EXPECT_THAT(storedBytes(), testing::AllOf(Not(HasSubstr("000000199012230016")), Not(HasSubstr("张三"))));
}

TEST_F(ServiceTest, AnErrorReportIsKeptOnlyInPart) {
    EXPECT_EQ(ask(header(9) + texts("row 7 of staff cannot be read", "phone", "40", "web")), kOk);
    EXPECT_THAT(storedBytes(), HasSubstr("row 7 of staff cannot be read"));
    // The largest that a request can carry, from a stranger: the thousand reports kept would take 256 MB.
    const std::string longest(65535, 'e');
    for (int report = 0; report < 40; ++report) {
        ASSERT_EQ(ask(header(9) + texts(longest, longest, longest, longest)), kOk);
    }
    EXPECT_LT(storedBytes().size(), 1u << 20);
}

TEST_F(ServiceTest, AMalformedRequestIsRefusedAndChangesNothing) {
    addPlayer("ann");
    const std::string before = storedBytes();
    std::mt19937 random(1);
    for (const std::string& packet :
         {upload("save"), download(), header(109) + u16(155) + texts("bob", ""), header(9) + texts("a", "b", "c", "d"),
          header(148) + texts("1", "web", "phone"), header(159) + texts("WELCOME", "1", "web", "1")}) {
        for (std::size_t length = 0; length < packet.size(); ++length) {
            EXPECT_EQ(post(packet.substr(0, length)).status, 400) << length;
        }
        EXPECT_EQ(post(packet + "x").status, 400);
        EXPECT_EQ(post("x" + packet.substr(1)).status, 400);
        EXPECT_EQ(post(packet, "/player_rpc").status, 400);
    }
    for (int rpc = 0; rpc < 200; ++rpc) {
        std::string noise(40, '\0');
        for (char& byte : noise) byte = static_cast<char>(random());
        EXPECT_EQ(post(header(rpc, 1) + noise).status, 400) << rpc;
    }
    EXPECT_EQ(post(upload("")).status, 400);
    EXPECT_EQ(post(upload(std::string(server::Service::kMaxBodySize, 'x'))).status, 413);
    EXPECT_EQ(get("/ask_reset_password", {}).status, 400);
    EXPECT_EQ(get("/../server.db", {}).status, 404);
    EXPECT_TRUE(storedBytes() == before);
}

}  // namespace
