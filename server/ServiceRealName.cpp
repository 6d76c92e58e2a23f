// Real-name verification. With no register to ask, it checks the form of the name and of the identity-card number,
// and keeps nothing of either but the birthday.
#include <algorithm>
#include <chrono>

#include "server/Service.h"

namespace server {
namespace {

constexpr std::size_t kIdNumberLength = 18;
constexpr std::chrono::hours kChinaOffset{8};
constexpr std::uint8_t kNotVerifiedFlag = 1;

// Two or more ideographs; the middle dot joins the parts of a transcribed name.
bool isChineseName(std::string_view name) {
    constexpr std::string_view kMiddleDot = "·";
    constexpr std::string_view kFirstIdeograph = "\u3400";
    constexpr std::string_view kLastIdeograph = "\u9fff";
    int ideographs = 0;
    while (!name.empty()) {
        const std::string_view letter = name.substr(0, kFirstIdeograph.size());
        if (name.starts_with(kMiddleDot)) {
            name.remove_prefix(kMiddleDot.size());
        } else if (letter.size() == kFirstIdeograph.size() && letter >= kFirstIdeograph && letter <= kLastIdeograph) {
            name.remove_prefix(letter.size());
            ++ideographs;
        } else {
            return false;
        }
    }
    return ideographs >= 2;
}

// Seventeen digits and their ISO 7064 MOD 11-2 check character.
bool isWellFormed(const Text& idNumber) {
    if (idNumber.size() != kIdNumberLength) return false;
    int sum = 0;
    for (const char digit : idNumber.substr(0, kIdNumberLength - 1)) {
        if (digit < '0' || digit > '9') return false;
        sum = (sum + digit - '0') * 2 % 11;
    }
    return (idNumber.back() == 'x' ? 'X' : idNumber.back()) == "10X98765432"[sum];
}

// The start of the day of birth in China, as Unix seconds.
std::optional<std::int64_t> birthdayOf(const Text& idNumber) {
    using namespace std::chrono;
    if (!isWellFormed(idNumber)) return std::nullopt;
    const year_month_day date =
        year(std::stoi(idNumber.substr(6, 4))) / std::stoi(idNumber.substr(10, 2)) / std::stoi(idNumber.substr(12, 2));
    if (!date.ok()) return std::nullopt;
    return sys_seconds(sys_days(date) - kChinaOffset).time_since_epoch().count();
}

}  // namespace

// An identity is a player's number or, before a login, the device's id. A number counts only for the player proven from
// the caller's address, also before that player exists, so that nobody records a birthday for a number yet to come; a
// device id is known to its device alone.
bool Service::mayActAs(const Call& call, const Text& identity) {
    const auto uid = playerNumber(identity);
    return !uid || isProven(call, *uid);
}

void Service::verifyRealName(Call& call) {
    const auto [idNumber, name] = call.read<Text, Text>();
    // The heartbeat shares this RPC number and ends after two texts. It keeps its player's session going.
    if (call.request.remaining() == 0 && name == kProductName) {
        mayActAs(call, idNumber);
        return call.answer(ResultCode::Success);
    }

    const auto [identity, flag, product] = call.readLast<Text, std::uint8_t, Text>();
    if (identity.size() > kMaxDeviceIdLength) throw HttpError(413, "An identity is too long");
    if (!mayActAs(call, identity)) return call.answer(ResultCode::BadTicket);
    if (!isChineseName(name)) return call.answer(ResultCode::NameNotChinese);
    const auto birthday = birthdayOf(idNumber);
    if (!birthday || *birthday > now()) return call.answer(ResultCode::BadIdNumber);

    store_.run("REPLACE INTO realName(identity, birthday) VALUES(?, ?)", {identity, *birthday});
    call.answer(ResultCode::Success);
    call.reply.appendI64(*birthday);
    call.reply.appendU8(0);
}

void Service::queryRealName(Call& call) {
    constexpr std::uint8_t kUnusedBytes[5] = {};
    const auto [identity] = call.readLast<Text>();
    if (!mayActAs(call, identity)) return call.answer(ResultCode::BadTicket);
    const auto known = store_.run("SELECT birthday FROM realName WHERE identity = ?", {identity});
    call.answer(ResultCode::Success);
    call.reply.appendI64(known ? known->front().number : 0);
    call.reply.append(kUnusedBytes, sizeof kUnusedBytes);
    call.reply.append("");
    call.reply.appendU8(known ? 0 : kNotVerifiedFlag);
}

}  // namespace server
