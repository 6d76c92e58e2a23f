/*
 * Holds the switches for music and effects, the requested track and the running turbo sound, all
 * shared by the methods below. initSoundSettings() has to run first, since both switches are off
 * until it has read the settings. The settings store "mute" while the variables store "on", so
 * each value is turned round when read or written.
 */
#include "BVResUtil.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"

namespace audio = stage::audio;

namespace {

constexpr const char* kBgmMuteKey = "bgmMute";
constexpr const char* kSfxMuteKey = "sfxMute";
constexpr const char* kPreloadedEffects[] = {"cooked.mp3",        "coin.mp3",        "machine-finish.mp3",
                                             "machine-setup.mp3", "turbo.mp3",       "touch.mp3",
                                             "stomach-bump.mp3",  "glass-break.mp3", "btn.wav"};

bool initialised = false;
bool bgmOn = false;
bool sfxOn = false;
// The track last asked for, even if music was off at the time, so that setBgmOn() can start it
// later.
std::string currentTrack;
// 0 while the turbo sound is silent. The engine never hands an id out twice, so it cannot come to mean another effect.
audio::EffectId turboId = 0;

}  // namespace

// Later calls return at once and do not read the settings again.
void BVResUtil::initSoundSettings() {
    if (initialised) return;
    initialised = true;
    bgmOn = !stage::settings().getBool(kBgmMuteKey);
    sfxOn = !stage::settings().getBool(kSfxMuteKey);
    for (const char* file : kPreloadedEffects) audio::preloadEffect(file);
}

bool BVResUtil::isBgmOn() {
    return bgmOn;
}

bool BVResUtil::isSfxOn() {
    return sfxOn;
}

void BVResUtil::setBgmOn(bool on) {
    stage::settings().set(kBgmMuteKey, !on);
    bgmOn = on;
    if (!on) {
        audio::stopMusic();
    } else if (!currentTrack.empty()) {
        audio::playMusic(currentTrack);
    }
}

void BVResUtil::setSfxOn(bool on) {
    stage::settings().set(kSfxMuteKey, !on);
    sfxOn = on;
    if (on) return;
    audio::stopAllEffects();
    // The turbo sound was stopped with the others, so its id must not be resumed by the next
    // playTurbo().
    turboId = 0;
}

// Asking for the current track again does not restart it. With music off the request is only
// remembered.
void BVResUtil::playBgm(const std::string& file) {
    if (bgmOn && file != currentTrack) audio::playMusic(file);
    currentTrack = file;
}

void BVResUtil::playSfx(const std::string& file) {
    if (sfxOn) audio::playEffect(file);
}

// The turbo sound takes the place of the music: on pauses the track, off resumes it. A repeated
// "on" resumes the sound already held in turboId instead of starting a second one, and then the
// file is not looked at.
void BVResUtil::playTurbo(const std::string& file, bool on) {
    if (!bgmOn || !sfxOn) return;
    if (!on) {
        if (turboId) audio::stopEffect(turboId);
        turboId = 0;
        audio::resumeMusic();
        return;
    }
    audio::pauseMusic();
    if (turboId) {
        audio::resumeEffect(turboId);
    } else {
        turboId = audio::playEffect(file, true);
    }
}
