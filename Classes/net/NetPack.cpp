/*
 * Lays the header over the first seven bytes, with the marker in byte 0, the RPC number in 1 and 2
 * and the player id in 3 to 6, and leaves the body to ByteBuffer.
 */
#include "net/NetPack.h"

namespace {

constexpr std::uint8_t kMarker = 0x87;
constexpr std::size_t kRpcOffset = 1;
constexpr std::size_t kPlayerIdOffset = 3;

}  // namespace

NetPack::NetPack(std::size_t bodyCapacity) : ByteBuffer(bodyCapacity + kHeaderSize) {
    clearBody();
}

void NetPack::Reset(const void* data, std::size_t length) {
    // If fewer than seven bytes arrive, the read position lies past the end and body reads yield
    // nothing.
    truncate(0, kHeaderSize);
    append(data, length);
}

void NetPack::clearBody() {
    // On a new pack this adds seven zero bytes, so the player id starts at 0.
    truncate(kHeaderSize, kHeaderSize);
    putNumber(0, kMarker, 1);
    setRpc(RpcEnum{});
}

bool NetPack::hasHeader() const {
    return writePos() >= kHeaderSize && numberAt(0, 1) == kMarker;
}

RpcEnum NetPack::rpc() const {
    return static_cast<RpcEnum>(numberAt(kRpcOffset, 2));
}

void NetPack::setRpc(RpcEnum rpc) {
    putNumber(kRpcOffset, static_cast<std::uint16_t>(rpc), 2);
}

std::uint32_t NetPack::playerId() const {
    return static_cast<std::uint32_t>(numberAt(kPlayerIdOffset, 4));
}

void NetPack::setPlayerId(std::uint32_t id) {
    putNumber(kPlayerIdOffset, id, 4);
}
