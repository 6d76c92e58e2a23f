// Ten thousand strangers that begin a TLS handshake and never end it, whatever they send first, leave the server
// within its memory.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include "tests/server/ServerProgram.h"
#include "tests/server/Wire.h"
#include "tests/support/Certificates.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kAddresses = 200;
constexpr int kEach = 50;
constexpr long long kMostKilobytes = 600 * 1000;
// What a record may carry, and so what a real client's hello fits in.
constexpr std::size_t kRecordSize = 16384;
// What the library takes for the length of a client's hello at the most.
constexpr std::size_t kLargestClaim = 131396;

std::string bigEndian(std::size_t value, int width) {
    std::string bytes;
    for (int i = width - 1; i >= 0; --i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string handshakeRecord(const std::string& message) {
    return "\x16\x03\x01" + bigEndian(message.size(), 2) + message;
}

// The first record of a hello that claims to be as long as the library takes, filled up to the largest record.
std::string claimedHello() {
    const std::string start = "\x01" + bigEndian(kLargestClaim, 3);
    return handshakeRecord(start + std::string(kRecordSize - start.size(), '\0'));
}

// A hello as long as the server takes, which stops short of its end.
std::string unfinishedHello() {
    const std::string start = "\x01" + bigEndian(kRecordSize, 3);
    return handshakeRecord(start + std::string(kRecordSize - start.size(), '\0'));
}

// The first flight of a real client.
std::string realHello(int version) {
    return wire::firstFlight([version](SSL* tls) { SSL_set_max_proto_version(tls, version); });
}

// A TLS 1.3 hello that offers a group but no key for it, so that the server asks again.
std::string helloWithoutKey() {
    const auto extension = [](int type, const std::string& data) {
        return bigEndian(type, 2) + bigEndian(data.size(), 2) + data;
    };
    const std::string versions = extension(0x2b, "\x02\x03\x04");
    const std::string groups = extension(0x0a, bigEndian(2, 2) + bigEndian(0x1d, 2));
    const std::string noKeys = extension(0x33, bigEndian(0, 2));
    const std::string signatures = extension(0x0d, bigEndian(2, 2) + "\x04\x03");
    const std::string extensions = versions + groups + noKeys + signatures;
    const std::string body = "\x03\x03" + std::string(32, '\x5a') + '\x20' + std::string(32, '\x5b') + bigEndian(2, 2) +
                             "\x13\x01" + "\x01" + '\0' + bigEndian(extensions.size(), 2) + extensions;
    return handshakeRecord("\x01" + bigEndian(body.size(), 3) + body);
}

// The random of a server's hello that asks the client again.
const std::string kRetryRandom =
    "\xcf\x21\xad\x74\xe5\x9a\x61\x11\xbe\x1d\x8c\x02\x1e\x65\xb8\x91\xc2\xa2\x11\x16\x7a\xbb\x8c\x5e\x07\x9e\x09\xe2"
    "\xc8\xa8\x33\x9c";

struct Flood {
    const char* name;
    std::string (*firstBytes)();
    bool isAskedAgain = false;
};

void PrintTo(const Flood& flood, std::ostream* out) {
    *out << flood.name;
}

class HandshakeMemory : public testing::TestWithParam<Flood> {};

TEST_P(HandshakeMemory, StaysWithinItsBoundBesideTenThousandStrangers) {
    // The strangers' sockets here; the server needs a quarter more than its connections.
    constexpr unsigned long kFilesNeeded = kAddresses * kEach * 4 / 3 + 500;
    if (support::mostOpenFiles() < kFilesNeeded) {
        GTEST_SKIP() << "ten thousand connections need a limit of " << kFilesNeeded << " open files";
    }
    const support::TempFolder folder;
    std::optional<support::Certificates> certificates;
    const ServerProgram server(folder.path() / "data", [&](const std::string& first) {
        const auto addresses = server::regionAddresses(first);
        certificates.emplace(folder.path() / "tls", std::vector<std::string>(addresses.begin(), addresses.end()));
        return fmt::format("--certificate '{}' --key '{}'", certificates->certificate.string(),
                           certificates->key.string());
    });
    ASSERT_TRUE(server.isRunning());
    // The player's client writes without guarding against a closed connection, which is to fail the test, not end it.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string bytes = GetParam().firstBytes();

    std::vector<int> strangers;
    for (int source = 0; source < kAddresses; ++source) {
        for (int i = 0; i < kEach; ++i) {
            const int socket = wire::connectFrom(fmt::format("127.0.4.{}", source + 1), server.address, server.port);
            ASSERT_GE(socket, 0) << "connection " << strangers.size();
            strangers.push_back(socket);
            ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    }
    if (GetParam().isAskedAgain) {
        // The first has its session at once; those past the bound wait for older ones to give theirs up.
        const std::string retry = wire::receiveUntil(strangers.front(), Clock::now() + 5s);
        EXPECT_EQ(retry.substr(std::min<std::size_t>(11, retry.size()), 32), kRetryRandom) << "not asked again";
    }

    // A player beside them, with a real client.
    httplib::SSLClient player(server.address, server.port);
    player.set_ca_cert_path(certificates->authority.c_str());
    player.enable_server_certificate_verification(true);
    // Within the deadline of its request, which counts from its connection.
    player.set_connection_timeout(9s);
    player.set_read_timeout(9s);
    player.set_socket_options([](int socket) {
        sockaddr_in from{.sin_family = AF_INET, .sin_addr = {inet_addr("127.0.0.1")}};
        bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from);
    });
    const auto start = Clock::now();
    const auto answer = player.Get("/timestamp");
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    EXPECT_TRUE(answer && answer->status == 200) << (answer ? "" : httplib::to_string(answer.error()));

    // Until the server has taken in all that came.
    long long resident = 0;
    for (const auto end = Clock::now() + 5s; Clock::now() < end;) {
        std::this_thread::sleep_for(500ms);
        const long long now = server.number("VmRSS");
        if (now <= resident) break;
        resident = now;
    }
    const int threads = std::atoi(server.status("Threads").c_str());
    std::cout << GetParam().name << ": " << threads << " threads, the player " << took.count() << " ms" << std::endl;
    EXPECT_TRUE(server.isRunning());
    EXPECT_LE(threads, 40);
#ifdef __SANITIZE_ADDRESS__
    std::cout << "the memory goes unmeasured under the address sanitizer, whose allocator keeps what is freed\n";
#else
    const long long peak = server.number("VmHWM");
    std::cout << "peak memory " << peak / 1000 << " MB" << std::endl;
    EXPECT_LT(peak, kMostKilobytes) << "kB";
#endif
    for (const int socket : strangers) close(socket);
}

INSTANTIATE_TEST_SUITE_P(
    Floods, HandshakeMemory,
    testing::Values(Flood{"OneByte", [] { return std::string("\x16"); }}, Flood{"AClaimedHello", claimedHello},
                    Flood{"AnUnfinishedHello", unfinishedHello},
                    Flood{"ARealHello", [] { return realHello(TLS1_3_VERSION); }},
                    Flood{"ARealHelloOfTls12", [] { return realHello(TLS1_2_VERSION); }},
                    Flood{"AClaimAfterARetry", [] { return helloWithoutKey() + claimedHello(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
