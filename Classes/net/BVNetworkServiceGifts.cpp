// What the servers hold for the player: rewards, the announcement and gift codes.
#include "core/Bridge.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "net/Requests.h"

using namespace requests;

// The callback runs once for each reward, so it may run many times or not at all. Without a login,
// or with no rewards waiting, the caller hears nothing and must not wait for an answer.
void BVNetworkService::checkIfServerHasReward(RewardCallback callback) {
    if (!isLoggedIn) return;
    const auto onReply = [callback](NetPack& pack, const MetaResponse& response) {
        for (int left = pack.readU8(); left > 0; --left) {
            // Read into a variable first, because the id stands before the text in the reply and
            // function arguments have no fixed order of evaluation.
            const auto id = static_cast<std::int32_t>(pack.readU32());
            callback(response, pack.readString(), id);
        }
    };
    BVHttpClient::getInstanceByKey(GAME_HTTP_KEY)
        ->CallRpc(RpcEnum::PendingRewards, texts({stage::settings().getString("account")}), onReply);
}

void BVNetworkService::claimServerReward(int rewardId, Callback callback) {
    if (!isLoggedIn) return callback(notLoggedIn());
    // Undoes the signed conversion made in checkIfServerHasReward: an id of 4294967295 reaches the
    // caller as -1 and goes back as 4294967295.
    const auto write = [rewardId](NetPack& pack) { pack.appendU32(rewardId); };
    BVHttpClient::getInstanceByKey(GAME_HTTP_KEY)->CallRpc(RpcEnum::ClaimReward, write, resultTo(callback));
}

void BVNetworkService::checkAnnouncement(const std::string& languageCode, TextCallback callback) {
    const auto onReply = [callback](NetPack& pack, MetaResponse response) {
        // The text follows directly, with no result code before it, so only the HTTP status is
        // checked.
        if (!parseHttpError(response)) return callback(response, "");
        const std::string text = pack.readString();
        stage::log("%s", text);
        callback(response, text);
    };
    const auto send = [=, this] {
        loginServerClient(ANNOUNCEMENT_HTTP_KEY)
            ->CallRpc(RpcEnum::Announcement, texts({languageCode, Bridge::getPlatformName()}), onReply);
    };
    // Not forced: if no server is known and a refresh is already running, the announcement is
    // skipped and its callback does not run.
    chooseLoginServer(send, false);
}

void BVNetworkService::claimGiftCode(const std::string& code, TextCallback callback) {
    const auto onReply = [callback](NetPack& pack, MetaResponse response) {
        // The rewards are read only after a success code. The whole-reply check comes afterwards
        // and may still change the response, so the callback must look at that before using the
        // text.
        const std::string rewards = parseError(pack, response) ? pack.readString() : "";
        requireWholeReply(pack, response);
        callback(response, rewards);
    };
    const auto send = [=, this] {
        loginServerClient(ACCOUNT_HTTP_KEY)
            ->CallRpc(RpcEnum::GiftCode,
                      texts({code, identityText(), Bridge::getPlatformName(), Bridge::getVersionCode()}), onReply);
    };
    chooseLoginServer(send, true);
}
