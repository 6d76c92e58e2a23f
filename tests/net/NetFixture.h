// The network service in a sandbox, and six regions of scripted servers for it to talk to.
#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "engine/platform/Settings.h"
#include "net/BVNetworkService.h"
#include "server/Listener.h"
#include "tests/server/Wire.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/Sandbox.h"

// Requests are known by their RPC number in decimal or, for a GET, by their path.
class ScriptedServer {
public:
    using Script = std::function<server::Reply(const server::Request&)>;

    // Points the game's settings at itself.
    ScriptedServer();

    void script(const std::string& name, Script script);
    // Answers with a packet of this body.
    void answer(int rpc, const std::string& body);
    void answerText(const std::string& path, const std::string& text);
    void fail(const std::string& name);
    // For requests without a script; at first, status 500.
    void otherwise(Script script) { this->script("", std::move(script)); }
    void stop() { listeners_.clear(); }

    // Those received since the last call of either.
    std::vector<server::Request> takeRequests();
    std::vector<std::string> takeNames();

    // A valid server list, with that port.
    std::string serverList(int port = kServerPort) const;
    // An address and a port, as replies carry them.
    std::string serverFields(int region) const { return wire::texts(addresses[region]) + wire::u16(kServerPort); }

    server::RegionAddresses addresses;

private:
    bool listen();
    server::Reply serve(const server::Request& request);

    std::mutex mutex_;
    std::map<std::string, Script> scripts_;
    std::vector<server::Request> requests_;
    std::vector<std::unique_ptr<server::Listener>> listeners_;
};

// Takes the place of any of the service's callbacks, and keeps what it is given.
struct Outcome {
    auto callback() {
        return [this](const auto&... values) {
            ++calls;
            (keep(values), ...);
        };
    }

    int calls = 0;
    MetaResponse response;
    std::string text;
    long number = 0;

private:
    void keep(const MetaResponse& value) { response = value; }
    void keep(const std::string& value) { text = value; }
    void keep(long value) { number = value; }
    void keep(const unsigned char* bytes) { bytes_ = bytes; }
    void keep(std::size_t length) { text.assign(bytes_, bytes_ + length); }
    void keep(int value) { number = value; }

    const unsigned char* bytes_ = nullptr;
};

enum Region { kAmerica, kAsia, kEurope, kBrazil, kChinaNorth, kChinaSouth };

class NetTest : public testing::Test {
protected:
    NetTest() { platform.texts["getAppVersion"] = "1.2"; }

    static BVNetworkService& service() { return *BVNetworkService::getInstance(); }
    // Long enough for any chain of requests.
    static void settle() { support::wait(1); }

    // Hands `start` a callback, lets the operation run, and checks that it ended exactly once.
    template <class Start>
    Outcome outcomeOf(Start start) {
        Outcome outcome;
        start(outcome.callback());
        settle();
        EXPECT_EQ(outcome.calls, 1);
        return outcome;
    }

    support::Sandbox sandbox;
    support::RecordingPlatform platform;
};

// Runs `service().CALL`, in which `done` is the callback.
#define OUTCOME(...) outcomeOf([&](auto done) { service().__VA_ARGS__; })

class ScriptedTest : public NetTest {
protected:
    static inline const std::string kOk = wire::u16(1);

    void useLoginServer(Region region);
    // Answers a login as player 42, with the game server in Asia and the save server in Europe.
    void scriptLogin(std::uint32_t uid = 42);
    // Logs in through America, and forgets the requests of that.
    void logIn(std::uint32_t uid = 42);

    ScriptedServer servers;
};
