// The server program in a process of its own, on a loopback block of its own, whose threads and memory can be read
// from the kernel. MOSSGATE_SERVER_PROGRAM names another build's program to try in its place.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "server/Options.h"

class ServerProgram {
public:
    // `arguments` are given the first of the block's addresses and return the program's further arguments, such as a
    // certificate that names the block.
    explicit ServerProgram(const std::filesystem::path& data,
                           const std::function<std::string(const std::string&)>& arguments = {}) {
        const char* const other = std::getenv("MOSSGATE_SERVER_PROGRAM");
        const std::string program = other ? other : MOSSGATE_SERVER;
        std::random_device random;
        std::uniform_int_distribution octet(2, 254);
        for (int attempt = 0; attempt < 10 && id_ == 0; ++attempt) {
            address = fmt::format("127.{}.{}.1", octet(random), octet(random));
            const std::string more = arguments ? " " + arguments(address) : "";
            output_ = popen(
                fmt::format("echo $$; exec '{}' --address {} --data '{}'{} 2>&1", program, address, data.string(), more)
                    .c_str(),
                "r");
            const pid_t id = std::stoi(lineOf(output_));
            if (lineOf(output_).starts_with("Listening on")) {
                id_ = id;
            } else {
                pclose(output_);
            }
        }
        EXPECT_NE(id_, 0) << "the server did not start";
    }
    ~ServerProgram() {
        if (id_ == 0) return;
        kill(id_, SIGTERM);
        pclose(output_);
    }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    // A field of the kernel's status of the process, such as its state, threads or peak memory; empty once it has
    // ended.
    std::string status(const std::string& field) const {
        std::ifstream file(fmt::format("/proc/{}/status", id_));
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with(field + ":")) return line.substr(line.find_first_not_of(" \t", field.size() + 1));
        }
        return "";
    }
    // The field's number, such as kilobytes of memory.
    long long number(const std::string& field) const { return std::atoll(status(field).c_str()); }
    bool isRunning() const { return id_ != 0 && !status("State").starts_with("Z") && !status("State").empty(); }

    std::string address;
    const int port = kServerPort;

private:
    static std::string lineOf(FILE* output) {
        char line[200];
        return fgets(line, sizeof line, output) ? line : "0";
    }

    FILE* output_ = nullptr;
    pid_t id_ = 0;
};
