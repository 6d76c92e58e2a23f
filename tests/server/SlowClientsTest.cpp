// Clients that connect and then say nothing, or say it a line at a time, hold up nobody else.
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <thread>

#include "server/LocalServer.h"
#include "server/Service.h"
#include "tests/server/ServerProgram.h"
#include "tests/server/Wire.h"
#include "tests/support/Programs.h"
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

    const std::string& received() const { return received_; }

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

TEST_F(SlowClients, UploadingFromOneAddressHoldUpNoCloudSaveFromAnother) {
    // As many as an address may have, each of them a save of the largest size that stalls after its first bytes.
    const std::string head = fmt::format("POST /client_rpc HTTP/1.1\r\nHost: mossgate\r\nContent-Length: {}\r\n\r\n",
                                         server::Service::kMaxBodySize);
    std::vector<std::unique_ptr<Stranger>> slow;
    for (int i = 0; i < 64; ++i) {
        slow.push_back(std::make_unique<Stranger>(address, local.port(), "127.0.0.1"));
        slow.back()->send(head + std::string(1000, 's'));
    }
    std::this_thread::sleep_for(300ms);

    // From a player who has not logged in, so that the service's answer, and not the listener's, is a 200.
    const std::string save(server::Service::kMaxSaveSize, 's');
    const std::string upload = wire::header(128) + wire::texts("1", "web", "phone", std::string(32, '0'), "{}") +
                               wire::u32(save.size()) + save + wire::texts("1.0");
    for (int i = 0; i < 3; ++i) {
        Stranger player(address, local.port(), "127.0.0.2");
        const auto start = Clock::now();
        player.send(fmt::format("POST /client_rpc HTTP/1.1\r\nHost: mossgate\r\nContent-Length: {}\r\n\r\n{}",
                                upload.size(), upload));
        EXPECT_THAT(player.repliedWithin(3s).value_or("none"), testing::StartsWith("HTTP/1.1 200")) << "upload " << i;
        EXPECT_LT(Clock::now() - start, 3s) << "upload " << i;
    }
}

TEST_F(SlowClients, ThatAwaitLeaveToSendABodyHearWhetherItWillBeRead) {
    const std::string speedTest = wire::header(10) + wire::texts("", "");
    const auto head = [](std::size_t size) {
        return fmt::format(
            "POST /client_rpc HTTP/1.1\r\nHost: mossgate\r\nExpect: 100-continue\r\nContent-Length: "
            "{}\r\n\r\n",
            size);
    };
    Stranger player(address, local.port());
    player.send(head(speedTest.size()));
    std::this_thread::sleep_for(300ms);
    player.send(speedTest);
    // Told to go on once, and then answered.
    EXPECT_THAT(player.repliedWithin(3s).value_or("none"),
                testing::MatchesRegex("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n[^C]*Connection: close.*"));

    // Told at once that its body is too large, rather than left to wait for a leave that never comes.
    Stranger tooLarge(address, local.port());
    tooLarge.send(head(server::Service::kMaxBodySize + 1));
    EXPECT_THAT(tooLarge.repliedWithin(3s).value_or("none"), testing::StartsWith("HTTP/1.1 413"));

    // Told to go on once there is room for its body, where there was none at first: the largest uploads, three from
    // each address, stall and hold all the memory that the server gives to requests.
    std::vector<std::unique_ptr<Stranger>> stalled;
    for (int i = 0; i < 36; ++i) {
        stalled.push_back(std::make_unique<Stranger>(address, local.port(), fmt::format("127.0.8.{}", i / 3 + 1)));
        stalled.back()->send(fmt::format("POST /client_rpc HTTP/1.1\r\nHost: mossgate\r\nContent-Length: {}\r\n\r\n",
                                         server::Service::kMaxBodySize));
    }
    Stranger waiting(address, local.port(), "127.0.0.3");
    waiting.send(head(server::Service::kMaxBodySize));
    EXPECT_EQ(waiting.repliedWithin(500ms), std::nullopt);
    EXPECT_EQ(waiting.received(), "");
    stalled.clear();
    EXPECT_EQ(waiting.repliedWithin(1s), std::nullopt);
    EXPECT_EQ(waiting.received(), "HTTP/1.1 100 Continue\r\n\r\n");
}

int connectFrom(const std::string& source, const std::string& address, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{.sin_family = AF_INET};
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, address.c_str(), &to.sin_addr);
    const timeval wait{.tv_sec = 3};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

// A player's request from an address of its own: the whole reply, or what came of it before the time ran out.
std::string askFrom(const std::string& source, const std::string& address, int port, const std::string& request,
                    Clock::time_point end) {
    const int socket = connectFrom(source, address, port);
    if (socket < 0) return "no connection";
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply = wire::receiveUntil(socket, end);
    close(socket);
    return reply;
}

// Connections that say a header line every half second, and what the server sent each before it closed it.
class Crowd {
public:
    struct Member {
        int socket = -1;
        Clock::time_point connected;
        std::string received;
        std::optional<Clock::duration> closedAfter;
    };

    Crowd(const std::vector<std::string>& sources, int each, const std::string& address, int port) {
        for (const std::string& source : sources) {
            for (int i = 0; i < each; ++i) {
                Member& member = members.emplace_back();
                member.socket = connectFrom(source, address, port);
                member.connected = Clock::now();
                if (member.socket < 0) continue;
                fcntl(member.socket, F_SETFL, O_NONBLOCK);
                ::send(member.socket, kRequestLine.data(), kRequestLine.size(), MSG_NOSIGNAL);
            }
        }
    }
    ~Crowd() {
        for (const Member& member : members) close(member.socket);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // Until the time is up, or every connection has been closed. A closed one is sent nothing more, since a reset
    // could take its last reply with it.
    void trickleUntil(Clock::time_point end) {
        for (int line = 0; Clock::now() < end; ++line) {
            std::vector<pollfd> waits;
            for (const Member& member : members) waits.push_back({member.socket, POLLIN, 0});
            poll(waits.data(), waits.size(), 0);
            bool isAnyOpen = false;
            for (std::size_t i = 0; i < members.size(); ++i) {
                Member& member = members[i];
                if (member.socket < 0 || member.closedAfter) continue;
                if (waits[i].revents != 0) {
                    char bytes[4096];
                    ssize_t count = 0;
                    while ((count = recv(member.socket, bytes, sizeof bytes, 0)) > 0)
                        member.received.append(bytes, count);
                    if (count == 0 || errno != EAGAIN) member.closedAfter = Clock::now() - member.connected;
                }
                if (member.closedAfter) continue;
                isAnyOpen = true;
                const std::string header = fmt::format("X-Line-{}: {}\r\n", line, line);
                ::send(member.socket, header.data(), header.size(), MSG_NOSIGNAL);
            }
            if (!isAnyOpen) return;
            std::this_thread::sleep_for(500ms);
        }
    }

    std::vector<Member> members;
};

TEST_F(SlowClients, SixtyFourFromEachOfAHundredAddressesHoldUpNoRequestFromAnother) {
    constexpr int kAddresses = 100;
    constexpr int kEach = 64;
    // The crowd's sockets, beside those of the test itself.
    ASSERT_GE(support::mostOpenFiles(), kAddresses * kEach + 500u) << "too few file descriptors for the crowd";

    const support::TempFolder folder;
    const ServerProgram server(folder.path());
    ASSERT_TRUE(server.isRunning());
    std::vector<std::string> sources;
    for (int i = 1; i <= kAddresses; ++i) sources.push_back(fmt::format("127.0.1.{}", i));
    Crowd crowd(sources, kEach, server.address, kServerPort);
    const auto lastConnected = Clock::now();
    std::size_t connected = 0;
    for (const auto& member : crowd.members) connected += member.socket >= 0 ? 1 : 0;
    ASSERT_EQ(connected, crowd.members.size());
    // Past the crowd's deadlines, which count from its connections.
    std::thread trickle([&] { crowd.trickleUntil(lastConnected + 13s); });

    // While the crowd is being read, and as its deadlines run out.
    const std::string speedTest = wire::header(10) + wire::texts("", "");
    const std::vector<std::string> requests = {
        "GET /timestamp HTTP/1.1\r\nHost: mossgate\r\n\r\n",
        fmt::format("POST /client_rpc HTTP/1.1\r\nHost: mossgate\r\nContent-Length: {}\r\n\r\n{}", speedTest.size(),
                    speedTest)};
    int mostThreads = 0;
    for (int i = 0; i < 6; ++i) {
        std::this_thread::sleep_until(lastConnected + 500ms + i * 2s);
        const auto start = Clock::now();
        const std::string reply = askFrom("127.0.2.1", server.address, kServerPort, requests[i % 2], start + 3s);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200"))
            << "request " << i << " after " << took.count() << " ms";
        EXPECT_LT(took, 3s) << "request " << i;
        std::cout << "request " << i << ": " << took.count() << " ms" << std::endl;
        mostThreads = std::max(mostThreads, std::atoi(server.status("Threads").c_str()));
    }
    trickle.join();

    EXPECT_TRUE(server.isRunning());
    // However many connections wait, the server answers with a few threads.
    EXPECT_LE(mostThreads, 40);
    std::cout << "threads: " << mostThreads << ", peak memory: " << server.status("VmHWM") << std::endl;
    EXPECT_LT(std::atoll(server.status("VmHWM").c_str()), 256 << 10) << "kB";
    // Every one of the crowd was heard out to its deadline from its connection, and then refused.
    std::size_t refusedInTime = 0;
    for (const auto& member : crowd.members) {
        const bool isInTime = member.closedAfter && *member.closedAfter > 9s && *member.closedAfter < 13s;
        refusedInTime += isInTime && member.received.starts_with("HTTP/1.1 400") ? 1 : 0;
    }
    EXPECT_EQ(refusedInTime, crowd.members.size());
    EXPECT_THAT(askFrom("127.0.2.1", server.address, kServerPort, requests[0], Clock::now() + 3s),
                testing::StartsWith("HTTP/1.1 200"));
}

}  // namespace
