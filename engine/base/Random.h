// The one random generator of the game's logic: 48-bit, so a seed repeats a run exactly. Engine thread only.
#pragma once

namespace stage {

void seedRandom(long seed);
// Seeds the generator and makes later calls of seedRandom do nothing.
void fixRandomSeed(long seed);

// 0 to 2^31 - 1.
long random31();
// Both ends are included, and may come in either order.
int randomInt(int low, int high);
float randomReal(float low = 0, float high = 1);

}  // namespace stage
