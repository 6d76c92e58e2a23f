// Answers the game's requests from the store. It knows no sockets: a test or a fuzzer calls `handle` directly.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/Call.h"
#include "server/Content.h"
#include "server/Database.h"
#include "server/GuessLimit.h"
#include "server/Options.h"
#include "server/Sessions.h"

namespace server {

struct Request {
    std::string method = "POST";
    std::string path = "/client_rpc";
    std::map<std::string, std::string> query;
    std::string body;
    std::string peer;  // the caller's address
    int region = 0;    // position in kRegionKeys of the region that received it
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

class Service {
public:
    // A cloud save, compressed, is a few kilobytes; the game unpacks at most 16 MiB.
    static constexpr std::size_t kMaxSaveSize = 2 << 20;
    // The saves of one player, one for each platform that it plays on.
    static constexpr std::int64_t kMaxPlatformsPerPlayer = 4;
    static constexpr std::size_t kMaxBodySize = kMaxSaveSize + (64 << 10);
    // Of a device id, which is kept for its binding and its real-name record.
    static constexpr std::size_t kMaxDeviceIdLength = 256;

    // Throws std::runtime_error when the store cannot be opened.
    explicit Service(Options options);

    // The addresses that replies send the game to; at first those that follow from the options.
    void setAddresses(const RegionAddresses& addresses);

    // Any thread may call it. It never throws, and only a reply of status 200 has changed anything.
    Reply handle(const Request& request);
    // Whether handling the request works out a password's hash: a sign-up or a reset with a password, or a login or a
    // contact's binding, whoever the account. Any thread may call it, without waiting for the store.
    static bool isCostly(const Request& request);

private:
    struct Account {
        std::int64_t uid = 0;
        std::string name;
        std::string password;
        int region = 0;
    };

    // The password that a request carries: one to hash for an account or a reset, or one to check.
    struct Password {
        Text name;  // of the account, where it is to be checked
        Text text;
        bool isNew = false;
    };

    // A password's scrypt, worked out before the lock, so that a flood of passwords holds up nobody else.
    struct Scrypt {
        std::string password;
        std::string newHash;  // of the password, for an account or a reset
        std::string stored;   // the hash that the password was checked against
        std::optional<bool> matches;
    };

    // Service.cpp
    static Password passwordOf(const Request& request);
    Scrypt hashOutsideTheLock(const Request& request);
    std::string hashNewPassword(const Text& password) const;
    bool checkPassword(const Text& password, const std::string& stored) const;
    Reply route(const Request& request);
    Reply answerRpc(const Request& request, void (Service::*dispatch)(Call&));
    void clientRpc(Call& call);
    void playerRpc(Call& call);
    Reply serverList() const;
    void logError(Call& call);
    void writeServer(Call& call, int region) const;
    std::int64_t now() const;

    // ServiceAccounts.cpp
    void accountOperation(Call& call);
    void signUp(Call& call, bool withPassword);
    void bindContact(Call& call);
    void findLoginServer(Call& call);
    void logIn(Call& call);
    void gameLogIn(Call& call);
    void createPlayer(Call& call);
    void recordResources(Call& call);
    std::optional<Account> findAccount(const char* condition, Database::Parameters parameters);
    std::optional<Account> authenticate(Call& call, const Text& name, const Text& password);
    std::optional<Account> findPlayer(std::uint32_t uid);
    static std::optional<std::uint32_t> playerNumber(const Text& uid);
    std::optional<Account> findPlayerByText(const Text& uid);
    Account callingPlayer(const Call& call);
    bool isProven(const Call& call, std::int64_t uid);
    std::optional<Account> provenCaller(Call& call);

    // ServicePasswordReset.cpp
    int askPasswordReset(const Request& request);
    Reply confirmPasswordReset(const Request& request);

    // ServiceSaves.cpp
    void saveServer(Call& call);
    void migrateSave(Call& call);
    void recordTime(Call& call);
    void cloudSaveAbility(Call& call);
    void upload(Call& call);
    void download(Call& call);
    void releaseBinding(Call& call, const Text& device);
    std::optional<Account> admitDevice(Call& call, const Text& uid, const Text& device);
    std::optional<Account> admitTransfer(Call& call, const Text& uid, const Text& platform, const Text& device,
                                         const Text& signature);

    // ServiceGifts.cpp
    void announcement(Call& call);
    void pendingRewards(Call& call);
    void claimReward(Call& call);
    void claimGiftCode(Call& call);
    std::vector<Content::Reward> unclaimedRewards(const Account& account);
    void markClaimed(const Account& account, int rewardId);

    // ServiceRealName.cpp
    bool mayActAs(const Call& call, const Text& identity);
    void verifyRealName(Call& call);
    void queryRealName(Call& call);

    const Options options_;
    const std::filesystem::path contentFile_;
    std::mutex mutex_;
    RegionAddresses addresses_;
    Database store_;
    // A ticket only bridges the moment between two requests of a login, so it never goes to disk.
    struct Ticket {
        std::uint32_t number = 0;
        std::string peer;
        std::int64_t issuedAt = 0;
    };
    std::map<std::int64_t, std::deque<Ticket>> tickets_;
    std::map<std::int64_t, std::string> mayCreatePlayer_;  // from that address
    Sessions sessions_;
    GuessLimit guesses_;
    const Scrypt* scrypt_ = nullptr;  // of the request being answered
};

}  // namespace server
