// Serves HTTP, or HTTPS, on one address until it is destroyed. Every listener of the process shares one thread that
// reads and writes all connections, and a few threads that answer the requests once they have come whole, in turns
// among the client addresses, and work out the key exchanges of TLS handshakes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/Service.h"

namespace server {

class TlsIdentity;

class Listener {
public:
    using Handler = std::function<Reply(Request)>;
    // Whether answering the request costs so much, such as a password's hash, that only some of the threads may be
    // answering such requests at once. Asked on the thread that then answers it, just before the handler.
    using CostTeller = std::function<bool(const Request&)>;

    // Null when the address and port cannot be had. With an identity, it speaks TLS alone; the identity must outlive
    // the listener.
    static std::unique_ptr<Listener> open(const std::string& address, int port, Handler handler,
                                          const TlsIdentity* identity = nullptr, CostTeller isCostly = {});
    // Waits for the requests that are being answered, and drops the connections that are still being read.
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    struct Door;
    class Hub;

private:
    Listener(std::shared_ptr<Hub> hub, std::shared_ptr<Door> door);

    std::shared_ptr<Hub> hub_;
    std::shared_ptr<Door> door_;
};

}  // namespace server
