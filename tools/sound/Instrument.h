// The band: each instrument is a few sine partials that fade at their own pace, and perhaps a breath of noise.
#pragma once

#include <string>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

struct Instrument;

// Throws std::invalid_argument for an unknown name.
const Instrument& instrumentNamed(const std::string& name);

// One note of a MIDI pitch, held for `seconds`. It begins and ends in silence.
std::vector<float> play(const Instrument& instrument, int pitch, double seconds);

}  // namespace synth
