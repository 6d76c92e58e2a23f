// Requests that cost the server a password's hash, sent by the hundred, hold up nobody else's.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "server/LocalServer.h"
#include "tests/server/Wire.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;
using namespace wire;
using Clock = std::chrono::steady_clock;

namespace {

// A request sent whole from an address of its own, whose reply is read when it is asked for.
class Sent {
public:
    Sent(const std::string& source, const server::LocalServer& local, const std::string& request) {
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, source.c_str(), &from.sin_addr);
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(local.port())};
        inet_pton(AF_INET, local.addresses().front().c_str(), &to.sin_addr);
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        ::send(socket_, request.data(), request.size(), MSG_NOSIGNAL);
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

}  // namespace
