// The state of the rewarded video: loaded, loading or playing.
#include "core/Bridge.h"
#include "core/IronvaleBridge.h"
#include "core/JavaClass.h"
#include "core/SdkEvent.h"
#include "core/SdkProtocol.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"

namespace {

using AdEventType = Bridge::AdEventType;

// After this many failures in a row only a video that starts asks for another.
constexpr int kMaxFailedLoads = 2;

bool ready = false;
bool loading = false;
bool playing = false;
int failedLoads = 0;
std::function<void(AdEventType)> adCallback;

void report(AdEventType event) {
    // A copy, since the callback may play the next video.
    if (const auto callback = adCallback) callback(event);
}

// The music is only paused, not switched off, so that nothing of it is stored should the game end meanwhile.
void beginVideo() {
    playing = true;
    stage::audio::pauseMusic();
}

void endVideo() {
    if (playing) stage::audio::resumeMusic();
    playing = false;
}

void onSdkAnswer(const std::string& json) {
    const auto code = SdkEvent(json).errorCode();
    if (!code) return;
    loading = false;

    if (code == sdk::kAdLoaded) {
        failedLoads = 0;
        ready = true;
    } else if (code == sdk::kAdLoadFailed) {
        ready = false;
        ++failedLoads;
    } else if (code == sdk::kAdStarted) {
        beginVideo();
        report(AdEventType::Started);
        ready = false;
        Bridge::loadAd();
    } else if (code == sdk::kAdFinished || code == sdk::kAdClosed) {
        report(code == sdk::kAdFinished ? AdEventType::Finished : AdEventType::Closed);
        endVideo();
    } else if (code == sdk::kAdCancelled) {
        endVideo();
        report(AdEventType::Cancelled);
    }
}

}  // namespace

void Bridge::adInit() {
    IronvaleBridge::setCallbackByEvent(sdk::kAdEvent, onSdkAnswer);
}

bool Bridge::isAdReady() {
    if (!ready && !loading && failedLoads < kMaxFailedLoads) loadAd();
    return ready;
}

bool Bridge::isAdPlaying() {
    return playing;
}

void Bridge::loadAd() {
    loading = true;
    kActivity.call("loadAd");
}

void Bridge::playAd(const std::string& /*adId*/, std::function<void(AdEventType)> callback) {
    adCallback = std::move(callback);
    showAd();
}

void Bridge::showAd() {
    kActivity.call("showAd");
}

void Bridge::onAdEvent() {
    const std::string name = stage::settings().getString("onAdEvent=EventName");
    if (name == "TT_AD_SHOW") report(AdEventType::Started);
    if (name == "TT_AD_FINISH") report(AdEventType::Finished);
    if (name == "TT_AD_CLOSE") report(AdEventType::Closed);
    if (name == "TT_AD_CANCEL") report(AdEventType::Cancelled);
}
