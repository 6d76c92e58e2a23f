// The bytes of a sound file.
#pragma once

#include <string>

#include "tools/sound/Mix.h"

namespace synth {

std::string encodeWav(const Stereo& sound);
std::string encodeMp3(const Stereo& sound);

}  // namespace synth
