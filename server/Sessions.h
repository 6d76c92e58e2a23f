// Which players have proven themselves from which address. After the login, a request names its player by number
// alone, so the address that the password or the ticket came from is all that tells the player from a stranger.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace server {

class Sessions {
public:
    // Binding a device to an account needs a proof this recent.
    static constexpr std::int64_t kFreshProofSeconds = 10 * 60;
    // A session ends when its player has asked nothing from its address for this long.
    static constexpr std::int64_t kIdleSeconds = 24 * 60 * 60;
    // Players behind one address, as in a household or behind a carrier's gateway; the longest idle goes first.
    static constexpr std::size_t kPlayersPerAddress = 32;

    // The player's password, or a ticket that it was given, has just come from `peer`.
    void prove(const std::string& peer, std::int64_t uid, std::int64_t now);
    // Whether the player has a session at `peer`. Asking keeps the session going.
    bool isProven(const std::string& peer, std::int64_t uid, std::int64_t now);
    // Whether the player's last proof from `peer` is recent enough to bind a device.
    bool isFreshlyProven(const std::string& peer, std::int64_t uid, std::int64_t now);

private:
    struct Proof {
        std::int64_t uid = 0;
        std::int64_t provenAt = 0;
        std::int64_t lastSeen = 0;
    };

    Proof* find(const std::string& peer, std::int64_t uid, std::int64_t now);
    void forgetIdle(std::int64_t now);

    std::map<std::string, std::vector<Proof>> byPeer_;
    std::size_t sweepAbove_ = 1024;
};

}  // namespace server
