// Plays a score: the notes placed in stereo, a small room around them, and the whole brought to its level.
#pragma once

#include <array>
#include <vector>

namespace synth {

struct Score;

using Stereo = std::array<std::vector<float>, 2>;

// Never clips, and begins and ends in silence. What rings on past the end of a loop is heard at its start.
Stereo mix(const Score& score);

}  // namespace synth
