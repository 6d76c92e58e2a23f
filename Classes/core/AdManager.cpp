/*
 * Keeps the callbacks of each placement in one table that lives as long as the process, and routes
 * what happens to a video back to them. ShowRewardAd refills the placement's entry, then gives
 * Bridge::playAd a lambda that carries the placement's id. Later events enter through forward,
 * which logs the outcome before it runs the callback.
 */
#include "core/AdManager.h"

#include <map>

#include "core/Analytics.h"
#include "core/Bridge.h"
#include "core/ThinkingDataBridge.h"

namespace {

using RewardEvent = AdManager::RewardEvent;
using Callbacks = std::map<RewardEvent, AdManager::Callback>;

// An unknown placement gets an empty entry here, so callers need no check of their own.
Callbacks& callbacksOf(const std::string& adId) {
    static auto* rewardTable = new std::map<std::string, Callbacks>;
    return (*rewardTable)[adId];
}

// An outcome that the placement gave no callback for comes up as an empty function and is skipped.
void tellPlacement(const std::string& adId, RewardEvent event) {
    // A copy, since the callback may show the placement's next video.
    if (const auto callback = callbacksOf(adId)[event]) callback(adId);
}

void logAdEvent(const std::string& name, const std::string& adId) {
    ThinkingDataBridge::logUserEvent(name, {{"ad_id", adId}});
}

void forward(const std::string& adId, Bridge::AdEventType event) {
    // The two enums number their outcomes differently, Finished being 1 and Rewarded 3, so they
    // are matched case by case and cannot be cast.
    switch (event) {
        case Bridge::AdEventType::Started: break;
        case Bridge::AdEventType::Finished:
            logAdEvent("ad_claim_rewards", adId);
            tellPlacement(adId, RewardEvent::Rewarded);
            break;
        case Bridge::AdEventType::Closed:
            logAdEvent("ad_play_finish", adId);
            tellPlacement(adId, RewardEvent::Closed);
            break;
        case Bridge::AdEventType::Cancelled:
            Analytics::LogEvent(adId + "_reward_cancelled");
            tellPlacement(adId, RewardEvent::Cancelled);
            break;
    }
}

}  // namespace

void AdManager::Init() {
    Bridge::adInit();
}

bool AdManager::IsRewardReady() {
    return Bridge::isAdReady();
}

void AdManager::ShowRewardAd(const std::string& adId, const std::vector<Outcome>& outcomes) {
    Callbacks& callbacks = callbacksOf(adId);
    // Without this, an outcome given at an earlier showing but left out now would still be called.
    callbacks.clear();
    for (const auto& [event, callback] : outcomes) callbacks[event] = callback;

    Bridge::playAd(adId, [adId](Bridge::AdEventType event) { forward(adId, event); });
    logAdEvent("ad_click_play", adId);
}

void AdManager::ShowRewardAd(const std::string& adId, const Outcome& first, const Outcome& second) {
    ShowRewardAd(adId, std::vector{first, second});
}

void AdManager::ShowRewardAd(const std::string& adId, const Outcome& first, const Outcome& second,
                             const Outcome& third) {
    ShowRewardAd(adId, std::vector{first, second, third});
}
