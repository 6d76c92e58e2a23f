/*
 * Answers requests under one lock, each inside one store transaction, so they take effect one
 * after another. Password hashing is the exception: handle has it worked out before taking the
 * lock and leaves the result in scrypt_, where hashNewPassword and checkPassword pick it up if it
 * still fits. route chooses by method and path, and answerRpc unpacks a binary call, lets a
 * dispatcher fill in the reply and packs it up. Errors travel as exceptions up to handle, which
 * turns them into status codes.
 */
#include "server/Service.h"

#include <fmt/format.h>

#include <ctime>
#include <tuple>

#include "server/Secrets.h"

namespace server {
namespace {

constexpr char kBinary[] = "application/octet-stream";
// With the text limits below, one report keeps at most 4096 + 3 * 256 = 4864 bytes of text, which
// makes about 4.9 MB for all of them.
constexpr std::int64_t kErrorReportsKept = 1000;
// What is kept of a report's texts, so that the reports kept take a few megabytes at most. The game reports a row that
// it cannot read, with its device, version and platform.
constexpr std::size_t kErrorTextKept = 4096;
constexpr std::size_t kErrorFieldKept = 256;

std::filesystem::path createDataDir(const std::filesystem::path& folder) {
    // True only when the folder was created just now; the permissions of a folder that already
    // existed are left alone.
    if (std::filesystem::create_directories(folder)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    return folder;
}

// Its start, cut where a letter begins.
Text shortened(Text text, std::size_t most) {
    if (text.size() <= most) return text;
    // UTF-8 continuation bytes have the form 10xxxxxx. If the byte at the limit is one, cutting
    // there would split a letter, so the cut moves back: with a three-byte letter at 4095 to 4097,
    // from 4096 to 4095.
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

Reply bareResult(int code) {
    ByteBuffer body(2);
    body.appendU16(static_cast<std::uint16_t>(code));
    return {.body = std::string(body.contents()), .contentType = kBinary};
}

}  // namespace

Service::Service(Options options)
    : options_(std::move(options)),
      contentFile_(options_.dataDir / "content.json"),
      addresses_(regionAddresses(options_.address)),
      store_(createDataDir(options_.dataDir) / "server.db") {
    // The initializer of store_ has created the folder by now, and contentFile_ was only a path
    // until here.
    Content::createIfMissing(contentFile_);
}

void Service::setAddresses(const RegionAddresses& addresses) {
    const std::lock_guard lock(mutex_);
    addresses_ = addresses;
}

Reply Service::handle(const Request& request) {
    // Must come before the lock: it may take mutex_ itself for a moment, and one thread cannot
    // lock a std::mutex twice.
    const Scrypt scrypt = hashOutsideTheLock(request);
    const std::lock_guard lock(mutex_);
    // Points to a local, so each way out below clears it while the lock is still held.
    scrypt_ = &scrypt;
    try {
        Reply reply;
        store_.transaction([&] { reply = route(request); });
        scrypt_ = nullptr;
        return reply;
    } catch (const HttpError& error) {
        scrypt_ = nullptr;
        return {error.status, error.what()};
    } catch (const std::exception& error) {
        scrypt_ = nullptr;
        // The path alone: a query can hold a password.
        fmt::print(stderr, "Server: {} failed: {}\n", request.path, error.what());
        return {500, "Internal error"};
    }
}

bool Service::isCostly(const Request& request) {
    return !passwordOf(request).text.empty();
}

// The password of a sign-up, a reset, a login or a contact's binding, read as the request is read again under the lock;
// nothing for any other request, or one that is malformed.
Service::Password Service::passwordOf(const Request& request) {
    Password password;
    try {
        if (request.method == "GET" && request.path == "/ask_reset_password") {
            const auto text = request.query.find("passwd");
            if (text != request.query.end()) password = {.text = text->second, .isNew = true};
            return password;
        }
        if (request.method != "POST" || request.path != "/client_rpc" || request.body.size() > kMaxBodySize) {
            return password;
        }
        Call call;
        call.request.Reset(request.body.data(), request.body.size());
        if (!call.request.hasHeader()) return password;
        if (call.request.rpc() == RpcEnum::LogIn) {
            std::tie(std::ignore, std::ignore, password.name, password.text) = call.read<Text, Text, Text, Text>();
        } else if (call.request.rpc() == RpcEnum::Account) {
            const auto [operation] = call.read<AccountOperation>();
            // The other operations carry no password to hash or check. In these two the name and
            // password come first, and whatever follows them is left unread.
            if (operation != AccountOperation::SignUp && operation != AccountOperation::BindContact) return password;
            std::tie(password.name, password.text) = call.read<Text, Text>();
            password.isNew = operation == AccountOperation::SignUp;
        }
    } catch (const std::exception&) {
        // The request is answered under the lock, which tells what is wrong with it.
        return {};
    }
    return password;
}

// A password that the guess limit holds back is not checked here either.
Service::Scrypt Service::hashOutsideTheLock(const Request& request) {
    // An early return leaves fields empty, and then hashNewPassword or checkPassword does the work
    // itself if the request gets that far.
    Scrypt scrypt;
    const Password password = passwordOf(request);
    if (password.text.empty()) return scrypt;
    scrypt.password = password.text;
    try {
        if (password.isNew) {
            scrypt.newHash = hashPassword(scrypt.password);
            return scrypt;
        }
        {
            // The guesses and the store need the lock, but it ends with this block, before the
            // slow check below.
            const std::lock_guard lock(mutex_);
            if (!guesses_.mayTry(password.name, request.peer, now())) return scrypt;
            const auto account = findAccount("name = ?", {password.name});
            if (!account) return scrypt;
            scrypt.stored = account->password;
        }
        scrypt.matches = passwordMatches(scrypt.password, scrypt.stored);
    } catch (const std::exception&) {
        // The request is answered under the lock, which tells what is wrong with it.
    }
    return scrypt;
}

std::string Service::hashNewPassword(const Text& password) const {
    // The prepared hash serves only for the very password it was made from; any other is hashed
    // now, under the lock.
    if (scrypt_ && !scrypt_->newHash.empty() && scrypt_->password == password) return scrypt_->newHash;
    return hashPassword(password);
}

bool Service::checkPassword(const Text& password, const std::string& stored) const {
    // The stored hash is compared too, since another request may have changed the account's
    // password between the early check and this lock. matches is tested for holding a value, so a
    // prepared false is returned as well.
    if (scrypt_ && scrypt_->matches && scrypt_->password == password && scrypt_->stored == stored) {
        return *scrypt_->matches;
    }
    return passwordMatches(password, stored);
}

Reply Service::route(const Request& request) {
    // 2 MiB for a save plus 64 KiB for the rest: a body of 2,162,688 bytes passes, and one byte
    // more is refused before any of it is parsed.
    if (request.body.size() > kMaxBodySize) throw HttpError(413, "Request too large");
    if (request.method == "POST") {
        if (request.path == "/client_rpc") return answerRpc(request, &Service::clientRpc);
        if (request.path == "/player_rpc") return answerRpc(request, &Service::playerRpc);
    } else if (request.method == "GET") {
        if (request.path == "/api/get_login_list") return serverList();
        if (request.path == "/timestamp") return {.body = std::to_string(now())};
        if (request.path == "/ask_reset_password") return bareResult(askPasswordReset(request));
        if (request.path == "/confirm_reset_password") return confirmPasswordReset(request);
    }
    throw HttpError(404, "Not found");
}

Reply Service::answerRpc(const Request& request, void (Service::*dispatch)(Call&)) {
    Call call;
    call.region = request.region;
    call.peer = request.peer;
    call.request.Reset(request.body.data(), request.body.size());
    if (!call.request.hasHeader()) throw HttpError::malformed();
    call.reply.setRpc(call.request.rpc());
    call.reply.setPlayerId(call.request.playerId());

    (this->*dispatch)(call);

    // Thrown inside handle's transaction and not as an HttpError, so it ends as a logged 500.
    if (call.reply.hasOversizedText()) throw std::runtime_error("a text is too long for its reply");
    return {.body = std::string(call.reply.contents()), .contentType = kBinary};
}

void Service::clientRpc(Call& call) {
    switch (call.request.rpc()) {
        case RpcEnum::LogError: return logError(call);
        case RpcEnum::SpeedTest: call.readLast<Text, Text>(); return call.answer(ResultCode::Success);
        case RpcEnum::LogIn: return logIn(call);
        case RpcEnum::Account: return accountOperation(call);
        case RpcEnum::GameLogIn: return gameLogIn(call);
        case RpcEnum::CreatePlayer: return createPlayer(call);
        case RpcEnum::RecordTime: return recordTime(call);
        case RpcEnum::CloudSaveAbility: return cloudSaveAbility(call);
        case RpcEnum::Upload: return upload(call);
        case RpcEnum::Download: return download(call);
        // Both forms of release need only the first text, the device; the others are read and
        // dropped.
        case RpcEnum::ReleaseBinding: return releaseBinding(call, std::get<0>(call.readLast<Text, Text, Text>()));
        case RpcEnum::ReleaseBindingAuto: return releaseBinding(call, std::get<0>(call.readLast<Text>()));
        case RpcEnum::Announcement: return announcement(call);
        case RpcEnum::PendingRewards: return pendingRewards(call);
        case RpcEnum::ClaimReward: return claimReward(call);
        case RpcEnum::GiftCode: return claimGiftCode(call);
        case RpcEnum::RealName: return verifyRealName(call);
        case RpcEnum::QueryRealName: return queryRealName(call);
        default: throw HttpError::malformed();
    }
}

// An rpc that clientRpc answers is malformed here, and the other way round.
void Service::playerRpc(Call& call) {
    switch (call.request.rpc()) {
        case RpcEnum::SaveServer: return saveServer(call);
        case RpcEnum::MigrateSave: return migrateSave(call);
        case RpcEnum::RecordResources: return recordResources(call);
        default: throw HttpError::malformed();
    }
}

Reply Service::serverList() const {
    std::vector<std::string> members;
    for (int region = 0; region < kRegionCount; ++region) {
        members.push_back(fmt::format(R"("{}":["{}:{}"])", kRegionKeys[region], addresses_[region], options_.port));
    }
    return {.body = fmt::format("{{{}}}", fmt::join(members, ",")), .contentType = "application/json"};
}

void Service::logError(Call& call) {
    const auto [error, device, version, platform] = call.readLast<Text, Text, Text, Text>();
    store_.run("INSERT INTO errorReport(time, error, device, version, platform) VALUES(?, ?, ?, ?, ?)",
               {now(), shortened(error, kErrorTextKept), shortened(device, kErrorFieldKept),
                shortened(version, kErrorFieldKept), shortened(platform, kErrorFieldKept)});
    // last_insert_rowid() is the id of the report just added. After report 5000, ids up to 4000 go
    // and 4001 to 5000 stay.
    store_.run("DELETE FROM errorReport WHERE id <= last_insert_rowid() - ?", {kErrorReportsKept});
    call.answer(ResultCode::Success);
}

void Service::writeServer(Call& call, int region) const {
    // at() throws for a region outside the array, such as a bad number from the store, and handle
    // then answers 500.
    call.reply.append(addresses_.at(region));
    call.reply.appendU16(static_cast<std::uint16_t>(options_.port));
}

std::int64_t Service::now() const {
    return options_.clock ? options_.clock() : std::time(nullptr);
}

}  // namespace server
