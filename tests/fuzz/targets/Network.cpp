// The two ends of the wire: the game's reply readers and the server's request handler. Both take their seeds from one
// conversation between the two. Nothing reaches a socket, since a changed reply may name any host.
#include <algorithm>
#include <sstream>

#include "engine/base/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "net/BVNetworkService.h"
#include "net/ServerSettings.h"
#include "server/Service.h"
#include "tests/fuzz/targets/Target.h"
#include "tests/server/Wire.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/Sandbox.h"

namespace fuzz {
namespace {

namespace http = stage::http;

constexpr const char* kAddress = "127.0.0.1";
// Sign-up, binding and password reset share this address, so the later steps concern an account
// that the server already knows.
constexpr const char* kEmail = "bob@example.org";

// Takes the place of any callback.
struct Done {
    void operator()(const auto&...) const { ++*calls; }
    // Shared, so that every copy of a `Done` adds to the same count and the caller can read it
    // from the copy it kept.
    std::shared_ptr<int> calls = std::make_shared<int>();
};

using Net = BVNetworkService;

// In an order in which a real server grants them.
void (*const kOperations[])(Net&, Done) = {
    [](Net& net, Done done) { net.getTimeStampFromWeb(done); },
    [](Net& net, Done done) { net.getServerListFromWeb(done); },
    [](Net& net, Done done) { net.refreshServerFromWeb(done); },
    [](Net& net, Done done) { net.getRegionInChina(done); },
    [](Net& net, Done done) { net.signUp(kEmail, "secret", done); },
    [](Net& net, Done done) { net.bindingInfoToAccounnt("email", kEmail, kEmail, "secret", done, false); },
    [](Net& net, Done done) { net.resetPassword(kEmail, "other", done); },
    [](Net& net, Done done) { net.signUpForcelly("ann", done); },
    [](Net& net, Done done) { net.logIn("ann", "", done); },
    [](Net& net, Done done) { net.checkCloudSaveAbility(done); },
    [](Net& net, Done done) {
        // Uploaded before the two operations that look for a record and download it, so that the
        // server has a save to answer with.
        net.uploadData({1, 2, 3}, done);
    },
    [](Net& net, Done done) { net.checkIfServerContainsRecord(done); },
    [](Net& net, Done done) { net.downLoadData(done); },
    [](Net& net, Done done) { net.checkAnnouncement("En", done); },
    [](Net& net, Done done) { net.claimGiftCode("WELCOME", done); },
    [](Net& net, Done done) {
        // This call gets a `Done` of its own, because its callback must not count as the end of
        // the operation. Only the claim reports to `done`; its id 4 is the reward listed in
        // content.json.
        net.checkIfServerHasReward(Done());
        net.recordResources();
        net.logErrorToBackEnd("oops");
        net.claimServerReward(4, done);
    },
    [](Net& net, Done done) { net.realNameIdentify("张三", "11010519491231002X", done); },
    [](Net& net, Done done) { net.queryRealNameIdentification(done); },
    [](Net& net, Done done) { net.releaseBindingInServer("ann", done); },
    [](Net& net, Done done) { net.releaseBindingInServerAuto(done); },
    [](Net& net, Done done) { net.migrateSave(3, done); },
    [](Net& net, Done done) { net.validateGameSvr("ann", done); },
};

// `text` is the path with its query, a line break and the body.
server::Request requestOf(unsigned region, std::string_view text) {
    std::istringstream input{std::string(text)};
    std::string target;
    // The remainder turns any number from the fuzzer into an existing region.
    server::Request request{.region = static_cast<int>(region % kRegionCount)};
    std::getline(input, target);
    // Takes everything after the first line break, further line breaks included.
    request.body.assign(std::istreambuf_iterator(input), {});
    // The method is not part of the text: a request without a body is a GET, any other a POST.
    request.method = request.body.empty() ? "GET" : "POST";

    std::istringstream parts(target);
    std::getline(parts, request.path, '?');
    // Reads a name up to '=' and its value up to '&', with no decoding of escapes. "a=1&b=2" gives
    // a: 1 and b: 2, "a=1&a=2" leaves 2, and a name without '=' at the end gets an empty value.
    for (std::string name; std::getline(parts, name, '=');) std::getline(parts, request.query[name], '&');
    return request;
}

// Lets the game's network code talk to a `Service` object through the HTTP responder, in memory.
// `converse` plays all operations once in order and hands out the traffic for seeds; `perform`
// runs a single one to its end.
class Conversation : public Target {
protected:
    // The responders refer to this object, so none may stay set once it is gone.
    ~Conversation() override { http::setResponder(nullptr); }

    // `note` hears every request, in the form that `requestOf` reads, and its reply.
    void converse(const std::function<void(std::size_t operation, std::string request, std::string reply)>& note) {
        sandbox_.profile.write("content.json", R"({"announcements": {"En": "Hello"},
            "giftCodes": {"WELCOME": [{"type": "coin", "count": 5}]},
            "rewards": [{"id": 4, "type": "oil", "count": 50}]})");
        serversettings::pointAt(server::regionAddresses(kAddress));
        stage::settings().set("account", "ann");
        for (std::size_t operation = 0; operation < std::size(kOperations); ++operation) {
            http::setResponder([&](const http::Request& request) {
                // The search starts at index 8, since the size of the literal includes its closing
                // NUL. That is past both slashes of the scheme, so the first slash found begins
                // the path.
                const std::size_t path = request.url.find('/', std::size("http://"));
                const std::string text =
                    (path == std::string::npos ? "" : request.url.substr(path)) + '\n' + request.body;
                // The request takes the same way through `requestOf` as a fuzzed one, so a
                // recorded text is read back as the request that was answered here.
                const server::Reply reply = service_.handle(requestOf(0, text));
                note(operation, text, reply.body);
                return http::Response{.status = reply.status, .body = reply.body};
            });
            perform(operation);
        }
        // Without a save server the recorded conversation would be a poor source of seeds, so the
        // target refuses to start.
        require(Net::getInstance()->hasSaveServer, "the conversation has not reached the save server");
    }

    static void perform(std::size_t operation) {
        const Done done;
        kOperations[operation](*Net::getInstance(), done);
        support::waitUntil([&] { return *done.calls > 0; }, 60);
        // A login goes on after its callback.
        support::wait(0.1);
        // The count is 0 if the wait ran out, and above 1 if a callback came again, also during
        // the short wait above.
        require(*done.calls == 1, "an operation has not ended exactly once");
    }

    // Declared first because the service keeps its data in this folder, which therefore has to
    // outlive it.
    support::Sandbox sandbox_;
    support::RecordingPlatform platform_;
    server::Service service_{{.dataDir = sandbox_.profile.path(), .address = kAddress, .clock = stage::unixTime}};
};

// The way is an operation, and the bytes are its replies, each after its length. Then the connection fails.
class Replies : public Conversation {
public:
    // One operation may send several requests, so its replies are joined into one seed in the
    // order they came. The service's responder is replaced only after the conversation is over.
    Replies() {
        std::map<std::size_t, std::string> replies;
        converse(
            [&](std::size_t operation, const auto&, const auto& reply) { replies[operation] += wire::texts(reply); });
        for (const auto& [operation, bytes] : replies) addSeed(operation, bytes);
        http::setResponder([this](const http::Request&) {
            // Fewer than two bytes cannot hold another length. An input with two replies thus
            // answers two requests and fails the third.
            if (replies_.remaining() < 2) return http::Response{.error = "no connection"};
            return http::Response{.status = 200, .body = replies_.readString()};
        });
    }

private:
    void feed(unsigned way, std::string_view bytes) override {
        // The input holds only the replies, so a header goes in front to make it a packet that
        // `NetPack` can read.
        const std::string packet = wire::header(0).append(bytes);
        replies_.Reset(packet.data(), packet.size());
        Net& net = *Net::getInstance();
        // Set again for each input, as an earlier one may have changed them.
        net.isLoggedIn = net.hasSaveServer = true;
        perform(way % std::size(kOperations));
        platform_.take();
    }

    NetPack replies_;
};

// The way is the region that receives the request.
class Requests : public Conversation {
public:
    Requests() {
        converse([this](std::size_t, const auto& request, const auto&) { addSeed(0, request); });
        // Has no line break, hence no body, and so becomes a GET with the query token: 0.
        addSeed(0, "/confirm_reset_password?token=0");
    }

private:
    void feed(unsigned way, std::string_view bytes) override {
        // Refusing a request is fine; only a status of 500 or more counts as broken. The service
        // is the one that held the conversation, so requests meet the accounts and the save left
        // from it.
        require(service_.handle(requestOf(way, bytes)).status < 500, "a request has broken the server");
    }
};

}  // namespace

std::unique_ptr<Target> makeReplies() {
    return std::make_unique<Replies>();
}

std::unique_ptr<Target> makeRequests() {
    return std::make_unique<Requests>();
}

}  // namespace fuzz
