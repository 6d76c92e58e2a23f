// Serves HTTP, or HTTPS, on one address, from threads of its own, until it is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/Service.h"

namespace server {

class TlsIdentity;

class Listener {
public:
    using Handler = std::function<Reply(Request)>;

    // Null when the address and port cannot be had. With an identity, it speaks TLS alone; the identity must outlive
    // the listener.
    static std::unique_ptr<Listener> open(const std::string& address, int port, Handler handler,
                                          const TlsIdentity* identity = nullptr);
    // Waits for the requests that are being answered, and drops the connections that are still being read.
    ~Listener();

private:
    class Http;

    explicit Listener(std::unique_ptr<Http> http);

    std::unique_ptr<Http> http_;
    std::thread thread_;
};

}  // namespace server
