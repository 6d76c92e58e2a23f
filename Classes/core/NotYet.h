// Marks an operation whose body has not been written yet; it logs its name once.
#pragma once

#include <cstdio>

#define NOT_YET(name)                                              \
    do {                                                           \
        static bool reported = false;                              \
        if (!reported) std::fprintf(stderr, "NOT_YET %s\n", name); \
        reported = true;                                           \
    } while (false)
