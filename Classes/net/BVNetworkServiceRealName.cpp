// The requests to the anti-addiction service: real-name verification and the heartbeat.
#include <algorithm>

#include "core/Bridge.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scheduler.h"
#include "net/Requests.h"
#include "net/ServerSettings.h"

using namespace requests;

namespace {

constexpr char kHeartBeatKey[] = "HeartBeat";
constexpr stage::Timing kHeartBeatTiming{.interval = 1, .delay = 60};
constexpr std::int64_t kEarliestBirthday = -999999998;  // one less means "no birthday" in the save
constexpr int kVerifiedByDeviceMark = 123;
constexpr std::uint8_t kNotVerifiedFlag = 1;
constexpr std::size_t kUnusedQueryBytes = 5;

BVHttpClient* antiAddictionClient() {
    return BVHttpClient::getInstanceWithUrl(serversettings::antiAddictionUrl());
}

// The whole of the field: a birthday after 2038 does not fit in 32 bits.
std::int64_t readBirthday(NetPack& pack) {
    // Raises anything lower to the limit: -2000000000 becomes -999999998, so no reply can produce
    // the -999999999 that stands for a missing birthday.
    return std::max(pack.readI64(), kEarliestBirthday);
}

}  // namespace

void BVNetworkService::realNameIdentify(const std::string& name, const std::string& idNumber,
                                        BirthdayCallback callback) {
    const auto write = [&](NetPack& pack) {
        // The id number goes before the name, the reverse of the parameters.
        texts({idNumber, name, identityText()})(pack);
        pack.appendU8(0);
        pack.append(kProductName);
    };
    antiAddictionClient()->CallRpcByUrl(RpcEnum::RealName, write, [=, this](NetPack& pack, MetaResponse response) {
        parseError(pack, response);
        const std::int64_t birthday = readBirthday(pack);
        // Checked before the device is marked as verified, so a reply that is cut short leaves no
        // mark and yields 0 in place of a birthday.
        if (!requireWholeReply(pack, response)) return callback(response, 0);
        rememberVerifiedDevice();
        callback(response, birthday);
    });
}

void BVNetworkService::queryRealNameIdentification(BirthdayCallback callback) {
    const auto onReply = [=, this](NetPack& pack, MetaResponse response) {
        parseError(pack, response);
        const std::int64_t birthday = readBirthday(pack);
        // These bytes and the text after them are not used, but they must be read to bring the
        // pack to the flags.
        pack.readBytes(kUnusedQueryBytes);
        pack.readString();
        const std::uint8_t flags = pack.readU8();
        if (!requireWholeReply(pack, response)) return callback(response, 0);
        // Only the lowest bit counts: flags of 2 pass and 3 do not. The birthday is handed over in
        // both cases, so the caller must look at the response.
        if (flags & kNotVerifiedFlag) {
            response.ok = false;
            response.code = ResultCode::NotVerified;
        }
        rememberVerifiedDevice();
        callback(response, birthday);
    };
    antiAddictionClient()->CallRpcByUrl(RpcEnum::QueryRealName, texts({identityText()}), onReply);
}

// Refused while the player is identified by the device itself. Otherwise it sends the device id
// first and the player's identity second; the integer argument is ignored.
void BVNetworkService::copyRealNameIdentification(int, Callback callback) {
    if (identifyByDeviceId) return callback(notLoggedIn());
    antiAddictionClient()->CallRpcByUrl(RpcEnum::CopyRealName, texts({Bridge::getUniqueDeviceId(), identityText()}),
                                        [callback](NetPack&, MetaResponse response) {
                                            // Only the HTTP status is examined here; nothing is
                                            // read from the pack.
                                            parseHttpError(response);
                                            callback(response);
                                        });
}

// Does nothing for players who are not identified by device. The mark is stored under two keys,
// which must be kept the same.
void BVNetworkService::rememberVerifiedDevice() const {
    if (!identifyByDeviceId) return;
    stage::settings().set("ID_HASH", kVerifiedByDeviceMark);
    stage::settings().set("ID_HASH_BACK_UP", kVerifiedByDeviceMark);
}

void BVNetworkService::StartSendHeartBeat() {
    stage::scheduler().schedule(this, kHeartBeatKey, kHeartBeatTiming, [this] {
        // The null handler means that replies to the heartbeat are ignored, so a failed one does
        // not stop the next.
        antiAddictionClient()->CallRpcByUrl(RpcEnum::RealName, texts({identityText(), kProductName}), nullptr);
    });
}

void BVNetworkService::StopSendingHeartBeat() {
    // Has to use the same owner and key as StartSendHeartBeat, since the pair identifies the
    // timer.
    stage::scheduler().cancel(this, kHeartBeatKey);
}
