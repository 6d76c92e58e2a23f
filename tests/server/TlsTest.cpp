// The server with a certificate: HTTPS alone, to clients that can verify it.
#include <gmock/gmock.h>
#include <httplib.h>

#include "tests/server/SecureServer.h"
#include "tests/support/TempFolder.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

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
