// A certificate authority of the test's own, made afresh, and a server certificate that it signs, as PEM files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

struct Certificates {
    // Into that folder, made when missing. The server's certificate holds these host names and IPv4 addresses.
    // Throws std::runtime_error if OpenSSL fails.
    Certificates(const std::filesystem::path& folder, const std::vector<std::string>& names);

    std::filesystem::path authority;    // the authority's certificate, for a client to trust
    std::filesystem::path certificate;  // the server's
    std::filesystem::path key;          // the server's private key
};

}  // namespace support
