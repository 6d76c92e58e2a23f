// Makes the n-th operation that changes a file go wrong. It stands in for the C library's functions throughout the
// test program, so it reaches SQLite's writes as well as the game's own.
#pragma once

#include <chrono>
#include <string>
#include <vector>

class FaultyDisk {
public:
    enum Fault {
        kFailOnce,
        kStayFull,  // that operation and every later one, but for removing a file
        kKill,      // SIGKILL, with half of a write done
    };

    // Operations are counted from 1, for as long as the object lives.
    FaultyDisk(Fault fault, int operation);
    ~FaultyDisk();

    bool hasStruck() const;

    // Every sync takes this much longer, as on a slow phone's flash, for as long as the object lives.
    class SlowSyncs {
    public:
        explicit SlowSyncs(std::chrono::milliseconds delay);
        ~SlowSyncs();
        // The names of the files whose syncs have begun, in order.
        std::vector<std::string> syncedFiles() const;
    };
};
