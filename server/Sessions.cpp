#include "server/Sessions.h"

#include <algorithm>

namespace server {

void Sessions::prove(const std::string& peer, std::int64_t uid, std::int64_t now) {
    if (byPeer_.size() >= sweepAbove_) forgetIdle(now);
    auto& proofs = byPeer_[peer];
    std::erase_if(proofs, [&](const Proof& proof) { return proof.uid == uid || now - proof.lastSeen > kIdleSeconds; });
    if (proofs.size() == kPlayersPerAddress) {
        proofs.erase(std::ranges::min_element(proofs, {}, &Proof::lastSeen));
    }
    proofs.push_back({uid, now, now});
}

bool Sessions::isProven(const std::string& peer, std::int64_t uid, std::int64_t now) {
    Proof* proof = find(peer, uid, now);
    if (proof) proof->lastSeen = now;
    return proof != nullptr;
}

bool Sessions::isFreshlyProven(const std::string& peer, std::int64_t uid, std::int64_t now) {
    const Proof* proof = find(peer, uid, now);
    return proof && now - proof->provenAt <= kFreshProofSeconds;
}

Sessions::Proof* Sessions::find(const std::string& peer, std::int64_t uid, std::int64_t now) {
    const auto proofs = byPeer_.find(peer);
    if (proofs == byPeer_.end()) return nullptr;
    const auto proof = std::ranges::find(proofs->second, uid, &Proof::uid);
    if (proof == proofs->second.end() || now - proof->lastSeen > kIdleSeconds) return nullptr;
    return &*proof;
}

// Each address has its entry until a sweep, which comes when their number has doubled since the last one.
void Sessions::forgetIdle(std::int64_t now) {
    for (auto entry = byPeer_.begin(); entry != byPeer_.end();) {
        std::erase_if(entry->second, [&](const Proof& proof) { return now - proof.lastSeen > kIdleSeconds; });
        entry = entry->second.empty() ? byPeer_.erase(entry) : std::next(entry);
    }
    sweepAbove_ = std::max<std::size_t>(1024, 2 * byPeer_.size());
}

}  // namespace server
