#include "engine/base/Random.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace stage {
namespace {

constexpr double kLargestDraw = 0x7fffffff;
// The low word that srand48 gives every seed.
constexpr unsigned short kSeedTail = 0x330E;

// A state of our own: libraries in the process may draw from the C library's.
unsigned short generator[3] = {kSeedTail, 0, 0};
bool seedFixed = false;

}  // namespace

void seedRandom(long seed) {
    if (seedFixed) return;
    generator[0] = kSeedTail;
    generator[1] = static_cast<unsigned short>(seed);
    generator[2] = static_cast<unsigned short>(seed >> 16);
}

void fixRandomSeed(long seed) {
    seedFixed = false;
    seedRandom(seed);
    seedFixed = true;
}

long random31() {
    return nrand48(generator);
}

int randomInt(int low, int high) {
    if (low > high) std::swap(low, high);
    const std::int64_t count = std::int64_t{high} - low + 1;
    return static_cast<int>(low + (random31() * count >> 31));
}

float randomReal(float low, float high) {
    return static_cast<float>(low + (high - low) * (static_cast<double>(random31()) / kLargestDraw));
}

}  // namespace stage
