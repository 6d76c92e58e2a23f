// The server with a certificate: HTTPS alone, to clients that can verify it.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/server/SecureServer.h"
#include "tests/server/Wire.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

using namespace std::chrono_literals;

namespace {

// A client that sends what it is told when it is told, under TLS or beneath it.
class TlsStranger {
public:
    TlsStranger(const std::string& address, int port, const std::string& from = "") {
        if (!from.empty()) {
            sockaddr_in source{.sin_family = AF_INET};
            inet_pton(AF_INET, from.c_str(), &source.sin_addr);
            EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source), 0);
        }
        // So that a handshake that the server never answers ends.
        const timeval wait{.tv_sec = 5};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, address.c_str(), &server.sin_addr);
        EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
        SSL_set_fd(tls_, socket_);
        EXPECT_EQ(SSL_connect(tls_), 1);
    }
    ~TlsStranger() {
        SSL_free(tls_);
        SSL_CTX_free(context_);
        close(socket_);
    }
    TlsStranger(const TlsStranger&) = delete;
    TlsStranger& operator=(const TlsStranger&) = delete;

    void send(const std::string& bytes) { SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size())); }
    void sendBeneath(const std::string& bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // What came before the server closed the connection, or before the time ran out.
    std::string reply(std::chrono::milliseconds wait) {
        std::string received;
        for (const auto end = std::chrono::steady_clock::now() + wait;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd waiting{socket_, POLLIN, 0};
            if (SSL_pending(tls_) == 0 && (left <= 0ms || poll(&waiting, 1, static_cast<int>(left.count())) <= 0)) {
                return received;
            }
            char bytes[4096];
            const int count = SSL_read(tls_, bytes, sizeof bytes);
            if (count <= 0) return received;
            received.append(bytes, count);
        }
    }

private:
    SSL_CTX* const context_ = SSL_CTX_new(TLS_client_method());
    SSL* const tls_ = SSL_new(context_);
    const int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(Tls, EveryRegionServesHttpsAloneToClientsThatTrustItsAuthority) {
    const support::TempFolder folder;
    const SecureServer secure(folder.path() / "server");
    const support::TempFolder elsewhere;
    const support::Certificates impostor(elsewhere.path(), {"127.0.0.1"});
    const int port = secure.local->port();
    EXPECT_TRUE(secure.local->isSecure());

    const auto timeAt = [&](const std::string& address, const std::filesystem::path& authority) {
        httplib::SSLClient client(address, port);
        client.set_ca_cert_path(authority.c_str());
        client.enable_server_certificate_verification(true);
        const auto reply = client.Get("/timestamp");
        return reply ? std::to_string(reply->status) : httplib::to_string(reply.error());
    };
    for (const std::string& address : secure.local->addresses()) {
        EXPECT_EQ(timeAt(address, secure.certificates->authority), "200") << address;
    }
    const std::string america = secure.local->addresses().front();
    EXPECT_EQ(timeAt(america, impostor.authority), "SSLServerVerification");
    const auto plain = httplib::Client(america, port).Get("/timestamp");
    EXPECT_FALSE(plain && plain->status == 200);
}

TEST(Tls, ClientsOfEitherVersionAreAnsweredAndResumeTheirSessions) {
    const support::TempFolder folder;
    const SecureServer secure(folder.path() / "server");
    const std::string address = secure.local->addresses().front();
    for (const int version : {TLS1_2_VERSION, TLS1_3_VERSION}) {
        SSL_CTX* const context = SSL_CTX_new(TLS_client_method());
        SSL_CTX_set_min_proto_version(context, version);
        SSL_CTX_set_max_proto_version(context, version);
        SSL_CTX_load_verify_locations(context, secure.certificates->authority.c_str(), nullptr);
        SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
        SSL_SESSION* session = nullptr;
        // The second time with what the first left, as a client that comes back soon does.
        for (const bool isResumed : {false, true}) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(secure.local->port())};
            inet_pton(AF_INET, address.c_str(), &server.sin_addr);
            ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
            SSL* const tls = SSL_new(context);
            SSL_set_fd(tls, socket);
            if (session) SSL_set_session(tls, session);
            EXPECT_EQ(SSL_connect(tls), 1) << version;
            const std::string request = "GET /timestamp HTTP/1.1\r\nHost: mossgate\r\n\r\n";
            SSL_write(tls, request.data(), static_cast<int>(request.size()));
            std::string reply;
            char bytes[4096];
            for (int count = 0; (count = SSL_read(tls, bytes, sizeof bytes)) > 0;) reply.append(bytes, count);
            EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200")) << version;
            EXPECT_EQ(SSL_session_reused(tls), isResumed) << version;
            SSL_SESSION_free(session);
            session = SSL_get1_session(tls);
            // A session that was not ended in order is not taken up again.
            SSL_shutdown(tls);
            SSL_free(tls);
            close(socket);
        }
        SSL_SESSION_free(session);
        SSL_CTX_free(context);
    }
}

TEST(Tls, AStrangersBrokenSessionCostsNoPlayerHisRequest) {
    const support::TempFolder folder;
    const SecureServer secure(folder.path() / "server");
    const std::string address = secure.local->addresses().front();
    TlsStranger player(address, secure.local->port());
    player.send("GET /timestamp HTTP/1.1\r\n");
    // A record that fails its check, and the server's fault with it, between the player's lines.
    TlsStranger stranger(address, secure.local->port());
    stranger.sendBeneath(std::string("\x17\x03\x03\x00\x20", 5) + std::string(32, '\0'));
    EXPECT_EQ(stranger.reply(1s), "");
    for (const std::string line : {"Host: mossgate\r\n", "\r\n"}) {
        std::this_thread::sleep_for(100ms);
        player.send(line);
    }
    EXPECT_THAT(player.reply(3s), testing::StartsWith("HTTP/1.1 200"));
}

// The first flight of a client that offers only the costliest of the key exchanges that the server takes.
std::string costlyHello() {
    return wire::firstFlight([](SSL* tls) { SSL_set1_groups_list(tls, "P-384"); });
}

TEST(Tls, AStrangerWhoStopsSendingHalfwayThroughARecordIsLetGoAtOnce) {
    const support::TempFolder folder;
    const SecureServer secure(folder.path() / "server");
    for (const std::string& sent : {std::string("\x16\x03", 2), costlyHello() + std::string("\x14\x03", 2)}) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(secure.local->port())};
        inet_pton(AF_INET, secure.local->addresses().front().c_str(), &server.sin_addr);
        ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
        ::send(socket, sent.data(), sent.size(), MSG_NOSIGNAL);
        shutdown(socket, SHUT_WR);
        // Closed well before the deadline of its request, whatever the server had sent it.
        pollfd waiting{socket, POLLIN, 0};
        char bytes[4096];
        const auto start = std::chrono::steady_clock::now();
        while (poll(&waiting, 1, 3000) > 0 && recv(socket, bytes, sizeof bytes, 0) > 0) {
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << sent.size() << " bytes";
        close(socket);
    }
}

TEST(Tls, HandshakesBegunByTheThousandHoldUpNoPlayer) {
    constexpr int kAddresses = 32;
    constexpr int kEach = 64;
    // Both ends of every connection are in this process.
    ASSERT_GE(support::mostOpenFiles(), 2 * kAddresses * kEach + 500u) << "too few file descriptors for the crowd";
    const support::TempFolder folder;
    const SecureServer secure(folder.path() / "server");
    const std::string address = secure.local->addresses().front();
    const int port = secure.local->port();

    // Each sends the same hello, which costs it nothing and the server a key exchange, and says no more.
    const std::string hello = costlyHello();
    ASSERT_FALSE(hello.empty());
    std::vector<int> crowd;
    for (int source = 0; source < kAddresses; ++source) {
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, fmt::format("127.0.11.{}", source + 1).c_str(), &from.sin_addr);
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, address.c_str(), &to.sin_addr);
        for (int i = 0; i < kEach; ++i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            crowd.push_back(socket);
            ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);
            ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
            ::send(socket, hello.data(), hello.size(), MSG_NOSIGNAL);
        }
    }

    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        TlsStranger player(address, port, "127.0.0.1");
        player.send("GET /timestamp HTTP/1.1\r\nHost: mossgate\r\n\r\n");
        EXPECT_THAT(player.reply(3s), testing::StartsWith("HTTP/1.1 200")) << "request " << i;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "request " << i;
    }
    for (const int socket : crowd) close(socket);
}

TEST(Tls, TheServerWillNotStartWithACertificateThatItCannotUse) {
    const support::TempFolder folder;
    const support::Certificates mine(folder.path() / "mine", {"127.0.0.1"});
    const support::Certificates other(folder.path() / "other", {"127.0.0.1"});
    const auto startWith = [&](const std::filesystem::path& certificate, const std::filesystem::path& key) {
        return [&, certificate, key] {
            server::LocalServer({.dataDir = folder.path() / "data", .certificateFile = certificate, .keyFile = key});
        };
    };
    EXPECT_THAT(startWith(mine.certificate, other.key),
                ThrowsMessage<std::runtime_error>(HasSubstr("is not the certificate's")));
    EXPECT_THAT(startWith(mine.certificate, ""), ThrowsMessage<std::runtime_error>(HasSubstr("Give both")));
    EXPECT_THAT(startWith(folder.path() / "absent.pem", mine.key),
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot read the certificate")));
    EXPECT_THAT(startWith(mine.certificate, mine.certificate),
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot read the private key")));
}

}  // namespace
