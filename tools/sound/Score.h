// A piece of music or a sound effect as a list of notes, read from the notation that art/sound/README.md describes.
#pragma once

#include <iosfwd>
#include <vector>

namespace synth {

struct Instrument;

struct Note {
    const Instrument* instrument;
    int pitch;
    double start;
    double seconds;
    double gain;
    double pan;
};

struct Score {
    std::vector<Note> notes;
    double loopSeconds = 0;  // 0 for an effect
    double level = -20;      // dB below full scale
    double room = 0;         // share of reverberation

    // Throws std::runtime_error, naming the line.
    static Score read(std::istream& in);
};

}  // namespace synth
