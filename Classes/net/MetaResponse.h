// The outcome of a server call, as every callback of BVNetworkService receives it.
#pragma once

#include <string>
#include <utility>

#include "net/Protocol.h"

struct MetaResponse {
    bool ok = true;
    int code = 0;  // a ResultCode; 0 when none was read
    int httpStatus = 0;
    std::string key;      // "SVR_ERR_" and the code, the transport's error text, or an operation's own key
    std::string message;  // for the player

    // The outcome of a call that was refused before anything was sent.
    static MetaResponse failure(std::string message) { return {.ok = false, .message = std::move(message)}; }
};
