// Cloud saves. A device belongs to one account at a time, so that a restaurant played under one account is never
// uploaded over the save of another. The signature's salt ships with the game and a player's number is no secret, so
// the device is what keeps a stranger out: it is bound to an account only just after that account has proven itself.
#include <fmt/format.h>

#include "server/Secrets.h"
#include "server/Service.h"

namespace server {
namespace {

// The game's platform keys are the names of its stores, and its summary a line of three numbers.
constexpr std::size_t kMaxPlatformLength = 64;
constexpr std::size_t kMaxSummaryLength = 256;

}  // namespace

void Service::saveServer(Call& call) {
    call.readLast<>();
    writeServer(call, callingPlayer(call).region);
}

void Service::migrateSave(Call& call) {
    const auto [serverNumber, platform, device, version, name] = call.readLast<std::int32_t, Text, Text, Text, Text>();
    if (serverNumber < 1 || serverNumber > kRegionCount) throw HttpError::malformed();
    const auto player = provenCaller(call);
    if (!player) return;
    if (player->name != name) return call.answer(ResultCode::UnknownUser);
    // The regions share one store, so the save itself stays where it is.
    store_.run("UPDATE account SET region = ? WHERE uid = ?", {serverNumber - 1, player->uid});
    call.answer(ResultCode::Success);
}

void Service::recordTime(Call& call) {
    const auto [uid, platform] = call.readLast<Text, Text>();
    const auto player = findPlayerByText(uid);
    if (!player) throw HttpError::forbidden();
    const auto save = store_.run("SELECT time FROM save WHERE uid = ? AND platform = ?", {player->uid, platform});
    call.reply.appendI64(save ? save->front().number : 0);
}

void Service::cloudSaveAbility(Call& call) {
    const auto [uid, platform, device] = call.readLast<Text, Text, Text>();
    if (admitDevice(call, uid, device)) call.answer(ResultCode::Success);
}

void Service::upload(Call& call) {
    const auto [uid, platform, device, signature, summary, length] =
        call.read<Text, Text, Text, Text, Text, std::uint32_t>();
    if (length > kMaxSaveSize) throw HttpError(413, "A cloud save is too large");
    const auto data = call.request.readBytes(length);
    call.readLast<Text>();
    if (data.empty()) throw HttpError::malformed();
    if (platform.size() > kMaxPlatformLength || summary.size() > kMaxSummaryLength) {
        throw HttpError(413, "A platform or summary is too long");
    }

    const auto player = admitTransfer(call, uid, platform, device, signature);
    if (!player) return;
    const auto saves =
        store_.run("SELECT count(*), sum(platform = ?) FROM save WHERE uid = ?", {platform, player->uid});
    if ((*saves)[1].number == 0 && (*saves)[0].number >= kMaxPlatformsPerPlayer) {
        throw HttpError(403, "A player has saves for too many platforms");
    }
    store_.run("REPLACE INTO save(uid, platform, time, summary, data) VALUES(?, ?, ?, ?, ?)",
               {player->uid, platform, now(), summary,
                Database::Blob{{reinterpret_cast<const char*>(data.data()), data.size()}}});
    call.answer(ResultCode::Success);
}

void Service::download(Call& call) {
    const auto [uid, platform, device, signature, version] = call.readLast<Text, Text, Text, Text, Text>();
    const auto player = admitTransfer(call, uid, platform, device, signature);
    if (!player) return;
    const auto save = store_.run("SELECT data FROM save WHERE uid = ? AND platform = ?", {player->uid, platform});
    if (!save) return call.answer(ResultCode::NoCloudSave);
    call.answer(ResultCode::Success);
    call.reply.append(save->front().text.data(), save->front().text.size());
}

void Service::releaseBinding(Call& call, const Text& device) {
    store_.run("DELETE FROM device WHERE id = ?", {device});
    call.answer(ResultCode::Success);
}

// Binds a device that is still free to a player that has just proven itself from the caller's address. Without a
// player to return, it has answered the call.
std::optional<Service::Account> Service::admitDevice(Call& call, const Text& uid, const Text& device) {
    auto player = findPlayerByText(uid);
    if (!player) {
        call.answer(ResultCode::UnknownUser);
        return std::nullopt;
    }
    const auto owner = store_.run("SELECT uid FROM device WHERE id = ?", {device});
    if (!owner) {
        if (device.size() > kMaxDeviceIdLength) throw HttpError(413, "A device id is too long");
        if (!sessions_.isFreshlyProven(call.peer, player->uid, now())) {
            call.answer(ResultCode::BadTicket);
            return std::nullopt;
        }
        store_.run("INSERT INTO device(id, uid) VALUES(?, ?)", {device, player->uid});
    } else if (owner->front().number != player->uid) {
        call.answer(ResultCode::DeviceBoundElsewhere);
        return std::nullopt;
    }
    return player;
}

std::optional<Service::Account> Service::admitTransfer(Call& call, const Text& uid, const Text& platform,
                                                       const Text& device, const Text& signature) {
    if (!sameSecret(signature, md5(fmt::format("uid={}&pf_id={}&{}", uid, platform, md5(options_.signingSalt))))) {
        call.answer(ResultCode::BadSignature);
        return std::nullopt;
    }
    return admitDevice(call, uid, device);
}

}  // namespace server
