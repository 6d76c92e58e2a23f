// build-sound SCORE OUTPUT: renders a score as the WAV or MP3 file that the output's ending asks for.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/sound/Encode.h"
#include "tools/sound/Score.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: build-sound SCORE OUTPUT\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        const auto sound = synth::mix(synth::Score::read(in));
        const auto output = std::filesystem::absolute(argv[2]);
        const auto bytes = output.extension() == ".wav" ? synth::encodeWav(sound) : synth::encodeMp3(sound);
        std::filesystem::create_directories(output.parent_path());
        std::ofstream out(output, std::ios::binary);
        if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + output.string());
    } catch (const std::exception& error) {
        std::cerr << "error: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
