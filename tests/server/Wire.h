// Packets spelled out as bytes, independently of NetPack, the first flight of a TLS client, and the bare loopback
// connections that carry them.
#pragma once

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace wire {

inline std::string number(std::int64_t value, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}
inline std::string u8(int value) {
    return number(value, 1);
}
inline std::string u16(int value) {
    return number(value, 2);
}
inline std::string u32(std::int64_t value) {
    return number(value, 4);
}
inline std::string i64(std::int64_t value) {
    return number(value, 8);
}
template <class... Texts>
std::string texts(const Texts&... each) {
    return ((u16(static_cast<int>(std::string(each).size())) + each) + ...);
}
inline std::string header(int rpc, std::uint32_t player = 0) {
    return "\x87" + u16(rpc) + u32(player);
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// What a client of the TLS library sends first, set up by `configure` before it begins.
inline std::string firstFlight(const std::function<void(SSL*)>& configure) {
    SSL_CTX* const context = SSL_CTX_new(TLS_client_method());
    SSL* const tls = SSL_new(context);
    BIO* const output = BIO_new(BIO_s_mem());
    SSL_set_bio(tls, BIO_new(BIO_s_mem()), output);
    configure(tls);
    SSL_connect(tls);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(output, &bytes);
    std::string flight(bytes, size);
    SSL_free(tls);
    SSL_CTX_free(context);
    return flight;
}

// A blocking connection from the given loopback address; -1 when there is none.
inline int connectFrom(const std::string& source, const std::string& address, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{.sin_family = AF_INET};
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, address.c_str(), &to.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

// All that came before the server closed the connection, or before the time ran out.
inline std::string receiveUntil(int socket, std::chrono::steady_clock::time_point end) {
    std::string received;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd waiting{socket, POLLIN, 0};
        if (left <= std::chrono::milliseconds(0) || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
            return received;
        }
        char bytes[64 << 10];
        const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
        if (count <= 0) return received;
        received.append(bytes, count);
    }
}

}  // namespace wire
