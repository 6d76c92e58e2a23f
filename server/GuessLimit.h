// Slows the guessing of passwords down. After a few wrong passwords in a row, an account, or an address, has its next
// password checked only once a pause has passed since the last failure, and each further failure doubles the pause.
// A password that comes too early is not checked at all and counts as wrong, so the guesser learns nothing and costs
// the server nothing. An account's own addresses, those that it last logged in from, are not held back by a stranger's
// guesses at it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace server {

class GuessLimit {
public:
    static constexpr int kFreeFailuresPerAccount = 5;
    // Higher, since many players may share an address.
    static constexpr int kFreeFailuresPerAddress = 20;
    static constexpr std::int64_t kLongestPauseSeconds = 15 * 60;
    // A day without a failure clears the count.
    static constexpr std::int64_t kForgetSeconds = 24 * 60 * 60;

    // Whether a password for `account` from `peer` may be checked now.
    bool mayTry(const std::string& account, const std::string& peer, std::int64_t now) const;
    void failed(const std::string& account, const std::string& peer, std::int64_t now);
    void succeeded(const std::string& account, const std::string& peer);

private:
    struct Failures {
        int count = 0;
        std::int64_t last = 0;
    };
    struct Counts {
        std::map<std::string, Failures> entries;
        std::size_t sweptDownTo = 0;
    };

    static bool isPaused(const Counts& counts, const std::string& key, int freeFailures, std::int64_t now);
    static void count(Counts& counts, const std::string& key, std::int64_t now);
    bool isKnownPeer(const std::string& account, const std::string& peer) const;

    Counts byAccount_;
    Counts byPeer_;
    std::map<std::string, std::deque<std::string>> knownPeers_;
};

}  // namespace server
