/*
 * Plays music and effects through SDL_mixer, with all state in one `Mixer` that outlives every
 * caller. Names, the pause flag and ids are recorded whether or not a sound can be made, so
 * callers get the same answers without a device. Effects are loaded once and kept until the device
 * closes; music is loaded for each `playMusic` and freed on stopping.
 */
#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace stage::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
// A hundred coins collected in one frame should not be a hundred times as loud.
constexpr int kMostCopiesOfAnEffect = 3;

struct Mixer {
    bool open = false;
    Mix_Music* music = nullptr;
    std::string musicFile;
    bool musicPaused = false;
    // Null for a file that cannot be played.
    std::map<std::string, Mix_Chunk*> effects;
    std::array<EffectId, kChannels> idOnChannel{};
    EffectId lastId = 0;
    std::string lastEffect;
};

Mixer& mixer() {
    static auto* instance = new Mixer;
    return *instance;
}

template <class Sound, class Loader>
Sound* load(const std::string& file, Loader loader) {
    // The file is looked for before the device is considered, so a missing one is reported even
    // when nothing can play.
    const std::string path = files::find(file);
    if (path.empty()) reportBadAsset("file", file);
    if (path.empty() || !mixer().open) return nullptr;
    Sound* sound = loader(path.c_str());
    if (!sound) reportBadAsset("file", file, Mix_GetError());
    return sound;
}

// The mixer's own loader leaves the file open when it does not know its format.
Mix_Chunk* loadChunk(const char* path) {
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    return chunk;
}

Mix_Chunk* effect(const std::string& file) {
    // The entry is made before loading and keeps a null after a failure, so a bad file is tried
    // and reported once, not at every play.
    const auto [entry, isNew] = mixer().effects.try_emplace(file);
    if (isNew) entry->second = load<Mix_Chunk>(file, loadChunk);
    return entry->second;
}

int copiesPlaying(const Mix_Chunk* chunk) {
    int copies = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        // Both tests are needed: a channel still remembers its last chunk after it has finished.
        // Paused copies count as playing.
        copies += Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
    }
    return copies;
}

template <class Operation>
void onChannelOf(EffectId id, Operation operation) {
    // Ids stay here after their effect ends, until the channel is used again. From then on the old
    // id is not found, so it cannot stop the newer sound. Zero marks a channel not yet used.
    const auto& ids = mixer().idOnChannel;
    const auto found = std::ranges::find(ids, id);
    if (id != 0 && found != ids.end()) operation(static_cast<int>(found - ids.begin()));
}

}  // namespace

void openDevice() {
    if (mixer().open) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        log("audio => no sound device (%s)", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    // Effects asked for while the device was closed were stored as null; forgetting them lets them
    // load now.
    mixer().effects.clear();
    mixer().open = true;
}

void closeDevice() {
    if (!mixer().open) return;
    // Music and channels stop before the chunks are freed, and everything is freed before the
    // mixer closes.
    stopMusic();
    stopAllEffects();
    for (const auto& [file, chunk] : mixer().effects) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Resets all but the counter: if the last id was 7, the next is 8 even after reopening, so old
    // ids never name a new effect.
    mixer() = {.lastId = mixer().lastId};
}

void playMusic(const std::string& file, bool loop) {
    // A copy, since `file` may be the current track's name, which stopping clears.
    std::string track = file;
    stopMusic();
    mixer().music = load<Mix_Music>(track, Mix_LoadMUS);
    mixer().musicFile = std::move(track);
    if (mixer().music) Mix_PlayMusic(mixer().music, loop ? -1 : 1);
}

void stopMusic() {
    if (mixer().music) Mix_FreeMusic(mixer().music);
    mixer().music = nullptr;
    mixer().musicFile.clear();
    mixer().musicPaused = false;
}

void pauseMusic() {
    mixer().musicPaused = true;
    if (mixer().music) Mix_PauseMusic();
}

void resumeMusic() {
    mixer().musicPaused = false;
    if (mixer().music) Mix_ResumeMusic();
}

const std::string& currentMusic() {
    return mixer().musicFile;
}

bool isMusicPlaying() {
    return !mixer().musicFile.empty() && !mixer().musicPaused;
}

void preloadEffect(const std::string& file) {
    effect(file);
}

EffectId playEffect(const std::string& file, bool loop) {
    const EffectId id = ++mixer().lastId;
    mixer().lastEffect = file;
    Mix_Chunk* chunk = effect(file);
    // The id is returned even when nothing sounds, as for a fourth simultaneous copy. Such an id
    // matches no channel, so pausing or stopping it does nothing.
    if (!chunk || copiesPlaying(chunk) >= kMostCopiesOfAnEffect) return id;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // The channel is negative when all of them are busy.
    if (channel >= 0) mixer().idOnChannel.at(channel) = id;
    return id;
}

void pauseEffect(EffectId id) {
    onChannelOf(id, Mix_Pause);
}

void resumeEffect(EffectId id) {
    onChannelOf(id, Mix_Resume);
}

void stopEffect(EffectId id) {
    onChannelOf(id, Mix_HaltChannel);
}

void stopAllEffects() {
    if (mixer().open) Mix_HaltChannel(-1);
}

const std::string& lastEffect() {
    return mixer().lastEffect;
}

}  // namespace stage::audio
