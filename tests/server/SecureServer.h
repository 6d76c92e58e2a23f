// A local server that speaks TLS alone, with a certificate that a test authority made for its six addresses.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <random>

#include "server/LocalServer.h"
#include "tests/support/Certificates.h"

struct SecureServer {
    explicit SecureServer(const std::filesystem::path& folder, std::function<std::int64_t()> clock = {}) {
        // A block at random, as the server picks one itself; the certificate must name it beforehand.
        std::random_device random;
        std::uniform_int_distribution octet(1, 254);
        for (int attempt = 0; !local; ++attempt) {
            const auto addresses = server::regionAddresses(fmt::format("127.{}.{}.1", octet(random), octet(random)));
            certificates.emplace(folder, std::vector<std::string>(addresses.begin(), addresses.end()));
            try {
                local.emplace(server::Options{.dataDir = folder / "data",
                                              .address = addresses.front(),
                                              .clock = clock,
                                              .certificateFile = certificates->certificate,
                                              .keyFile = certificates->key});
            } catch (const std::runtime_error&) {
                if (attempt == 10) throw;
            }
        }
    }

    std::optional<support::Certificates> certificates;
    std::optional<server::LocalServer> local;
};
