/*
 * Opens one Listener for each distinct region address and passes their requests to a single
 * Service. The constructor checks the options, loads the TLS identity, builds the service, then
 * listens either on the address given or on a loopback block that it finds. Stopping drops only
 * the listeners, so the service, its store and the addresses stay ready for a restart.
 */
#include "server/LocalServer.h"

#include <fmt/format.h>

#include <random>
#include <stdexcept>

#include "server/Listener.h"
#include "server/Service.h"
#include "server/Tls.h"

namespace server {
namespace {

constexpr int kBlocksToTry = 32;

}  // namespace

LocalServer::LocalServer(Options options) : options_(std::move(options)) {
    if (options_.address == "0.0.0.0" || options_.address.find(':') != std::string::npos) {
        throw std::runtime_error(
            "Replies send the game to the server's address, so give the IPv4 address or the "
            "host name by which the game reaches this machine.");
    }
    if (options_.certificateFile.empty() != options_.keyFile.empty()) {
        throw std::runtime_error("Give both a certificate and its key, or neither.");
    }
    if (!options_.certificateFile.empty()) {
        tls_ = std::make_unique<TlsIdentity>(options_.certificateFile, options_.keyFile);
    }
    service_ = std::make_unique<Service>(options_);
    if (options_.address.empty()) {
        listenOnFreeBlock();
    } else {
        addresses_ = regionAddresses(options_.address);
        start();
    }
}

// Members go in reverse order of declaration, so the listeners end first, while the service and
// the TLS identity that they use still exist.
LocalServer::~LocalServer() = default;

void LocalServer::stop() {
    listeners_.clear();
}

void LocalServer::start() {
    if (isRunning() || listenOn(addresses_)) return;
    const std::string others = addresses_.back() == addresses_.front() ? "" : " to " + addresses_.back();
    throw std::runtime_error(
        fmt::format("Cannot listen on {}{}: port {} is busy, or the address is not this machine's.", addresses_.front(),
                    others, port()));
}

bool LocalServer::listenOn(const RegionAddresses& addresses) {
    // Set before any listener opens, so that the first request already gets replies with these
    // addresses.
    service_->setAddresses(addresses);
    for (int region = 0; region < kRegionCount; ++region) {
        // An address outside loopback comes back the same for every region, so region 0 alone
        // listens and its requests all count as region 0.
        if (region > 0 && addresses[region] == addresses.front()) continue;
        auto listener = Listener::open(
            addresses[region], port(),
            [this, region](Request request) {
                request.region = region;
                return service_->handle(request);
            },
            tls_.get(), &Service::isCostly);
        if (!listener) {
            // Closes the regions already opened, so that a half-taken block is given up whole
            // before another is tried.
            stop();
            return false;
        }
        listeners_.push_back(std::move(listener));
    }
    return true;
}

void LocalServer::listenOnFreeBlock() {
    // Chosen at random, so that a block is unlikely to be taken while its server is down.
    std::random_device random;
    std::uniform_int_distribution octet(1, 254);
    for (int attempt = 0; attempt < kBlocksToTry; ++attempt) {
        addresses_ = regionAddresses(fmt::format("127.{}.{}.1", octet(random), octet(random)));
        if (listenOn(addresses_)) return;
    }
    throw std::runtime_error(
        fmt::format("Cannot start the local server: port {} is busy on every loopback address tried.", port()));
}

}  // namespace server
