// The server's time, and the reports that the game sends without waiting for an answer.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "core/Bridge.h"
#include "engine/base/Format.h"
#include "model/BVGameModel.h"
#include "net/Requests.h"
#include "net/ServerSettings.h"

using namespace requests;

namespace {

// Counting from 0, the first and second unanswered requests each lead to another, and the third
// ends the attempt: three requests in a row.
constexpr int kTimeRetries = 2;
constexpr std::int64_t kNoTime = -1;

// The decimal text has room for any date; only a number too large for 64 bits is unusable, as is no number.
std::int64_t parseTime(const std::string& body) {
    // strtoll sets errno only on failure, so an ERANGE left by an earlier call would turn a good
    // time into 0.
    errno = 0;
    const long long time = std::strtoll(body.c_str(), nullptr, 10);
    return errno == ERANGE ? 0 : time;
}

}  // namespace

void BVNetworkService::getTimeStampFromWeb(std::function<void(std::int64_t)> callback) {
    const auto retry = [=, this] {
        ++timeRetryCount_;
        BVHttpClient::removeInstanceByKey(TIME_HTTP_KEY);
        getTimeStampFromWeb(callback);
    };
    const auto onReply = [=, this](const std::string& body, const MetaResponse& response) {
        // Only silence is retried. A reply with another status goes straight to the callback, as
        // kNoTime when it is not ok.
        if (response.httpStatus == kHttpNoAnswer) {
            if (timeRetryCount_ < kTimeRetries) return refreshServerFromWeb(retry);
            timeRetryCount_ = 0;
        }
        callback(response.ok ? parseTime(body) : kNoTime);
    };
    const auto send = [=, this] {
        // Built inside the step handed to chooseLoginServer, so the URL takes the address and port
        // that hold when the request is made, also on a retry.
        const std::string url = serversettings::urlOf(loginServerAddress, loginServerPort) + "/timestamp";
        BVHttpClient::getInstanceByKey(TIME_HTTP_KEY)->CallGetRpcWithUrl(url, onReply);
    };
    chooseLoginServer(send, true);
}

void BVNetworkService::logErrorToBackEnd(const std::string& error) {
    // The texts are gathered now and the writer is captured by value, so the later step needs
    // nothing from this call's stack.
    const auto write = texts({error, Bridge::getUniqueDeviceId(), Bridge::getVersionCode(), Bridge::getPlatformKey()});
    chooseLoginServer([=, this] { loginServerClient(ACCOUNT_HTTP_KEY)->CallRpc(RpcEnum::LogError, write, nullptr); },
                      true);
}

void BVNetworkService::recordResources() {
    // Without a login the report is dropped, not kept for later.
    if (!isLoggedIn) return;
    const BVGameModel* model = BVGameModel::getInstance();
    BVHttpClient::getInstanceByKey(GAME_HTTP_KEY)
        ->CallPlayerRpc(RpcEnum::RecordResources, texts({std::to_string(model->renqi), std::to_string(model->cash)}),
                        nullptr);
}
