#include "server/GuessLimit.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kKnownPeersPerAccount = 4;
constexpr std::size_t kFewestBeforeSweep = 4096;

}  // namespace

bool GuessLimit::mayTry(const std::string& account, const std::string& peer, std::int64_t now) const {
    if (isPaused(byPeer_, peer, kFreeFailuresPerAddress, now)) return false;
    return isKnownPeer(account, peer) || !isPaused(byAccount_, account, kFreeFailuresPerAccount, now);
}

void GuessLimit::failed(const std::string& account, const std::string& peer, std::int64_t now) {
    count(byAccount_, account, now);
    count(byPeer_, peer, now);
}

// The count stays: the owner's login says nothing of whoever is guessing.
void GuessLimit::succeeded(const std::string& account, const std::string& peer) {
    auto& peers = knownPeers_[account];
    std::erase(peers, peer);
    if (peers.size() == kKnownPeersPerAccount) peers.pop_front();
    peers.push_back(peer);
}

bool GuessLimit::isPaused(const Counts& counts, const std::string& key, int freeFailures, std::int64_t now) {
    const auto failures = counts.entries.find(key);
    if (failures == counts.entries.end() || failures->second.count < freeFailures) return false;
    const int doublings = std::min(failures->second.count - freeFailures, 30);
    const std::int64_t pause = std::min<std::int64_t>(kLongestPauseSeconds, std::int64_t{1} << doublings);
    return now < failures->second.last + pause;
}

// Each key keeps its entry until a sweep, which comes when their number has doubled since the last one.
void GuessLimit::count(Counts& counts, const std::string& key, std::int64_t now) {
    if (counts.entries.size() >= std::max(kFewestBeforeSweep, 2 * counts.sweptDownTo)) {
        std::erase_if(counts.entries, [&](const auto& entry) { return now - entry.second.last >= kForgetSeconds; });
        counts.sweptDownTo = counts.entries.size();
    }
    Failures& failures = counts.entries[key];
    if (now - failures.last >= kForgetSeconds) failures.count = 0;
    ++failures.count;
    failures.last = now;
}

bool GuessLimit::isKnownPeer(const std::string& account, const std::string& peer) const {
    const auto peers = knownPeers_.find(account);
    return peers != knownPeers_.end() && std::ranges::find(peers->second, peer) != peers->second.end();
}

}  // namespace server
