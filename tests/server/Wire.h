// Packets spelled out as bytes, independently of NetPack.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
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

}  // namespace wire
