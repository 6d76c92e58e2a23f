/*
 * Checks the HTTP client against a real server on the local machine. The fixture serves from a
 * thread of its own, on whichever port is free. Requests run in the background, and their
 * callbacks are made in a later frame, so a test sends, waits or runs frames, and then looks at
 * what has been collected.
 */
#include "engine/platform/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <future>
#include <thread>

#include "tests/engine/RunningScene.h"

using namespace stage;

namespace {

class Http : public RunningScene {
protected:
    Http() {
        server.Post("/echo", [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
        // Holds the reply until the test sets the promise. A future can be taken from a promise
        // just once, so a test may ask for this path one time.
        server.Get("/stall", [this](const auto&, auto&) { released.get_future().wait(); });
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Http() override {
        // Stopping makes listen_after_bind return; without it the join would wait for ever.
        server.stop();
        thread.join();
    }

    httplib::Server server;
    std::promise<void> released;
    std::string base;
    std::thread thread;
};

TEST_F(Http, CarriesBytesAndReportsTheRealStatusInALaterFrame) {
    // The length is given because the zero byte would otherwise end the literal. The body must
    // come back whole, zeros included.
    const std::string bytes = std::string("\x87\0\xff", 3) + std::string(100'000, '\0');
    std::vector<http::Response> responses;
    const auto keep = [&](const http::Response& response) { responses.push_back(response); };
    http::send({http::Request::Method::post, base + "/echo", {"Content-Type: application/octet-stream"}, bytes}, keep);
    http::send({.url = base + "/absent"}, keep);
    http::send({.url = "http://127.0.0.1:1/"}, keep);
    http::send({.url = "file:///etc/hostname"}, keep);
    http::waitUntilIdle();
    // All requests are finished, but callbacks wait for a frame and are not made from
    // waitUntilIdle.
    EXPECT_TRUE(responses.empty());
    frames(1);

    ASSERT_EQ(responses.size(), 4u);
    EXPECT_TRUE(responses[0].ok());
    EXPECT_EQ(responses[0].body, bytes);
    EXPECT_EQ(responses[1].status, 404);
    EXPECT_EQ(responses[2].status, -1);
    // The missing page, the refused connection and the file: address must each come with an error
    // text.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(!responses[i].ok() && !responses[i].error.empty()) << i;
}

TEST_F(Http, ATlsPeerThatCannotBeVerifiedIsRefused) {
    // A certificate that signs itself, as anybody in the middle could make one.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // The issuer is the certificate's own subject, and its own key signs it, so no known authority
    // vouches for it.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    X509_sign(certificate, key, EVP_sha256());

    bool reached = false;
    httplib::SSLServer impostor(certificate, key);
    impostor.Get("/", [&](const auto&, auto&) { reached = true; });
    const int port = impostor.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { impostor.listen_after_bind(); });
    while (!impostor.is_running()) std::this_thread::yield();

    std::vector<http::Response> responses;
    http::send({.url = "https://127.0.0.1:" + std::to_string(port) + "/"},
               [&](const http::Response& response) { responses.push_back(response); });
    http::waitUntilIdle();
    frames(1);
    // The server's thread has to end before the certificate is freed and before `reached` is read.
    impostor.stop();
    listener.join();
    X509_free(certificate);
    EVP_PKEY_free(key);

    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].status, -1);
    EXPECT_THAT(responses[0].error, testing::HasSubstr("certificate"));
    EXPECT_FALSE(reached);
}

TEST_F(Http, AStalledRequestHoldsUpNoOther) {
    http::send({.url = base + "/stall"}, note("slow"));
    http::send({.url = base + "/absent"}, note("quick"));
    while (trace.empty()) frames(1);
    EXPECT_EQ(trace, "quick");
    released.set_value();
    http::waitUntilIdle();
    frames(1);
    EXPECT_EQ(trace, "quickslow");
}

}  // namespace
