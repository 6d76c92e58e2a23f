// Cloud saves. A device belongs to one account at a time, so that a restaurant played under one account is never
// uploaded over the save of another.
#include <fmt/format.h>

#include "server/Secrets.h"
#include "server/Service.h"

namespace server {

void Service::saveServer(Call& call) {
    call.readLast<>();
    writeServer(call, callingPlayer(call).region);
}

void Service::migrateSave(Call& call) {
    const auto [serverNumber, platform, device, version, name] = call.readLast<std::int32_t, Text, Text, Text, Text>();
    if (serverNumber < 1 || serverNumber > kRegionCount) throw HttpError::malformed();
    const Account player = callingPlayer(call);
    if (player.name != name) return call.answer(ResultCode::UnknownUser);
    // The regions share one store, so the save itself stays where it is.
    store_.run("UPDATE account SET region = ? WHERE uid = ?", {serverNumber - 1, player.uid});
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
    const auto data = call.request.readBytes(length);
    call.readLast<Text>();
    if (data.empty()) throw HttpError::malformed();

    const auto player = admitTransfer(call, uid, platform, device, signature);
    if (!player) return;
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

// Binds a device that is still free. Without a player to return, it has answered the call.
std::optional<Service::Account> Service::admitDevice(Call& call, const Text& uid, const Text& device) {
    auto player = findPlayerByText(uid);
    if (!player) {
        call.answer(ResultCode::UnknownUser);
        return std::nullopt;
    }
    const auto owner = store_.run("SELECT uid FROM device WHERE id = ?", {device});
    if (!owner) {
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
