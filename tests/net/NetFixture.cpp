/*
 * Runs one listener per region on a random loopback block and answers each request with the script
 * registered under its name. Listeners pass requests to serve(), which records them for
 * takeRequests() and takeNames() and then runs the script. Tests and listeners share the scripts
 * and the record, both guarded by one mutex. ScriptedTest builds on this with a ready-made login,
 * whose scripts stay in place afterwards.
 */
#include "tests/net/NetFixture.h"

#include <random>

#include "engine/base/Format.h"
#include "net/ServerSettings.h"

using namespace wire;

namespace {

std::string nameOf(const server::Request& request) {
    // The second byte of a packet is its RPC number. Without the cast, numbers above 127, such as
    // 130, could come out negative.
    return request.method == "GET" ? request.path : std::to_string(static_cast<unsigned char>(request.body.at(1)));
}

}  // namespace

ScriptedServer::ScriptedServer() {
    // Set before any listener opens, so that even the first request finds a fallback.
    fail("");
    std::random_device random;
    for (int attempt = 0; attempt < 10 && listeners_.size() < kRegionCount; ++attempt) {
        addresses = server::regionAddresses(stage::format("127.%d.%d.11", 1 + random() % 254, random() % 256));
        // A block counts only if every region could be opened. Otherwise all of it is given up,
        // which also leaves the list empty for the check below.
        if (!listen()) stop();
    }
    if (listeners_.empty()) throw std::runtime_error("no free loopback block");
    serversettings::pointAt(addresses);
}

bool ScriptedServer::listen() {
    for (int region = 0; region < kRegionCount; ++region) {
        listeners_.push_back(server::Listener::open(addresses[region], kServerPort, [this, region](auto request) {
            request.region = region;
            return serve(request);
        }));
        // The null entry just added is removed by the caller's stop().
        if (!listeners_.back()) return false;
    }
    return true;
}

server::Reply ScriptedServer::serve(const server::Request& request) {
    std::unique_lock lock(mutex_);
    requests_.push_back(request);
    const Script script = scripts_[scripts_.contains(nameOf(request)) ? nameOf(request) : ""];
    // The script is a copy and runs without the lock, because it may block for long. Other
    // requests and changes of scripts must go on meanwhile.
    lock.unlock();
    return script(request);
}

void ScriptedServer::script(const std::string& name, Script script) {
    const std::lock_guard lock(mutex_);
    scripts_[name] = std::move(script);
}

void ScriptedServer::answer(int rpc, const std::string& body) {
    answerText(std::to_string(rpc), header(rpc) + body);
}

void ScriptedServer::answerText(const std::string& path, const std::string& text) {
    script(path, [text](const auto&) { return server::Reply{.body = text}; });
}

void ScriptedServer::fail(const std::string& name) {
    script(name, [](const auto&) { return server::Reply{500, "Broken"}; });
}

std::vector<server::Request> ScriptedServer::takeRequests() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

std::vector<std::string> ScriptedServer::takeNames() {
    std::vector<std::string> names;
    for (const server::Request& request : takeRequests()) {
        names.push_back(nameOf(request) + "@" + kRegionKeys[request.region]);
    }
    return names;
}

std::string ScriptedServer::serverList(int port) const {
    std::string list;
    for (int region = 0; region < kRegionCount; ++region) {
        list += stage::format(R"(%s"%s":["%s:%d"])", region ? "," : "{", kRegionKeys[region], addresses[region], port);
    }
    return list + "}";
}

void ScriptedTest::useLoginServer(Region region) {
    // Region values double as indexes into the service's list, so both must keep the same order.
    service().changeLoginServer(service().getServerListFromCenter()[region]);
}

void ScriptedTest::scriptLogin(std::uint32_t uid) {
    // The last four bytes belong to the reply: without them the login fails as cut short.
    servers.answer(108, kOk + u32(uid) + servers.serverFields(kAsia) + u32(0x0A0B0C0D));
    servers.answer(130, kOk);
    servers.answer(141, servers.serverFields(kEurope));
}

void ScriptedTest::logIn(std::uint32_t uid) {
    useLoginServer(kAmerica);
    scriptLogin(uid);
    ASSERT_TRUE(OUTCOME(logIn("ann", "", done)).response.ok);
    // Drops the login's own requests, so that tests see only what they cause.
    servers.takeRequests();
}
