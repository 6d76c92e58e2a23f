// Programs that run beside a test, on the real clock.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include "tests/support/TempFolder.h"

namespace support {

// Where the built programs are, quoted for a shell and ready for a name to be appended.
std::string binFolder();

// Raises this process's limit of open files as far as it may go, for a test that opens a crowd of connections, and
// returns the limit.
unsigned long mostOpenFiles();

// A shell command that runs until this object dies, and then gets the signal.
class Process {
public:
    explicit Process(const std::string& command, int signal = SIGTERM);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The next line of its output; empty once it has ended.
    std::string readLine();
    pid_t id() const { return id_; }

private:
    FILE* output_;
    pid_t id_;
    int signal_;
};

// The program that a player starts, on a fresh profile, without sound or keyring.
class RunningGame {
public:
    // The environment is a shell's list of assignments. An empty profile is a new one, which goes with the game.
    explicit RunningGame(const std::string& environment, const std::string& arguments = "",
                         const std::filesystem::path& folder = {});

    const std::filesystem::path& profile() const { return profile_; }
    // Waits for a log line with that text, and does `nudge` now and then until it comes. False when it never does.
    bool awaitLog(const std::string& text, const std::function<void()>& nudge = {}) const;

private:
    TempFolder newProfile_;
    std::filesystem::path profile_;
    Process process_;
};

}  // namespace support
