// Announcements, rewards and gift codes. Their file is read for each request, so an edit needs no restart.
#include <algorithm>

#include "server/Service.h"

namespace server {
namespace {

constexpr char kFallbackLanguage[] = "En";
constexpr std::size_t kRewardsPerReply = 255;

// The game claims money when the player takes it; a staff member joins as soon as the list arrives.
bool isClaimedByGame(const Content::Reward& reward) {
    return reward.type == "coin" || reward.type == "oil";
}

}  // namespace

void Service::announcement(Call& call) {
    const auto [language, platform] = call.readLast<Text, Text>();
    auto texts = Content::load(contentFile_).announcements;
    call.reply.append(texts[texts.contains(language) ? language : kFallbackLanguage]);
}

void Service::pendingRewards(Call& call) {
    const auto [name] = call.readLast<Text>();
    const Account player = callingPlayer(call);
    // Listing a staff member counts as its claim.
    if (player.name != name || !isProven(call, player.uid)) throw HttpError::forbidden();

    auto rewards = unclaimedRewards(player);
    rewards.resize(std::min(rewards.size(), kRewardsPerReply));
    call.reply.appendU8(static_cast<std::uint8_t>(rewards.size()));
    for (const Content::Reward& reward : rewards) {
        call.reply.appendU32(static_cast<std::uint32_t>(reward.id));
        call.reply.append(reward.json);
        if (!isClaimedByGame(reward)) markClaimed(player, reward.id);
    }
}

void Service::claimReward(Call& call) {
    const auto [id] = call.readLast<std::int32_t>();
    const auto player = provenCaller(call);
    if (!player) return;
    const auto rewards = unclaimedRewards(*player);
    if (std::ranges::find(rewards, id, &Content::Reward::id) == rewards.end()) {
        return call.answer(ResultCode::NoSuchReward);
    }
    markClaimed(*player, id);
    call.answer(ResultCode::Success);
}

void Service::claimGiftCode(Call& call) {
    const auto [code, identity, platform, version] = call.readLast<Text, Text, Text, Text>();
    // A device counts as its account, or the code could be claimed once as each.
    auto player = findPlayerByText(identity);
    if (player && !isProven(call, player->uid)) return call.answer(ResultCode::BadTicket);
    if (!player) player = findAccount("uid = (SELECT uid FROM device WHERE id = ?)", {identity});
    if (!player) return call.answer(ResultCode::UnknownUser);

    const Content content = Content::load(contentFile_);
    const auto gifts = content.giftCodes.find(code);
    if (gifts == content.giftCodes.end()) return call.answer(ResultCode::NoSuchGiftCode);
    if (store_.run("SELECT 1 FROM claimedGiftCode WHERE uid = ? AND code = ?", {player->uid, code})) {
        return call.answer(ResultCode::AlreadyClaimed);
    }
    store_.run("INSERT INTO claimedGiftCode(uid, code) VALUES(?, ?)", {player->uid, code});
    call.answer(ResultCode::Success);
    call.reply.append(gifts->second);
}

std::vector<Content::Reward> Service::unclaimedRewards(const Account& account) {
    auto rewards = Content::load(contentFile_).rewards;
    std::erase_if(rewards, [&](const Content::Reward& reward) {
        return (!reward.account.empty() && reward.account != account.name) ||
               store_.run("SELECT 1 FROM claimedReward WHERE uid = ? AND reward = ?", {account.uid, reward.id});
    });
    return rewards;
}

void Service::markClaimed(const Account& account, int rewardId) {
    store_.run("INSERT OR IGNORE INTO claimedReward(uid, reward) VALUES(?, ?)", {account.uid, rewardId});
}

}  // namespace server
