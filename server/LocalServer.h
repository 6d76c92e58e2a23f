// The game's servers on this machine: six regions, each on an address of its own, over one store. It serves from its
// own threads for as long as it lives.
//
//     server::LocalServer local({.dataDir = profile / "server"});
//     serversettings::pointAt(local.addresses(), local.port());
#pragma once

#include <memory>
#include <vector>

#include "server/Options.h"

namespace server {

class Listener;
class Service;
class TlsIdentity;

class LocalServer {
public:
    // Starts listening. Throws std::runtime_error, with a message for the user, when the port is busy, or the store,
    // the certificate or its key cannot be opened.
    explicit LocalServer(Options options);
    ~LocalServer();

    // Takes the server down and brings it back, on the same addresses and with the same data.
    void stop();
    void start();
    bool isRunning() const { return !listeners_.empty(); }

    const RegionAddresses& addresses() const { return addresses_; }
    int port() const { return options_.port; }
    bool isSecure() const { return tls_ != nullptr; }

private:
    bool listenOn(const RegionAddresses& addresses);
    void listenOnFreeBlock();

    Options options_;
    RegionAddresses addresses_;
    std::unique_ptr<TlsIdentity> tls_;
    std::unique_ptr<Service> service_;
    std::vector<std::unique_ptr<Listener>> listeners_;
};

}  // namespace server
