// Accounts, and the two steps of a login: the account server hands out a ticket, which the game server takes.
#include <algorithm>
#include <charconv>

#include "server/Secrets.h"
#include "server/Service.h"

namespace server {
namespace {

constexpr std::size_t kMaxNameLength = 254;
constexpr std::size_t kOpenTicketsPerAccount = 8;
// The game takes its ticket to the game server at once.
constexpr std::int64_t kTicketLifetimeSeconds = 5 * 60;

bool isUsableName(const Text& name) {
    return !name.empty() && name.size() <= kMaxNameLength &&
           std::ranges::none_of(name, [](unsigned char letter) { return letter < ' '; });
}

// A 64-bit amount as the game prints it.
bool isDecimal(const Text& text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void Service::accountOperation(Call& call) {
    switch (std::get<0>(call.read<AccountOperation>())) {
        case AccountOperation::SignUp: return signUp(call, true);
        case AccountOperation::SignUpWithoutPassword: return signUp(call, false);
        case AccountOperation::BindContact: return bindContact(call);
        case AccountOperation::FindLoginServer: return findLoginServer(call);
    }
    throw HttpError::malformed();
}

void Service::signUp(Call& call, bool withPassword) {
    const auto [name, password] = call.readLast<Text, Text>();
    if (!isUsableName(name)) return call.answer(ResultCode::BadAccountName);
    if (password.empty() == withPassword) return call.answer(ResultCode::BadPassword);
    if (const auto existing = findAccount("name = ?", {name})) {
        // The automatic login repeats its sign-up when the first reply was lost.
        const bool isRepeat = !withPassword && existing->password.empty();
        return call.answer(isRepeat ? ResultCode::Success : ResultCode::AccountExists);
    }
    store_.run("INSERT INTO account(name, password, region) VALUES(?, ?, ?)",
               {name, withPassword ? hashNewPassword(password) : "", call.region});
    call.answer(ResultCode::Success);
}

void Service::bindContact(Call& call) {
    const auto [name, password, kind, contact, flag] = call.readLast<Text, Text, Text, Text, std::uint8_t>();
    if (kind != "email" || !isUsableName(contact)) return call.answer(ResultCode::BadAccountName);
    // Whoever knew the name of an account without a password could otherwise take it over through a reset.
    if (password.empty()) return call.answer(ResultCode::BadPassword);
    const auto account = authenticate(call, name, password);
    if (!account) return;
    if (findAccount("email = ?", {contact})) return call.answer(ResultCode::ContactAlreadyBound);
    store_.run("UPDATE account SET email = ? WHERE uid = ?", {contact, account->uid});
    call.answer(ResultCode::Success);
}

void Service::findLoginServer(Call& call) {
    const auto [name, nameKind, product] = call.readLast<Text, Text, Text>();
    const auto account = findAccount("name = ?", {name});
    if (!account) return call.answer(ResultCode::NoSuchAccount);
    call.answer(ResultCode::Success);
    writeServer(call, account->region);
}

void Service::logIn(Call& call) {
    const auto [version, product, name, password] = call.readLast<Text, Text, Text, Text>();
    const auto account = authenticate(call, name, password);
    if (!account) return;
    if (addresses_.at(account->region) != addresses_.at(call.region)) return call.answer(ResultCode::OtherLoginServer);

    sessions_.prove(call.peer, account->uid, now());
    auto& tickets = tickets_[account->uid];
    if (tickets.size() == kOpenTicketsPerAccount) tickets.pop_front();
    tickets.push_back({randomTicket(), call.peer, now()});

    call.answer(ResultCode::Success);
    call.reply.appendU32(static_cast<std::uint32_t>(account->uid));
    writeServer(call, account->region);
    call.reply.appendU32(tickets.back().number);
}

// A ticket counts only from the address that it was given to.
void Service::gameLogIn(Call& call) {
    const auto [uid, number] = call.readLast<std::uint32_t, std::uint32_t>();
    const auto tickets = tickets_.find(uid);
    if (tickets == tickets_.end()) return call.answer(ResultCode::BadTicket);
    std::erase_if(tickets->second,
                  [&](const Ticket& ticket) { return now() - ticket.issuedAt > kTicketLifetimeSeconds; });
    const auto taken = std::erase_if(
        tickets->second, [&](const Ticket& ticket) { return ticket.number == number && ticket.peer == call.peer; });
    if (tickets->second.empty()) tickets_.erase(tickets);
    if (taken == 0) return call.answer(ResultCode::BadTicket);

    sessions_.prove(call.peer, uid, now());
    if (findPlayer(uid)) return call.answer(ResultCode::Success);
    mayCreatePlayer_[uid] = call.peer;
    call.answer(ResultCode::NoPlayerYet);
}

void Service::createPlayer(Call& call) {
    const auto [uid, name] = call.readLast<std::uint32_t, Text>();
    const auto allowed = mayCreatePlayer_.find(uid);
    if (allowed == mayCreatePlayer_.end() || allowed->second != call.peer) return call.reply.appendU32(0);
    store_.run("INSERT OR IGNORE INTO player(uid, name) VALUES(?, ?)", {uid, name});
    mayCreatePlayer_.erase(allowed);
    call.reply.appendU32(uid);
}

void Service::recordResources(Call& call) {
    const auto [oil, cash] = call.readLast<Text, Text>();
    if (!isDecimal(oil) || !isDecimal(cash)) throw HttpError::malformed();
    const auto player = provenCaller(call);
    if (!player) return;
    store_.run("UPDATE player SET oil = ?, cash = ? WHERE uid = ?", {oil, cash, player->uid});
    call.answer(ResultCode::Success);
}

std::optional<Service::Account> Service::findAccount(const char* condition, Database::Parameters parameters) {
    const std::string sql = std::string("SELECT uid, name, password, region FROM account WHERE ") + condition;
    const auto row = store_.run(sql.c_str(), parameters);
    if (!row) return std::nullopt;
    return Account{(*row)[0].number, (*row)[1].text, (*row)[2].text, static_cast<int>((*row)[3].number)};
}

// Without an account to return, it has answered the call. A password that comes while guesses at the account or from
// the address are held back is not even checked.
std::optional<Service::Account> Service::authenticate(Call& call, const Text& name, const Text& password) {
    auto account = findAccount("name = ?", {name});
    if (!account) {
        call.answer(ResultCode::NoSuchAccount);
        return std::nullopt;
    }
    if (!guesses_.mayTry(name, call.peer, now())) {
        call.answer(ResultCode::WrongPassword);
        return std::nullopt;
    }
    if (checkPassword(password, account->password)) {
        guesses_.succeeded(name, call.peer);
        return account;
    }
    guesses_.failed(name, call.peer, now());
    call.answer(ResultCode::WrongPassword);
    return std::nullopt;
}

std::optional<Service::Account> Service::findPlayer(std::uint32_t uid) {
    return findAccount("uid = (SELECT uid FROM player WHERE uid = ?)", {uid});
}

std::optional<std::uint32_t> Service::playerNumber(const Text& uid) {
    // Cloud-save requests print the id signed and the others unsigned.
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(uid.data(), uid.data() + uid.size(), number);
    if (error != std::errc() || end != uid.data() + uid.size() || number < INT32_MIN || number > UINT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(number);
}

std::optional<Service::Account> Service::findPlayerByText(const Text& uid) {
    const auto number = playerNumber(uid);
    if (!number) return std::nullopt;
    return findPlayer(*number);
}

Service::Account Service::callingPlayer(const Call& call) {
    const auto player = findPlayer(call.request.playerId());
    if (!player) throw HttpError::forbidden();
    return *player;
}

bool Service::isProven(const Call& call, std::int64_t uid) {
    return sessions_.isProven(call.peer, uid, now());
}

// The player that the header names, once it has proven itself from the caller's address. Without a player to return,
// it has answered the call as the game answers an expired login: by logging in again.
std::optional<Service::Account> Service::provenCaller(Call& call) {
    const Account player = callingPlayer(call);
    if (isProven(call, player.uid)) return player;
    call.answer(ResultCode::BadTicket);
    return std::nullopt;
}

}  // namespace server
