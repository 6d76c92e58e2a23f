#include "engine/platform/Http.h"

#include <httplib.h>

#include <future>
#include <thread>

#include "tests/engine/RunningScene.h"

using namespace stage;

namespace {

class Http : public RunningScene {
protected:
    Http() {
        server.Post("/echo", [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
        server.Get("/stall", [this](const auto&, auto&) { released.get_future().wait(); });
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Http() override {
        server.stop();
        thread.join();
    }

    httplib::Server server;
    std::promise<void> released;
    std::string base;
    std::thread thread;
};

TEST_F(Http, CarriesBytesAndReportsTheRealStatusInALaterFrame) {
    const std::string bytes = std::string("\x87\0\xff", 3) + std::string(100'000, '\0');
    std::vector<http::Response> responses;
    const auto keep = [&](const http::Response& response) { responses.push_back(response); };
    http::send({http::Request::Method::post, base + "/echo", {"Content-Type: application/octet-stream"}, bytes}, keep);
    http::send({.url = base + "/absent"}, keep);
    http::send({.url = "http://127.0.0.1:1/"}, keep);
    http::send({.url = "file:///etc/hostname"}, keep);
    http::waitUntilIdle();
    EXPECT_TRUE(responses.empty());
    frames(1);

    ASSERT_EQ(responses.size(), 4u);
    EXPECT_TRUE(responses[0].ok());
    EXPECT_EQ(responses[0].body, bytes);
    EXPECT_EQ(responses[1].status, 404);
    EXPECT_EQ(responses[2].status, -1);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(!responses[i].ok() && !responses[i].error.empty()) << i;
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
