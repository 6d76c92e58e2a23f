// The server on its sockets, as a stranger tries it: from an address of his own, with a device of his own, the salt
// that ships with the game and the player numbers that anyone can count.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <future>

#include "server/Database.h"
#include "server/LocalServer.h"
#include "server/Secrets.h"
#include "server/Service.h"
#include "tests/server/Wire.h"
#include "tests/support/TempFolder.h"

using namespace wire;
using server::GuessLimit;
using server::Service;
using server::Sessions;

namespace {

const std::string kOk = u16(1);
const std::string kLoginExpired = u16(121);
const std::string kWrongPassword = u16(103);

std::string codeOf(const std::string& reply) {
    return reply.substr(0, 2);
}

// A client that speaks from one loopback address of its own choosing.
class Caller {
public:
    Caller(const server::LocalServer& local, const std::string& source)
        : client_(local.addresses().front(), local.port()) {
        client_.set_socket_options([source](int socket) {
            sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {inet_addr(source.c_str())}};
            bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        });
    }

    int status(const std::string& packet, const std::string& path = "/client_rpc") {
        const auto reply = client_.Post(path, packet, "application/octet-stream");
        return reply ? reply->status : 0;
    }
    // The reply's body behind its header; the status must be 200.
    std::string ask(const std::string& packet, const std::string& path = "/client_rpc") {
        const auto reply = client_.Post(path, packet, "application/octet-stream");
        if (!reply) return "no answer";
        EXPECT_EQ(reply->status, 200) << reply->body;
        return reply->body.substr(std::min<std::size_t>(7, reply->body.size()));
    }
    std::string askAsPlayer(std::uint32_t uid, int rpc, const std::string& body) {
        return ask(header(rpc, uid) + body, "/player_rpc");
    }

    std::string logIn(const std::string& name, const std::string& password) {
        const std::string reply = ask(header(108) + texts("0.4.0", "Quillmoor", name, password));
        if (codeOf(reply) == kOk) ticket = reply.substr(2, 4) + reply.substr(reply.size() - 4);
        return codeOf(reply);
    }
    // The game's road from a new account to a player with a device: sign-up, login, game login, player, save server.
    void becomePlayer(const std::string& name, const std::string& password, const std::string& device) {
        ask(header(109) + u16(password.empty() ? 155 : 102) + texts(name, password));
        ASSERT_EQ(logIn(name, password), kOk);
        const std::uint32_t uid = static_cast<unsigned char>(ticket[0]);
        if (ask(header(130) + ticket) == u16(122)) {
            ASSERT_EQ(ask(header(131) + u32(uid) + texts("whatever")), u32(uid));
        }
        ask(header(141, uid), "/player_rpc");
        ASSERT_EQ(ask(header(148) + texts(std::to_string(uid), "web", device)), kOk);
    }

    std::string ticket;  // uid and ticket, as the last login gave them

private:
    httplib::Client client_;
};

std::string signature(int uid, const std::string& platform) {
    // The salt ships with the game.
    return server::md5("uid=" + std::to_string(uid) + "&pf_id=" + platform + "&" + server::md5(kDefaultSigningSalt));
}
std::string upload(int uid, const std::string& device, const std::string& data, const std::string& platform = "web") {
    const std::string player = std::to_string(uid);
    return header(128) + texts(player, platform, device, signature(uid, platform), "{}") + u32(data.size()) + data +
           texts("0.4.0");
}
std::string download(int uid, const std::string& device) {
    return header(129) + texts(std::to_string(uid), "web", device, signature(uid, "web"), "0.4.0");
}
std::string redeem(const std::string& code, const std::string& identity) {
    return header(159) + texts(code, identity, "web", "1");
}

class Stranger : public testing::Test {
protected:
    void offer(const std::string& json) const { folder.write("content.json", json); }
    // What the store holds of a player, read beside the server.
    std::string currencies(int uid) const {
        server::Database store(folder.path() / "server.db");
        const auto row = store.run("SELECT oil || '/' || cash FROM player WHERE uid = ?", {uid});
        return row ? row->front().text : "none";
    }

    support::TempFolder folder;
    std::atomic<std::int64_t> now = 1700000000;
    server::LocalServer local{{.dataDir = folder.path(), .clock = [this] { return now.load(); }}};
    Caller ann{local, "127.0.0.1"};
    Caller eve{local, "127.0.0.2"};
};

TEST_F(Stranger, TakesNothingOfAPlayerWhoseNumberHeKnows) {
    offer(R"({"announcements": {}, "giftCodes": {"WELCOME": [{"type": "oil", "count": 20}]},
              "rewards": [{"id": 7, "type": "oil", "count": 50}, {"id": 8, "type": "chef", "count": 1}]})");
    ann.becomePlayer("ann@example.org", "secret", "ann's phone");
    ASSERT_EQ(ann.ask(upload(1, "ann's phone", "ann's restaurant")), kOk);
    ASSERT_EQ(ann.askAsPlayer(1, 151, texts("40", "900000")), kOk);
    eve.becomePlayer("eve", "", "eve's phone");

    // With a device of his own, free or bound to himself, he neither binds it to her nor carries her save.
    for (const char* device : {"eve's phone", "eve's tablet"}) {
        const std::string refusal = device == std::string("eve's phone") ? u16(126) : kLoginExpired;
        EXPECT_EQ(eve.ask(header(148) + texts("1", "web", device)), refusal) << device;
        EXPECT_EQ(eve.ask(download(1, device)), refusal) << device;
        EXPECT_EQ(eve.ask(upload(1, device, "wiped")), refusal) << device;
    }
    // Nor does a ticket that he overheard let him in as her.
    ASSERT_EQ(ann.logIn("ann@example.org", "secret"), kOk);
    EXPECT_EQ(eve.ask(header(130) + ann.ticket), kLoginExpired);
    EXPECT_EQ(eve.ask(header(148) + texts("1", "web", "eve's tablet")), kLoginExpired);
    EXPECT_EQ(ann.ask(header(130) + ann.ticket), kOk);

    // Her rewards, codes, currencies, birthday and region are hers alone.
    EXPECT_EQ(eve.status(header(142, 1) + texts("ann@example.org")), 403);
    EXPECT_EQ(eve.ask(header(143, 1) + u32(7)), kLoginExpired);
    EXPECT_EQ(eve.ask(redeem("WELCOME", "1")), kLoginExpired);
    EXPECT_EQ(eve.askAsPlayer(1, 151, texts("0", "0")), kLoginExpired);
    EXPECT_EQ(eve.askAsPlayer(1, 146, u32(3) + texts("web", "eve's phone", "0.4.0", "ann@example.org")), kLoginExpired);
    const std::string childsIdNumber = "000000201501010014";
    EXPECT_EQ(eve.ask(header(162) + texts(childsIdNumber, "张三", "1") + u8(0) + texts("Quillmoor")), kLoginExpired);
    EXPECT_EQ(eve.ask(header(163) + texts("1")), kLoginExpired);

    // And she finds everything as she left it.
    EXPECT_EQ(ann.ask(download(1, "ann's phone")), kOk + "ann's restaurant");
    EXPECT_EQ(currencies(1), "40/900000");
    EXPECT_EQ(ann.ask(header(142, 1) + texts("ann@example.org")),
              u8(2) + u32(7) + texts(R"({"type":"oil","count":50})") + u32(8) + texts(R"({"type":"chef","count":1})"));
    EXPECT_EQ(ann.ask(header(143, 1) + u32(7)), kOk);
    EXPECT_EQ(codeOf(ann.ask(redeem("WELCOME", "1"))), kOk);
    EXPECT_EQ(ann.ask(header(163) + texts("1")), kOk + i64(0) + std::string(7, '\0') + u8(1));
    EXPECT_EQ(ann.ask(header(109) + u16(160) + texts("ann@example.org", "name", "Quillmoor")),
              kOk + texts(local.addresses()[0]) + u16(local.port()));
}

TEST_F(Stranger, CannotRecordABirthdayForAPlayerYetToCome) {
    eve.becomePlayer("eve", "", "eve's phone");
    // Players are numbered in turn, so he knows the next one's number.
    const std::string childsIdNumber = "000000201501010014";
    for (const char* next : {"2", "3"}) {
        EXPECT_EQ(eve.ask(header(162) + texts(childsIdNumber, "张三", next) + u8(0) + texts("Quillmoor")),
                  kLoginExpired)
            << next;
    }
    ann.becomePlayer("ann", "", "ann's phone");
    EXPECT_EQ(ann.ask(header(163) + texts("2")), kOk + i64(0) + std::string(7, '\0') + u8(1));
    // A device id, before its login, is still its own.
    EXPECT_EQ(eve.ask(header(162) + texts(childsIdNumber, "张三", "eve's tablet") + u8(0) + texts("Quillmoor")),
              kOk + i64(1420041600) + u8(0));
}

TEST_F(Stranger, CannotBindADeviceToAnAccountLongAfterItsLogin) {
    ann.becomePlayer("ann", "", "ann's phone");
    ASSERT_EQ(ann.ask(upload(1, "ann's phone", "first")), kOk);

    // The game binds a new device at once; ten minutes on, a login must come first.
    now += Sessions::kFreshProofSeconds + 1;
    EXPECT_EQ(ann.ask(header(148) + texts("1", "web", "ann's tablet")), kLoginExpired);
    ASSERT_EQ(ann.logIn("ann", ""), kOk);
    EXPECT_EQ(ann.ask(header(148) + texts("1", "web", "ann's tablet")), kOk);

    // A device of her own keeps its saves without a login, on any address.
    now += 7 * 24 * 3600;
    Caller onTheRoad(local, "127.0.0.6");
    EXPECT_EQ(onTheRoad.ask(download(1, "ann's phone")), kOk + "first");
    EXPECT_EQ(ann.ask(header(143, 1) + u32(7)), kLoginExpired);
    // While the game runs, its heartbeat keeps her session going.
    ASSERT_EQ(ann.logIn("ann", ""), kOk);
    for (int hour = 0; hour < 48; ++hour) {
        now += 3600;
        ASSERT_EQ(ann.ask(header(162) + texts("1", "Quillmoor")), kOk);
    }
    EXPECT_EQ(ann.askAsPlayer(1, 151, texts("1", "2")), kOk);
}

TEST_F(Stranger, HisGuessesAreHeldBackWithoutSlowingAnyoneElse) {
    ann.becomePlayer("ann", "secret", "ann's phone");
    Caller bob(local, "127.0.0.3");
    bob.ask(header(109) + u16(102) + texts("bob", "hunter2"));

    constexpr int kGuesses = 300;
    std::atomic<int> made = 0;
    auto guessing = std::async(std::launch::async, [&] {
        int wrong = 0;
        for (; made < kGuesses; ++made)
            wrong += eve.logIn("ann", "guess " + std::to_string(made.load())) == kWrongPassword;
        return wrong;
    });
    while (made < 2 * GuessLimit::kFreeFailuresPerAccount) std::this_thread::yield();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(bob.logIn("bob", "hunter2"), kOk);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(guessing.get(), kGuesses);

    // Her own password is no use to him now, nor from any other new address, until the pause has passed; from her
    // own address it works.
    Caller elsewhere(local, "127.0.0.4");
    EXPECT_EQ(eve.logIn("ann", "secret"), kWrongPassword);
    EXPECT_EQ(elsewhere.logIn("ann", "secret"), kWrongPassword);
    EXPECT_EQ(ann.logIn("ann", "secret"), kOk);
    EXPECT_EQ(elsewhere.logIn("ann", "secret"), kWrongPassword);
    now += GuessLimit::kLongestPauseSeconds;
    EXPECT_EQ(elsewhere.logIn("ann", "secret"), kOk);

    // One wrong password at each of many accounts holds back his address alone.
    Caller mallory(local, "127.0.0.5");
    for (int account = 0; account <= GuessLimit::kFreeFailuresPerAddress; ++account) {
        bob.ask(header(109) + u16(155) + texts("sdk" + std::to_string(account), ""));
    }
    for (int account = 0; account < GuessLimit::kFreeFailuresPerAddress; ++account) {
        EXPECT_EQ(mallory.logIn("sdk" + std::to_string(account), "guess"), kWrongPassword);
    }
    const std::string last = "sdk" + std::to_string(GuessLimit::kFreeFailuresPerAddress);
    EXPECT_EQ(mallory.logIn(last, ""), kWrongPassword);
    EXPECT_EQ(bob.logIn(last, ""), kOk);
    // A pause that doubles with each failure past the free ones.
    now += 1;
    EXPECT_EQ(mallory.logIn(last, "guess"), kWrongPassword);
    now += 1;
    EXPECT_EQ(mallory.logIn(last, ""), kWrongPassword);
    now += 1;
    EXPECT_EQ(mallory.logIn(last, ""), kOk);
}

TEST_F(Stranger, HisFloodOfPasswordsSlowsNobodyElse) {
    ann.ask(header(109) + u16(102) + texts("ann@example.org", "secret"));
    // Each password is hashed, on its own a twentieth of a second, whether it is a new one or one to check.
    const std::vector<std::string> asks = {
        "GET /ask_reset_password?name=ann@example.org&passwd=mine&language=En",
        header(108) + texts("0.4.0", "Quillmoor", "ann@example.org", "secret"),
        header(109) + u16(102) + texts("ann@example.org", "another"),
    };
    std::atomic<bool> isDone = false;
    std::vector<std::future<void>> flood;
    for (int i = 0; i < 40; ++i) {
        flood.push_back(std::async(std::launch::async, [&, i] {
            Caller stranger(local, "127.0.0.2");
            for (int made = 0; made < 20 && !isDone; ++made) {
                const std::string& ask = asks[(i + made) % asks.size()];
                if (ask.starts_with("GET ")) {
                    httplib::Client(local.addresses().front(), local.port()).Get(ask.substr(4));
                } else {
                    stranger.status(ask);
                }
            }
        }));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    httplib::Client player(local.addresses().front(), local.port());
    for (int time = 0; time < 3; ++time) {
        const auto start = std::chrono::steady_clock::now();
        const auto reply = player.Get("/timestamp");
        EXPECT_TRUE(reply && reply->status == 200);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
    isDone = true;
    for (auto& stranger : flood) stranger.get();
}

TEST_F(Stranger, CannotFillTheStoreThroughOnePlayer) {
    ann.becomePlayer("ann", "", "ann's phone");
    const std::string largest(Service::kMaxSaveSize, 's');
    ASSERT_EQ(ann.ask(upload(1, "ann's phone", largest)), kOk);
    EXPECT_EQ(ann.status(upload(1, "ann's phone", largest + "s")), 413);
    for (int platform = 2; platform <= Service::kMaxPlatformsPerPlayer; ++platform) {
        ASSERT_EQ(ann.ask(upload(1, "ann's phone", "other", "store" + std::to_string(platform))), kOk);
    }
    EXPECT_EQ(ann.status(upload(1, "ann's phone", "one too many", "store99")), 403);
    EXPECT_EQ(ann.status(upload(1, "ann's phone", "long", std::string(65, 'p'))), 413);
    EXPECT_EQ(ann.ask(upload(1, "ann's phone", "smaller")), kOk);
    EXPECT_EQ(ann.ask(download(1, "ann's phone")), kOk + "smaller");
}

}  // namespace
