// The server's time, and the reports that the game sends without waiting for an answer.
#include <cstdlib>
#include <utility>

#include "core/Bridge.h"
#include "engine/base/Format.h"
#include "model/BVGameModel.h"
#include "net/Requests.h"
#include "net/ServerSettings.h"

using namespace requests;

namespace {

constexpr int kTimeRetries = 2;
constexpr long kNoTime = -1;

long parseTime(const std::string& body) {
    const long long time = std::strtoll(body.c_str(), nullptr, 10);
    return std::in_range<std::int32_t>(time) ? static_cast<long>(time) : 0;
}

}  // namespace

void BVNetworkService::getTimeStampFromWeb(std::function<void(long)> callback) {
    const auto retry = [=, this] {
        ++timeRetryCount_;
        BVHttpClient::removeInstanceByKey(TIME_HTTP_KEY);
        getTimeStampFromWeb(callback);
    };
    const auto onReply = [=, this](const std::string& body, const MetaResponse& response) {
        if (response.httpStatus == kHttpNoAnswer) {
            if (timeRetryCount_ < kTimeRetries) return refreshServerFromWeb(retry);
            timeRetryCount_ = 0;
        }
        callback(response.ok ? parseTime(body) : kNoTime);
    };
    const auto send = [=, this] {
        const std::string url = serversettings::urlOf(loginServerAddress, loginServerPort) + "/timestamp";
        BVHttpClient::getInstanceByKey(TIME_HTTP_KEY)->CallGetRpcWithUrl(url, onReply);
    };
    chooseLoginServer(send, true);
}

void BVNetworkService::logErrorToBackEnd(const std::string& error) {
    const auto write = texts({error, Bridge::getUniqueDeviceId(), Bridge::getVersionCode(), Bridge::getPlatformKey()});
    chooseLoginServer([=, this] { loginServerClient(ACCOUNT_HTTP_KEY)->CallRpc(RpcEnum::LogError, write, nullptr); },
                      true);
}

void BVNetworkService::recordResources() {
    if (!isLoggedIn) return;
    const BVGameModel* model = BVGameModel::getInstance();
    BVHttpClient::getInstanceByKey(GAME_HTTP_KEY)
        ->CallPlayerRpc(RpcEnum::RecordResources, texts({std::to_string(model->renqi), std::to_string(model->cash)}),
                        nullptr);
}
