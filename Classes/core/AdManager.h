// Shows a rewarded video for a named placement, calls the placement back with the outcome and reports it to analytics.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class AdManager {
public:
    // A video watched to its end gives Rewarded and then Closed.
    enum class RewardEvent { Closed = 2, Rewarded = 3, Cancelled = 4 };
    using Callback = std::function<void(const std::string& adId)>;
    using Outcome = std::pair<RewardEvent, Callback>;

    AdManager() = delete;

    static void Init();
    static void onBackground() {}
    static void onForeground() {}

    // Starts loading a video when none is at hand.
    static bool IsRewardReady();

    // The callbacks outlive the panel that gives them: wrap them in `whileAlive`.
    static void ShowRewardAd(const std::string& adId, const std::vector<Outcome>& outcomes);
    static void ShowRewardAd(const std::string& adId, const Outcome& first, const Outcome& second);
    static void ShowRewardAd(const std::string& adId, const Outcome& first, const Outcome& second,
                             const Outcome& third);
};
