// One request or reply: a header (marker, RPC number, player id) and, behind it, the fields of the body.
#pragma once

#include "net/ByteBuffer.h"
#include "net/Protocol.h"

class NetPack : public ByteBuffer {
public:
    static constexpr std::size_t kHeaderSize = 7;

    explicit NetPack(std::size_t bodyCapacity = 121);

    // Replaces the content by a received packet; the next read takes the first field of its body.
    void Reset(const void* data, std::size_t length);
    // Back to the header alone. The player id stays: the game server relies on it in client calls.
    void clearBody();

    bool hasHeader() const;
    RpcEnum rpc() const;
    void setRpc(RpcEnum rpc);
    std::uint32_t playerId() const;
    void setPlayerId(std::uint32_t id);
};
