// Requests that cost the server a password's hash, sent by the hundred, hold up nobody else's.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "server/LocalServer.h"
#include "tests/server/ServerProgram.h"
#include "tests/server/Wire.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;
using namespace wire;
using Clock = std::chrono::steady_clock;

namespace {

// A request sent whole from an address of its own, whose reply is read when it is asked for.
class Sent {
public:
    Sent(const std::string& source, const std::string& address, int port, const std::string& request) {
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, source.c_str(), &from.sin_addr);
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, address.c_str(), &to.sin_addr);
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        ::send(socket_, request.data(), request.size(), MSG_NOSIGNAL);
    }
    Sent(const std::string& source, const server::LocalServer& local, const std::string& request)
        : Sent(source, local.addresses().front(), local.port(), request) {}
    bool hasReply() const {
        pollfd waiting{socket_, POLLIN, 0};
        return poll(&waiting, 1, 0) > 0;
    }
    ~Sent() { close(socket_); }
    Sent(const Sent&) = delete;
    Sent& operator=(const Sent&) = delete;

    // The whole reply, or what came of it before the time ran out.
    std::string reply(Clock::time_point end) {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
            pollfd waiting{socket_, POLLIN, 0};
            if (left <= 0ms || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return received_;
            char bytes[4096];
            const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
            if (count <= 0) return received_;
            received_.append(bytes, count);
        }
    }

private:
    const int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string received_;
};

std::string post(const std::string& packet) {
    return fmt::format("POST /client_rpc HTTP/1.1\r\nHost: mossgate\r\nContent-Length: {}\r\n\r\n{}", packet.size(),
                       packet);
}

std::string signUp(const std::string& name) {
    return post(header(109) + u16(102) + texts(name, "a password"));
}

// The reply's body: the packet's header, and then its result code.
std::string resultOf(const std::string& reply) {
    const auto body = reply.find("\r\n\r\n");
    return body == std::string::npos ? "none" : reply.substr(body + 4 + 7, 2);
}

TEST(CostlyRequests, SixHundredAndFortySignUpsFromTenAddressesHoldUpNoOtherCaller) {
    constexpr int kAddresses = 10;
    // As many as an address may have at once.
    constexpr int kEach = 64;
    const support::TempFolder folder;
    const server::LocalServer local({.dataDir = folder.path()});
    {
        Sent first("127.0.0.1", local, signUp("ann@example.org"));
        ASSERT_EQ(resultOf(first.reply(Clock::now() + 3s)), u16(1));
    }

    std::vector<std::unique_ptr<Sent>> flood;
    for (int source = 0; source < kAddresses; ++source) {
        for (int i = 0; i < kEach; ++i) {
            flood.push_back(std::make_unique<Sent>(fmt::format("127.0.3.{}", source + 1), local,
                                                   signUp(fmt::format("flood-{}-{}@example.org", source, i))));
        }
    }
    const auto flooded = Clock::now();

    // A cheap request while the hashes are being worked out, and a costly one, which takes its turn among them.
    const std::vector<std::pair<std::string, std::string>> honest = {
        {"time", "GET /timestamp HTTP/1.1\r\nHost: mossgate\r\n\r\n"},
        {"login", post(header(108) + texts("0.4.0", "Quillmoor", "ann@example.org", "a password"))},
        {"time", "GET /timestamp HTTP/1.1\r\nHost: mossgate\r\n\r\n"},
    };
    for (const auto& [what, request] : honest) {
        std::this_thread::sleep_for(200ms);
        const auto start = Clock::now();
        Sent asked("127.0.0.2", local, request);
        const std::string reply = asked.reply(start + 3s);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        std::cout << what << ": " << took.count() << " ms" << std::endl;
        EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200")) << what;
        EXPECT_LT(took, 1s) << what;
        if (what == "login") {
            EXPECT_EQ(resultOf(reply), u16(1));
        }
    }

    // Every one of them is answered in the end, and each has its account.
    int signedUp = 0;
    for (const auto& sent : flood) signedUp += resultOf(sent->reply(flooded + 30s)) == u16(1) ? 1 : 0;
    std::cout << "the flood took "
              << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - flooded).count() << " ms"
              << std::endl;
    EXPECT_EQ(signedUp, kAddresses * kEach);
}

TEST(CostlyRequests, ThatFillEveryPlaceTurnNoPlayerAway) {
    // A server of its own, which holds as many connections as 1,024 open files allow: 768.
    constexpr rlim_t kServersFiles = 1024;
    constexpr int kAddresses = 14;
    constexpr int kEach = 64;
    constexpr unsigned long kFilesNeeded = kAddresses * kEach + 200;
    if (support::mostOpenFiles() < kFilesNeeded) {
        GTEST_SKIP() << "the flood needs " << kFilesNeeded << " open files";
    }
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlimit lower{.rlim_cur = kServersFiles, .rlim_max = files.rlim_max};
    setrlimit(RLIMIT_NOFILE, &lower);
    const support::TempFolder folder;
    const ServerProgram server(folder.path());
    setrlimit(RLIMIT_NOFILE, &files);
    ASSERT_TRUE(server.isRunning());

    // More sign-ups than the server has places for connections, each sent again as soon as it has its answer: the
    // hashes of those that wait would take seconds.
    std::atomic<bool> isFlooding = true;
    std::atomic<int> signedUp = 0;
    std::atomic<int> turnedAway = 0;
    std::thread flood([&] {
        std::vector<std::unique_ptr<Sent>> sent(kAddresses * kEach);
        int count = 0;
        const auto send = [&](std::size_t i) {
            sent[i] = std::make_unique<Sent>(fmt::format("127.0.7.{}", i / kEach + 1), server.address, server.port,
                                             signUp(fmt::format("flood-{}@example.org", count++)));
        };
        for (std::size_t i = 0; i < sent.size(); ++i) send(i);
        while (isFlooding) {
            for (std::size_t i = 0; i < sent.size(); ++i) {
                if (!sent[i]->hasReply()) continue;
                const std::string reply = sent[i]->reply(Clock::now() + 100ms);
                signedUp += reply.starts_with("HTTP/1.1 200") && resultOf(reply) == u16(1) ? 1 : 0;
                turnedAway += reply.starts_with("HTTP/1.1 503") ? 1 : 0;
                send(i);
            }
            std::this_thread::sleep_for(5ms);
        }
    });

    std::this_thread::sleep_for(1s);
    int answered = 0;
    constexpr int kAsked = 10;
    for (int i = 0; i < kAsked; ++i) {
        const auto start = Clock::now();
        Sent asked("127.0.0.2", server.address, server.port, "GET /timestamp HTTP/1.1\r\nHost: mossgate\r\n\r\n");
        const bool isAnswered = asked.reply(start + 1s).starts_with("HTTP/1.1 200");
        answered += isAnswered ? 1 : 0;
        std::this_thread::sleep_until(start + 300ms);
    }
    isFlooding = false;
    flood.join();
    std::cout << answered << " of " << kAsked << " players answered beside the flood, of which " << signedUp
              << " signed up and " << turnedAway << " were asked to come again" << std::endl;
    // One may come as every place is taken by a request that is being answered, which gives way to nobody. Without
    // the bound on those that wait, most are turned away.
    EXPECT_GE(answered, kAsked - 1);
    EXPECT_GT(signedUp, 0);
}

}  // namespace
