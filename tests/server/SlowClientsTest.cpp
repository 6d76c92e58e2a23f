// Clients that connect and then say nothing, or say it a line at a time, hold up nobody else.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "server/LocalServer.h"
#include "tests/server/Wire.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using server::LocalServer;

namespace {

// A client on a bare socket, which sends what it is told when it is told.
class Stranger {
public:
    Stranger(const std::string& address, int port, const std::string& from = "") {
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, address.c_str(), &server.sin_addr);
        if (!from.empty()) {
            sockaddr_in source{.sin_family = AF_INET};
            inet_pton(AF_INET, from.c_str(), &source.sin_addr);
            EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source), 0);
        }
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
    }
    ~Stranger() { close(socket_); }
    Stranger(const Stranger&) = delete;
    Stranger& operator=(const Stranger&) = delete;

    void send(const std::string& bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // All that the server sent before it closed the connection; nothing when it is still open after that wait.
    std::optional<std::string> repliedWithin(std::chrono::milliseconds wait) {
        const auto end = Clock::now() + wait;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            pollfd waiting{socket_, POLLIN, 0};
            if (left <= 0ms || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char bytes[4096];
            const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
            if (count <= 0) return received_;
            received_.append(bytes, count);
        }
    }

private:
    const int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string received_;
};

const std::string kRequestLine = "POST /client_rpc HTTP/1.1\r\nHost: mossgate\r\n";

// Sends each of them a header line every half second, for at most the given time.
class Trickle {
public:
    Trickle(std::vector<Stranger*> strangers, std::chrono::seconds most)
        : thread_([this, strangers = std::move(strangers), most] {
              for (Stranger* stranger : strangers) stranger->send(kRequestLine);
              for (int line = 0; !isDone_ && line < most / 500ms; ++line) {
                  std::this_thread::sleep_for(500ms);
                  for (Stranger* stranger : strangers) stranger->send("X-Line: " + std::to_string(line) + "\r\n");
              }
          }) {}
    ~Trickle() {
        isDone_ = true;
        thread_.join();
    }
    Trickle(const Trickle&) = delete;
    Trickle& operator=(const Trickle&) = delete;

private:
    std::atomic<bool> isDone_ = false;
    std::thread thread_;
};

class SlowClients : public testing::Test {
protected:
    support::TempFolder folder;
    LocalServer local{{.dataDir = folder.path()}};
    const std::string address = local.addresses().front();
};

TEST_F(SlowClients, LeaveARequestAnsweredWithinASecondBesideFiftyOfThem) {
    std::vector<std::unique_ptr<Stranger>> idle;
    std::vector<std::unique_ptr<Stranger>> slow;
    for (int i = 0; i < 25; ++i) {
        idle.push_back(std::make_unique<Stranger>(address, local.port()));
        slow.push_back(std::make_unique<Stranger>(address, local.port()));
    }
    std::vector<Stranger*> trickled;
    for (const auto& stranger : slow) trickled.push_back(stranger.get());
    const Trickle trickle(trickled, 5s);

    httplib::Client client(address, local.port());
    client.set_connection_timeout(5s);
    client.set_read_timeout(5s);
    const std::string speedTest = wire::header(10) + wire::texts("", "");
    // While the idle ones still wait for their first byte, and after they have been let go.
    for (const auto pause : {200ms, 800ms, 1500ms}) {
        std::this_thread::sleep_for(pause);
        const auto start = Clock::now();
        const auto time = client.Get("/timestamp");
        const auto answer = client.Post("/client_rpc", speedTest, "application/octet-stream");
        EXPECT_LT(Clock::now() - start, 1s);
        EXPECT_TRUE(time && time->status == 200 && answer && answer->status == 200);
    }
    // Still being heard out.
    for (const auto& stranger : slow) EXPECT_EQ(stranger->repliedWithin(10ms), std::nullopt);
}

TEST_F(SlowClients, FromManyAddressesLeaveARequestAnsweredWithinASecond) {
    // Each as many as an address may have, together more than a few hundred.
    constexpr int kAddresses = 6;
    constexpr int kEach = 60;
    std::vector<std::unique_ptr<Stranger>> slow;
    std::vector<Stranger*> trickled;
    for (int source = 0; source < kAddresses; ++source) {
        for (int i = 0; i < kEach; ++i) {
            slow.push_back(std::make_unique<Stranger>(address, local.port(), fmt::format("127.0.9.{}", source + 1)));
            trickled.push_back(slow.back().get());
        }
    }
    const Trickle trickle(trickled, 3s);
    std::this_thread::sleep_for(300ms);

    Stranger player(address, local.port(), "127.0.0.1");
    const auto start = Clock::now();
    player.send("GET /timestamp HTTP/1.1\r\nHost: mossgate\r\n\r\n");
    EXPECT_THAT(player.repliedWithin(1s).value_or("none"), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_LT(Clock::now() - start, 1s);
    for (const auto& stranger : slow) EXPECT_EQ(stranger->repliedWithin(1ms), std::nullopt);
}

TEST_F(SlowClients, AreCutOffAtTheirDeadlines) {
    Stranger idle(address, local.port());
    Stranger slow(address, local.port());
    const auto start = Clock::now();
    const auto until = [&](std::chrono::milliseconds sinceStart) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(start + sinceStart - Clock::now());
    };
    const Trickle trickle({&slow}, 15s);

    EXPECT_EQ(idle.repliedWithin(until(1500ms)), std::nullopt);
    EXPECT_EQ(idle.repliedWithin(until(3500ms)), "");
    // However steadily it sends.
    EXPECT_EQ(slow.repliedWithin(until(8s)), std::nullopt);
    EXPECT_THAT(slow.repliedWithin(until(13s)).value_or("still open"), testing::StartsWith("HTTP/1.1 400"));
}

TEST_F(SlowClients, FromOneAddressGetNoMoreThanItsShare) {
    std::vector<std::unique_ptr<Stranger>> idle;
    for (int i = 0; i < 64; ++i) idle.push_back(std::make_unique<Stranger>(address, local.port(), "127.0.0.1"));
    std::this_thread::sleep_for(500ms);
    const std::string request = "GET /timestamp HTTP/1.1\r\nHost: mossgate\r\n\r\n";

    Stranger oneTooMany(address, local.port(), "127.0.0.1");
    oneTooMany.send(request);
    EXPECT_EQ(oneTooMany.repliedWithin(500ms), "");
    Stranger neighbour(address, local.port(), "127.0.0.2");
    neighbour.send(request);
    EXPECT_THAT(neighbour.repliedWithin(1s).value_or("none"), testing::StartsWith("HTTP/1.1 200"));

    // Once its idle connections are let go, the address is served again.
    std::this_thread::sleep_for(2500ms);
    Stranger later(address, local.port(), "127.0.0.1");
    later.send(request);
    EXPECT_THAT(later.repliedWithin(1s).value_or("none"), testing::StartsWith("HTTP/1.1 200"));
}

}  // namespace
