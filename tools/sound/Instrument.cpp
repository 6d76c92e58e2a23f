/*
 * Builds one note as mono samples from a constant table of instruments. `play` sums the fading
 * sines and, where an instrument has it, filtered noise into one buffer, then shapes the whole
 * with a rise and a fall, so neither source needs to start or stop cleanly by itself. Nothing is
 * kept between calls and the noise restarts from the same seed, so equal arguments give equal
 * samples.
 */
#include "tools/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace synth {

struct Instrument {
    struct Partial {
        double ratio;
        double gain;
        double decay;  // seconds to fall to 1/e
    };
    std::vector<Partial> partials;
    // With this default gain of 0, `play` skips the noise.
    Partial noise{1, 0, 1};  // a band around `ratio` times the note's frequency
    double attack = 0.003;
    double release = 0.1;
    double vibrato = 0;  // share of the frequency
    double bend = 0;     // octaves off pitch at which the note starts
    double bendTime = 0.03;
};

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// A decay so long that the partial stays level: after 10 seconds it still has 99% of its gain, and
// only the release ends it.
constexpr double kHeld = 1000;
// In hertz, and below half the sample rate of 44100, above which a sine would fold back as a
// wrong, lower tone.
constexpr double kHighestPartial = 15000;
constexpr double kVibratoRate = 5.2;
constexpr double kVibratoOnset = 0.35;
constexpr double kNoiseResonance = 1.2;

const std::map<std::string, Instrument> kInstruments{
    {"marimba", {.partials = {{1, 1, .38}, {4, .22, .07}, {9.9, .04, .02}}, .release = .35}},
    {"bell", {.partials = {{1, 1, .5}, {2, .2, .3}, {3, .06, .15}, {5.4, .04, .05}}, .release = .6}},
    {"piano", {.partials = {{1, 1, .9}, {1.003, .3, .9}, {2, .35, .45}, {3, .12, .25}, {4, .05, .12}}, .attack = .005}},
    {"ukulele", {.partials = {{1, 1, .3}, {2, .55, .2}, {3, .3, .12}, {4, .12, .08}, {5, .08, .05}, {7, .03, .03}}}},
    {"bass", {.partials = {{1, 1, .7}, {2, .55, .35}, {3, .22, .2}, {4, .09, .1}}, .attack = .008, .release = .07}},
    {"flute",
     {.partials = {{1, .8, kHeld}, {2, .16, kHeld}, {3, .05, kHeld}},
      .noise = {2, .04, .15},
      .attack = .04,
      .vibrato = .005}},
    {"reed",
     {.partials = {{1, .6, kHeld}, {1.004, .2, kHeld}, {2, .2, kHeld}, {3, .24, 2}, {4, .07, 1}, {5, .08, 1}},
      .attack = .02,
      .release = .07,
      .vibrato = .003}},
    {"strings",
     {.partials = {{.997, .4, kHeld}, {1.003, .4, kHeld}, {2.004, .25, kHeld}, {2.992, .14, kHeld}, {4.01, .07, kHeld}},
      .attack = .2,
      .release = .35,
      .vibrato = .003}},
    {"kick", {.partials = {{1, 1, .09}, {2, .15, .03}}, .bend = 1.4, .bendTime = .02}},
    {"brush", {.noise = {1, 1, .06}, .attack = .004}},
    {"shaker", {.noise = {1, 1, .025}, .attack = .008}},
    {"wood", {.partials = {{1, 1, .022}, {2.6, .35, .01}}, .noise = {3, .25, .005}, .attack = .001, .release = .05}},
    {"bubble", {.partials = {{1, 1, .04}, {2, .08, .02}}, .release = .06, .bend = -.8, .bendTime = .018}},
    {"belly", {.partials = {{1, 1, .09}, {2, .5, .06}, {3, .2, .04}}, .attack = .005, .bend = .9, .bendTime = .05}},
    {"glass", {.partials = {{1, 1, .07}, {1.53, .6, .05}, {2.37, .4, .03}}, .noise = {1.5, .7, .015}, .attack = .001}},
};

// Rises from 0 to 1 along half a cosine, flat at both ends so that it joins silence and full
// volume without a corner. Positions outside 0 to 1 are clamped.
double ramp(double position) {
    return (1 - std::cos(std::numbers::pi * std::clamp(position, 0.0, 1.0))) / 2;
}

void addPartials(std::vector<float>& samples, const Instrument& instrument, double frequency) {
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double wobble = instrument.vibrato * ramp(t / kVibratoOnset) * std::sin(kTurn * kVibratoRate * t);
        // The offset in octaves shrinks towards 0. A kick with bend 1.4 starts at 2.64 times its
        // pitch and is down to 1.43 times after its `bendTime` of 0.02 seconds.
        const double bend = std::exp2(instrument.bend * std::exp(-t / instrument.bendTime));
        // The phase is summed step by step because the frequency changes; computing it as
        // frequency times t would make it jump. All partials scale this one phase, so they bend
        // together.
        phase += kTurn * frequency * bend * (1 + wobble) / kSampleRate;
        for (const auto& [ratio, gain, decay] : instrument.partials) {
            if (ratio * frequency < kHighestPartial)
                samples[i] += gain * std::exp(-t / decay) * std::sin(ratio * phase);
        }
    }
}

// White noise through a state-variable band-pass filter.
void addNoise(std::vector<float>& samples, const Instrument::Partial& noise, double frequency) {
    std::minstd_rand random;
    // The cap keeps the tangent's argument below a quarter turn, where the tangent would run off
    // to infinity.
    const double g = std::tan(std::numbers::pi * std::min(frequency * noise.ratio, kHighestPartial) / kSampleRate);
    double bandState = 0;
    double lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double white = 2.0 * random() / random.max() - 1;
        // Solves both integrators for this sample at once, so the filter stays stable at high
        // frequencies. The two states are then moved on to match.
        const double band = (bandState + g * (white - lowState)) / (1 + g * (g + 1 / kNoiseResonance));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        samples[i] += noise.gain * std::exp(-double(i) / kSampleRate / noise.decay) * band;
    }
}

}  // namespace

// The reference points into the constant table, so its address can be kept and compared: notes
// store it and the mixer looks up rendered notes by it.
const Instrument& instrumentNamed(const std::string& name) {
    const auto found = kInstruments.find(name);
    if (found == kInstruments.end()) throw std::invalid_argument("there is no instrument " + name);
    return found->second;
}

std::vector<float> play(const Instrument& instrument, int pitch, double seconds) {
    // Pitch 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
    const double frequency = 440 * std::exp2((pitch - 69) / 12.0);
    const double length = seconds + instrument.release;
    std::vector<float> samples(length * kSampleRate);
    addPartials(samples, instrument, frequency);
    if (instrument.noise.gain > 0) addNoise(samples, instrument.noise, frequency);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // The second ramp stays at 1 until `seconds` have passed, then falls to 0 over the
        // release. Multiplying the two lets a note shorter than its attack turn round without a
        // jump.
        samples[i] *= ramp(t / instrument.attack) * ramp((length - t) / instrument.release);
    }
    return samples;
}

}  // namespace synth
