// Makes the n-th operation that changes a file go wrong. It stands in for the C library's functions throughout the
// test program, so it reaches SQLite's writes as well as the game's own.
#pragma once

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
};
