// The service against the real server over TLS, with a certificate that the test's own authority signed.
#include "engine/base/Clock.h"
#include "engine/platform/Http.h"
#include "net/ServerSettings.h"
#include "tests/net/NetFixture.h"
#include "tests/server/SecureServer.h"

namespace {

const std::string kEmail = "ann@example.org";

class TlsLogin : public NetTest {
protected:
    TlsLogin() {
        serversettings::pointAt(secure.local->addresses(), secure.local->port(), true);
        stage::http::setTrustedCertificates(secure.certificates->authority.string());
    }
    ~TlsLogin() override { stage::http::setTrustedCertificates(""); }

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
}

TEST_F(TlsLogin, RefusesAServerThatNoTrustedAuthoritySigned) {
    const support::TempFolder elsewhere;
    const auto& addresses = secure.local->addresses();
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
