// One music track and any number of effects. Until a device is open, or when there is none, everything is silent and
// otherwise behaves the same. Files are found by the search paths. Engine thread only.
#pragma once

#include <string>

namespace stage::audio {

// Never 0, and never handed out twice.
using EffectId = unsigned;

void openDevice();
void closeDevice();

void playMusic(const std::string& file, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();
// Empty when stopped.
const std::string& currentMusic();
bool isMusicPlaying();

void preloadEffect(const std::string& file);
EffectId playEffect(const std::string& file, bool loop = false);
void pauseEffect(EffectId id);
void resumeEffect(EffectId id);
void stopEffect(EffectId id);
void stopAllEffects();
// The file of the latest playEffect.
const std::string& lastEffect();

}  // namespace stage::audio
