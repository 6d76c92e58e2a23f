// The service against the real server over TLS, with a certificate that the test's own authority signed.
#include <httplib.h>

#include <fstream>

#include "engine/base/Clock.h"
#include "engine/platform/Http.h"
#include "net/ServerSettings.h"
#include "tests/net/NetFixture.h"
#include "tests/server/SecureServer.h"

namespace {

const std::string kEmail = "ann@example.org";

// Points the service at a server run by the test and makes the HTTP layer trust the test's
// authority. That trust outlives the fixture, so the destructor sets it again for the tests that
// follow.
class TlsLogin : public NetTest {
protected:
    TlsLogin() {
        serversettings::pointAt(secure.local->addresses(), secure.local->port(), true);
        stage::http::setTrustedCertificates(secure.certificates->authority.string());
    }
    ~TlsLogin() override { stage::http::setTrustedCertificates(""); }

    // Declared before the server, which is built from its path and must be destroyed first.
    support::TempFolder folder;
    SecureServer secure{folder.path(), stage::unixTime};
};

TEST_F(TlsLogin, SignsUpLogsInSavesAndAsksForANewPasswordOverHttps) {
    EXPECT_TRUE(OUTCOME(signUp(kEmail, "secret", done)).response.ok);
    ASSERT_TRUE(OUTCOME(logIn(kEmail, "secret", done)).response.ok);
    EXPECT_EQ(service().loginServerAddress, secure.local->addresses()[kChinaNorth]);
    ASSERT_TRUE(service().isLoggedIn && service().hasSaveServer);
    service().identifyByDeviceId = false;

    ASSERT_TRUE(OUTCOME(uploadData({'s'}, done)).response.ok);
    EXPECT_EQ(OUTCOME(downLoadData(done)).text, "s");
    EXPECT_TRUE(OUTCOME(resetPassword(kEmail, "newer", done)).response.ok);
    EXPECT_GE(OUTCOME(getTimeStampFromWeb(done)).number, support::kStartTime);

    // The letter's link leads to the same server, by https too.
    std::ifstream letter(folder.path() / "data/outbox/reset-1.txt");
    std::string link;
    while (letter >> link && !link.starts_with("https://")) {
    }
    // The search starts behind the eight characters of the scheme, whose own slashes would
    // otherwise be found. The assertion keeps substr from throwing when there is no path.
    const auto path = link.find('/', std::string("https://").size());
    ASSERT_NE(path, std::string::npos) << link;
    httplib::SSLClient browser(secure.local->addresses()[kChinaNorth], secure.local->port());
    browser.set_ca_cert_path(secure.certificates->authority.c_str());
    // With verification on, the request succeeds only if the server's certificate leads back to
    // the test's authority.
    browser.enable_server_certificate_verification(true);
    const auto opened = browser.Get(link.substr(path));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->status, 200);
    // The new password is tried after the link has been opened.
    EXPECT_TRUE(OUTCOME(logIn(kEmail, "newer", done)).response.ok);
}

TEST_F(TlsLogin, RefusesAServerThatNoTrustedAuthoritySigned) {
    const support::TempFolder elsewhere;
    const auto& addresses = secure.local->addresses();
    // A second authority, made for the same addresses. The server keeps its own certificate; only
    // the authority that the client trusts changes, so the signature is what fails.
    const support::Certificates impostor(elsewhere.path(),
                                         std::vector<std::string>(addresses.begin(), addresses.end()));
    stage::http::setTrustedCertificates(impostor.authority.string());
    stage::settings().set(serversettings::kLoginAddressKey, secure.local->addresses().front());
    stage::settings().set(serversettings::kLoginPortKey, secure.local->port());

    const Outcome refused = OUTCOME(signUp(kEmail, "secret", done));
    EXPECT_FALSE(refused.response.ok);
    EXPECT_THAT(refused.response.key, testing::HasSubstr("certificate"));

    // Nothing reached the server.
    stage::http::setTrustedCertificates(secure.certificates->authority.string());
    EXPECT_EQ(OUTCOME(logIn(kEmail, "secret", done)).response.code, 101);
}

}  // namespace
