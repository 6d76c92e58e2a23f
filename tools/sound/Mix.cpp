/*
 * Turns a list of notes into two finished channels. Notes are rendered and summed, and each
 * channel gets its echoes. A loop then folds its tail back onto its start, while an effect loses
 * its silent end. The level is set after the folding, which changes the loudness, but before the
 * trimming, whose threshold is meant for the final volume; the fades come last.
 */
#include "tools/sound/Mix.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "tools/sound/Instrument.h"
#include "tools/sound/Score.h"

namespace synth {
namespace {

// Three seconds for releases and echoes to ring out. `placeNotes` writes past a note's end by its
// release without checking, so each release must stay shorter than this.
constexpr size_t kTail = 3 * kSampleRate;
constexpr size_t kFadeIn = kSampleRate / 1000;
constexpr size_t kFadeOut = kSampleRate / 200;
// The ear judges a short sound by its loudest tenth of a second.
constexpr size_t kEffectWindow = kSampleRate / 10;
constexpr float kCeiling = 0.8f;
constexpr float kInaudible = 0.0005f;

Stereo placeNotes(const Score& score) {
    // Starting from the loop's length keeps silent bars at its end.
    double end = score.loopSeconds;
    for (const Note& note : score.notes) end = std::max(end, note.start + note.seconds);
    Stereo sound;
    for (auto& channel : sound) channel.resize(size_t(end * kSampleRate) + kTail);

    std::map<std::tuple<const Instrument*, int, long>, std::vector<float>> played;
    for (const Note& note : score.notes) {
        // A repeated note is rendered once. Lengths that round to the same millisecond share
        // samples; gain and pan are left out of the key because they are applied below.
        auto& samples = played[{note.instrument, note.pitch, std::lround(note.seconds * 1000)}];
        if (samples.empty()) samples = play(*note.instrument, note.pitch, note.seconds);
        // Pan -1 gives angle 0, all left; 0 gives 0.71 on both sides; 1 is all right. The squares
        // of the two gains add up to 1, so the power stays the same across the stage.
        const double angle = (note.pan + 1) * std::numbers::pi / 4;
        const size_t start = note.start * kSampleRate;
        const float left = note.gain * std::cos(angle);
        const float right = note.gain * std::sin(angle);
        for (size_t i = 0; i < samples.size(); ++i) {
            sound[0][start + i] += left * samples[i];
            sound[1][start + i] += right * samples[i];
        }
    }
    return sound;
}

// Damped echoes side by side, then all-pass filters to blur them. `spread` sets the two channels apart.
void addRoom(std::vector<float>& channel, double share, int spread) {
    constexpr int kEchoes[] = {1153, 1277, 1399, 1511, 1637, 1759};
    constexpr int kBlurs[] = {547, 373, 211};
    constexpr float kFeedback = 0.78f;
    constexpr float kBrightness = 0.55f;
    constexpr float kBlur = 0.5f;
    // Keeps dying echoes away from the denormal numbers, which are slow.
    constexpr float kFloor = 1e-12f;

    std::vector<float> wet(channel.size());
    for (const int delay : kEchoes) {
        std::vector<float> line(delay + spread);
        float damped = 0;
        for (size_t i = 0; i < channel.size(); ++i) {
            // The line is a ring: this slot holds what was written one full line ago, and must be
            // read before it is overwritten.
            float& echo = line[i % line.size()];
            wet[i] += echo / std::size(kEchoes);
            // A low-pass inside the feedback, so high tones die sooner than low ones. The feedback
            // has to stay below 1 for the echoes to fade at all.
            damped += kBrightness * (echo - damped);
            echo = channel[i] + kFeedback * damped + kFloor;
        }
    }
    for (const int delay : kBlurs) {
        std::vector<float> line(delay + spread);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& echo = line[i % line.size()];
            const float fed = wet[i] + kBlur * echo;
            wet[i] = echo - kBlur * fed;
            echo = fed;
        }
    }
    // The dry sound stays whole and `share` scales only the echoes, so a room of 0 changes
    // nothing.
    for (size_t i = 0; i < channel.size(); ++i) channel[i] += share * wet[i];
}

// The modulo lets a tail longer than the loop go round several times: with a loop of 1 second, the
// samples at 1, 2 and 3 seconds all land on the first. `length` must not be 0.
void wrapAround(std::vector<float>& channel, size_t length) {
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
}

double loudestRms(const Stereo& sound, size_t window) {
    const auto power = [&](size_t i) { return (sound[0][i] * sound[0][i] + sound[1][i] * sound[1][i]) / 2.0; };
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < sound[0].size(); ++i) {
        // The sum slides along, adding the newest sample and dropping the one that leaves the
        // window. A sound shorter than the window counts as if padded with silence.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / window);
}

void bringToLevel(Stereo& sound, double level, size_t window) {
    float peak = 0;
    for (const auto& channel : sound) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    // The smaller gain wins. At -20 dB the target is 0.1: an RMS of 0.05 asks for 2, but a peak of
    // 0.5 allows only 1.6.
    const float gain = std::min<float>(std::pow(10, level / 20) / loudestRms(sound, window), kCeiling / peak);
    for (auto& channel : sound) {
        for (float& sample : channel) sample *= gain;
    }
}

void trimSilence(Stereo& sound) {
    size_t length = sound[0].size();
    // Stopping at the window's length leaves enough samples for `fadeEnds`, which does not check.
    while (length > kEffectWindow && std::abs(sound[0][length - 1]) + std::abs(sound[1][length - 1]) < kInaudible)
        --length;
    for (auto& channel : sound) channel.resize(length);
}

// Loops get this too: a player may leave a gap between two rounds, and the gap must not click.
void fadeEnds(std::vector<float>& channel) {
    for (size_t i = 0; i < kFadeIn; ++i) channel[i] *= float(i) / kFadeIn;
    for (size_t i = 0; i < kFadeOut; ++i) channel[channel.size() - 1 - i] *= float(i) / kFadeOut;
}

}  // namespace

Stereo mix(const Score& score) {
    constexpr int kStereoSpread = 29;
    Stereo sound = placeNotes(score);
    addRoom(sound[0], score.room, 0);
    addRoom(sound[1], score.room, kStereoSpread);
    if (const size_t loop = score.loopSeconds * kSampleRate) {
        for (auto& channel : sound) wrapAround(channel, loop);
        bringToLevel(sound, score.level, loop);
    } else {
        bringToLevel(sound, score.level, kEffectWindow);
        trimSilence(sound);
    }
    for (auto& channel : sound) fadeEnds(channel);
    return sound;
}

}  // namespace synth
