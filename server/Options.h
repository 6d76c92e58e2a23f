// How a server is set up, and the rule that turns its one address into those of the six regions.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "net/Protocol.h"

namespace server {

struct Options {
    std::filesystem::path dataDir;  // created when missing
    std::string address;            // of the first region; empty picks a free block of loopback addresses
    int port = kServerPort;
    std::function<std::int64_t()> clock;  // Unix seconds, asked from the server's threads; empty is the system's clock
    std::string signingSalt = kDefaultSigningSalt;
    // Both or neither. With them every region speaks HTTPS alone, and clients must reach it by a name or address
    // that the certificate holds.
    std::filesystem::path certificateFile;  // PEM: the server's certificate, then any that sign it
    std::filesystem::path keyFile;          // PEM: the certificate's private key
};

// In the order of kRegionKeys.
using RegionAddresses = std::array<std::string, kRegionCount>;

// A loopback address and the five that follow it. Any other address serves all six regions alone.
RegionAddresses regionAddresses(const std::string& first);

}  // namespace server
