// Lets libFuzzer follow code that GCC has compiled: one counter for each place that the readers have passed.
#pragma once

#include <array>
#include <cstdint>

namespace fuzz {

using Counters = std::array<std::uint8_t, 1 << 16>;

Counters& counters();

}  // namespace fuzz
