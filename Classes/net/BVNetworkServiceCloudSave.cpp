// The save server: finding it, moving to another, and the requests that carry the cloud save.
#include <ctime>

#include "core/Bridge.h"
#include "core/MD5.h"
#include "core/UTLanguage.h"
#include "engine/base/Format.h"
#include "engine/platform/Settings.h"
#include "model/BVGameModel.h"
#include "net/Requests.h"
#include "net/ServerSettings.h"

using namespace requests;

namespace {

// Counts on configureSaveServerInfo having registered a client under this key, so callers test
// hasSaveServer first.
BVHttpClient* saveClient() {
    return BVHttpClient::getInstanceByKey(SAVE_HTTP_KEY);
}

MetaResponse noSaveServer() {
    return MetaResponse::failure(tr("存档节点不可用"));
}

// The save server knows players by their id printed as a signed number.
std::string uidText(std::uint32_t uid) {
    // Ids up to 2147483647 print unchanged; above that they turn negative, so 4294967295 becomes
    // "-1". Printing the unsigned value would name a different player to the server.
    return std::to_string(static_cast<std::int32_t>(uid));
}

// Joins the text and the digest of the salt with "&", then digests the result. The salt itself is
// not part of the joined text.
std::string saltedDigest(const std::string& text, const std::string& salt) {
    return MD5(stage::format("%s&%s", text, MD5(salt).toStr())).toStr();
}

// The keys do not describe the values: "GameSession" carries the customer capacity and "oil"
// carries renqi. Renaming either side changes what is sent with an upload.
std::string restaurantSummary() {
    const BVGameModel* model = BVGameModel::getInstance();
    return stage::format(R"({"GameSession": %d, "cash": %s, "oil": %s})", model->getCustomerCapacity(),
                         std::to_string(model->cash), std::to_string(model->renqi));
}

std::string localTimeText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    // strftime returns the number of characters written, which becomes the length of the string. A
    // result such as "2024.03.05 14:07:09" takes 19 of the 32 bytes. The time is in the device's
    // own zone.
    return {text, std::strftime(text, sizeof text, "%Y.%m.%d %H:%M:%S", &local)};
}

}  // namespace

// Asks the game server which save server the player uses, so it needs the client made during
// login. Until the reply arrives, hasSaveServer keeps its former value and the save requests act
// on that.
void BVNetworkService::configureSaveServerInfo() {
    const auto onReply = [this](NetPack& pack, const MetaResponse&) {
        const serverInfo server{pack.readString(), pack.readU16()};
        // An empty address means that there is no save server. The selection callback runs in that
        // case too, so it has to look at hasSaveServer.
        hasSaveServer = !server.address.empty();
        // Called for its effect: it sets up the client that saveClient later finds by key.
        if (hasSaveServer) BVHttpClient::getInstanceAt(SAVE_HTTP_KEY, server.address, server.port);
        // A copy, since the callback usually replaces itself.
        if (const Continuation callback = saveServerSelectionCallback_) callback();
    };
    BVHttpClient::preSetIpAndPort(loginServerAddress, loginServerPort);
    BVHttpClient::getInstanceByKey(GAME_HTTP_KEY)->CallPlayerRpc(RpcEnum::SaveServer, nullptr, onReply);
}

void BVNetworkService::setSaveServerSelectionCallback(Continuation callback) {
    saveServerSelectionCallback_ = std::move(callback);
}

// Sent to the game server and not to the save server, so it needs a login but no hasSaveServer.
void BVNetworkService::migrateSave(int serverNumber, Callback callback) {
    if (!isLoggedIn) return callback(notLoggedIn());
    const auto write = [&](NetPack& pack) {
        pack.appendU32(serverNumber);
        texts({Bridge::getPlatformKey(), Bridge::getUniqueDeviceId(), kProtocolVersion,
               stage::settings().getString("account")})(pack);
    };
    BVHttpClient::getInstanceByKey(GAME_HTTP_KEY)->CallPlayerRpc(RpcEnum::MigrateSave, write, resultTo(callback));
}

// The first argument of the callback tells the cases apart: a formatted time for an existing save,
// "none" when the server has no save, and "" when the answer is unknown. Callers must not treat ""
// like "none".
void BVNetworkService::checkIfServerContainsRecord(RecordCallback callback) {
    if (!isLoggedIn || !hasSaveServer) return callback("", 0, notLoggedIn());
    const auto onReply = [callback](NetPack& pack, MetaResponse response) {
        parseHttpError(response);
        // All eight bytes, so that a save made after 2038 still has its time.
        const std::int64_t time = pack.readI64();
        // Taken for "none", a cut reply would let a fresh game be uploaded over the real save.
        if (!requireWholeReply(pack, response)) return callback("", 0, response);
        if (time > 0) return callback(localTimeText(time), time, response);
        // A time of 0 gives "none", while a negative one such as -1 gives "".
        callback(time == 0 ? "none" : "", 0, response);
    };
    saveClient()->CallRpc(RpcEnum::RecordTime, texts({uidText(uid), Bridge::getPlatformKey()}), onReply);
}

// Needs no login check, only a save server.
void BVNetworkService::checkCloudSaveAbility(Callback callback) {
    if (!hasSaveServer) return callback(noSaveServer());
    saveClient()->CallRpc(RpcEnum::CloudSaveAbility,
                          texts({uidText(uid), Bridge::getPlatformKey(), Bridge::getUniqueDeviceId()}),
                          resultTo(callback));
}

// The pack holds the credentials, the summary, the length of the save, its bytes and the protocol
// version, in that order. The length has to come before the bytes, because more data follows them.
void BVNetworkService::uploadData(const std::vector<unsigned char>& data, Callback callback) {
    if (const auto refusal = transferRefusal()) return callback(*refusal);
    const auto write = [&](NetPack& pack) {
        writeTransferCredentials(pack);
        pack.append(restaurantSummary());
        pack.appendU32(static_cast<std::uint32_t>(data.size()));
        pack.append(data.data(), data.size());
        pack.append(kProtocolVersion);
    };
    saveClient()->CallRpc(RpcEnum::Upload, write, resultTo(callback));
}

// On a refusal or an error the callback gets a null pointer and size 0, so it should look at the
// response first.
void BVNetworkService::downLoadData(DownloadCallback callback) {
    if (const auto refusal = transferRefusal()) return callback(nullptr, 0, *refusal);
    const auto write = [this](NetPack& pack) {
        writeTransferCredentials(pack);
        pack.append(kProtocolVersion);
    };
    saveClient()->CallRpc(RpcEnum::Download, write, [callback](NetPack& pack, MetaResponse response) {
        if (!parseError(pack, response)) return callback(nullptr, 0, response);
        // The save has no length of its own: whatever is left after the result code belongs to it.
        const auto data = pack.readBytes(pack.remaining());
        // The pointer is good only during the callback, as data goes out of scope right after it.
        // A receiver that needs the bytes later must copy them.
        callback(data.data(), data.size(), response);
    });
}

// An empty result means that the transfer may go ahead. The login is tested first, so a player
// with neither login nor save server is told about the login.
std::optional<MetaResponse> BVNetworkService::transferRefusal() const {
    if (!isLoggedIn) return MetaResponse::failure("login state wrong.");
    if (!hasSaveServer) return noSaveServer();
    return std::nullopt;
}

void BVNetworkService::writeTransferCredentials(NetPack& pack) const {
    const std::string player = uidText(uid);
    const std::string platform = Bridge::getPlatformKey();
    // The signature covers the id and the platform only, in exactly this form: for player 7 the
    // text starts with "uid=7&pf_id=". The same two values must go into the pack, or signature and
    // fields no longer agree.
    const std::string signature = calculateSign(stage::format("uid=%s&pf_id=%s", player, platform));
    texts({player, platform, Bridge::getUniqueDeviceId(), signature})(pack);
}

std::string BVNetworkService::calculateSign(const std::string& text) {
    return saltedDigest(text, serversettings::signingSalt());
}

// Takes the salt first and the text second, the reverse of saltedDigest, and ignores the third
// argument.
std::string BVNetworkService::saveValueByMd5(const std::string& salt, const std::string& text, const std::string&) {
    return saltedDigest(text, salt);
}

// Identifies the binding by device and account, so it works without a login;
// releaseBindingInServerAuto sends the device alone.
void BVNetworkService::releaseBindingInServer(const std::string& account, Callback callback) {
    if (!hasSaveServer) return callback(noSaveServer());
    saveClient()->CallRpc(RpcEnum::ReleaseBinding,
                          texts({Bridge::getUniqueDeviceId(), account, UTLanguage::getLangCode()}), resultTo(callback));
}

void BVNetworkService::releaseBindingInServerAuto(Callback callback) {
    if (!hasSaveServer) return callback(noSaveServer());
    saveClient()->CallRpc(RpcEnum::ReleaseBindingAuto, texts({Bridge::getUniqueDeviceId()}), resultTo(callback));
}
