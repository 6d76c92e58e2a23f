// The choice of the login server, and the speed tests that it rests on. Runs share their state, so they take turns.
#include <utility>

#include "engine/platform/Settings.h"
#include "engine/scene/Scheduler.h"
#include "net/Requests.h"
#include "net/ServerSettings.h"

using serversettings::kLoginAddressKey;
using serversettings::kLoginPortKey;

namespace {

constexpr char kTickKey[] = "ticks-increase";
// One tick is a hundredth of a second, so 25 ticks stand for about 0.25 s.
constexpr float kTickSeconds = 0.01f;

}  // namespace

// Runs the callback at once if a server is known or can be restored from the settings; otherwise a
// refresh comes first. The force flag matters only while a refresh is already running: then a
// forced callback joins the queue and an unforced one is dropped.
void BVNetworkService::chooseLoginServer(Continuation callback, bool force) {
    const bool isKnown = !loginServerAddress.empty() && loginServerPort != 0;
    if (isKnown || restoreLoginServer()) return callback();
    if (force || !isRefreshingServerList_) refreshServerFromWeb(std::move(callback));
}

bool BVNetworkService::restoreLoginServer() {
    const std::string address = stage::settings().getString(kLoginAddressKey);
    const int port = stage::settings().getInt(kLoginPortKey);
    // Both parts are needed. An empty address is also what a speed test without any answer leaves
    // behind, so that result is not restored.
    if (address.empty() || port == 0) return false;
    const bool isRetired = address == serversettings::retiredAddress();
    // Replaces a retired address but keeps the stored port. Adopting it also writes the new
    // address back to the settings.
    adoptLoginServer(isRetired ? serversettings::regionAddress("America") : address, port);
    return true;
}

// Changes the fields and the settings together, so that a restart finds the same server. HTTP
// clients that already exist are left alone.
void BVNetworkService::adoptLoginServer(const std::string& address, int port) {
    loginServerAddress = address;
    loginServerPort = port;
    setLoginServerAddress(address);
    stage::settings().set(kLoginPortKey, port);
}

void BVNetworkService::changeLoginServer(const ServerInfoWithName& server) {
    adoptLoginServer(server.address, server.port);
    loginServerClient(ACCOUNT_HTTP_KEY);
}

// Touches the settings only: a server already held in loginServerAddress stays in use.
void BVNetworkService::setLoginServerAddress(const std::string& address) {
    stage::settings().set(kLoginAddressKey, address);
}

void BVNetworkService::refreshServerFromWeb(Continuation callback) {
    refreshCallbacks_.push_back(std::move(callback));
    // Tests and sets the flag in one step. The first caller starts the refresh; later ones have
    // only added their callback, which runs when that refresh ends.
    if (std::exchange(isRefreshingServerList_, true)) return;

    getServerListFromWeb([this](const MetaResponse& list) {
        if (!list.ok) return finishRefresh();
        // An empty address means that no server answered, and the test is then run a second time.
        // After that the refresh ends whatever came out, so waiting callbacks cannot take it that
        // a server was found.
        chooseLoginServerKeyByApi([this](const std::string& address, int) {
            if (!address.empty()) return finishRefresh();
            chooseLoginServerKeyByApi([this](const std::string&, int) { finishRefresh(); });
        });
    });
}

void BVNetworkService::finishRefresh() {
    // First, so that a callback which asks for a refresh gets a new one.
    isRefreshingServerList_ = false;
    // The queue is emptied before the loop starts, so a callback that asks for another refresh, as
    // a failed login may, adds to a new queue and not to the one being walked.
    for (const Continuation& callback : std::exchange(refreshCallbacks_, {})) callback();
}

void BVNetworkService::chooseLoginServerKeyByApi(std::function<void(std::string, int)> callback) {
    // Waits before filling the candidates, because a running test reads the same list by index.
    whenSpeedTestIdle([=, this] {
        configureChinaServerList();
        getIpAndPortFromSpeedTesting([=, this] { callback(loginServerAddress, loginServerPort); });
    });
}

void BVNetworkService::getIpAndPortFromSpeedTesting(Continuation callback) {
    const auto adoptFastest = [=, this] {
        std::string fastest;
        // Starting from kNoAnswerTicks keeps a server that did not answer from being chosen. With
        // 40 and 25 ticks measured, the 25 wins; on a tie the first one met stays. If nobody
        // answered, fastest stays empty and is adopted as such.
        unsigned fewestTicks = kNoAnswerTicks;
        for (const auto& [address, ticks] : speedTestResults_) {
            if (ticks >= fewestTicks) continue;
            fastest = address;
            fewestTicks = ticks;
        }
        speedTestCandidates_.clear();
        speedTestResults_.clear();
        // Login servers share one port, whichever was measured.
        adoptLoginServer(fastest, serversettings::port());
        callback();
    };
    whenSpeedTestIdle([=, this] { startSpeedTestRun(adoptFastest); });
}

void BVNetworkService::runSpeedTesting(std::vector<ServerInfoWithName> servers, LatencyCallback callback) {
    const auto report = [=, this] {
        std::map<int, unsigned> latencies;
        for (const ServerInfoWithName& server : servers) {
            const auto measured = speedTestResults_.find(server.address);
            // A server without a measurement is reported as 0, which is not a fast answer; one
            // that failed to answer has kNoAnswerTicks.
            latencies[server.index] = measured != speedTestResults_.end() ? measured->second : 0;
        }
        callback(latencies);
    };
    // Set only by runs started below. A second caller gets the results so far instead of another
    // run, whereas a run for the login choice is waited for.
    if (isSpeedTestRunning_) return report();

    whenSpeedTestIdle([=, this] {
        isSpeedTestRunning_ = true;
        speedTestCandidates_.clear();
        for (const ServerInfoWithName& server : servers) speedTestCandidates_.push_back({server.address, server.port});
        startSpeedTestRun(report);
    });
}

void BVNetworkService::whenSpeedTestIdle(Continuation start) {
    // A stored done callback is the mark of a run in progress, so a run must not be started with
    // an empty one.
    if (!speedTestDoneCallback_) return start();
    waitingSpeedTests_.push_back(std::move(start));
}

void BVNetworkService::startSpeedTestRun(Continuation done) {
    // Must be set before speedTesting, which ends the run immediately if there are no candidates.
    speedTestDoneCallback_ = std::move(done);
    speedTestResults_.clear();
    speedTesting();
}

// Tests one server at a time: each reply stores its ticks, moves the index on and calls this
// method again, so that the single tick counter is not shared by two requests.
void BVNetworkService::speedTesting() {
    if (speedTestIndex_ >= speedTestCandidates_.size()) return endSpeedTestRun(true);

    const serverInfo candidate = speedTestCandidates_[speedTestIndex_];
    const auto onReply = [=, this](NetPack&, const MetaResponse& response) {
        stopSpeedTimer();
        // The candidates may have been replaced by a shorter list during the request. The index
        // then no longer fits, and the run ends without calling done.
        if (speedTestIndex_ >= speedTestCandidates_.size()) return endSpeedTestRun(false);
        speedTestResults_[candidate.address] = response.httpStatus == kHttpOk ? speedTestTicks_ : kNoAnswerTicks;
        ++speedTestIndex_;
        speedTesting();
    };
    startSpeedTimer();
    BVHttpClient(candidate.address, candidate.port).CallRpc(RpcEnum::SpeedTest, requests::texts({"", ""}), onReply);
}

void BVNetworkService::endSpeedTestRun(bool complete) {
    speedTestIndex_ = 0;
    isSpeedTestRunning_ = false;
    // Cleared before the call, so that done finds the tests idle and can start another run.
    const Continuation done = std::exchange(speedTestDoneCallback_, nullptr);
    if (complete) done();
    // Each waiting start asks again for its turn. Of three, the first may begin a run, and the
    // other two then go back into the emptied queue.
    for (Continuation& start : std::exchange(waitingSpeedTests_, {})) whenSpeedTestIdle(std::move(start));
}

void BVNetworkService::startSpeedTimer() {
    speedTestTicks_ = 0;
    stage::scheduler().every(this, kTickKey, kTickSeconds, [this] { ++speedTestTicks_; });
}

void BVNetworkService::stopSpeedTimer() {
    stage::scheduler().cancel(this, kTickKey);
}
