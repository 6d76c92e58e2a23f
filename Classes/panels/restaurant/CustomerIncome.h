// What a customer has brought in, as the panels estimate it.
#pragma once

#include <cstdint>

// The meals that it took to grow to this level, at the kind's prices.
std::int64_t incomeOfLowerLevels(int detailedId);
