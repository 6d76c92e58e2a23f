/*
 * Hashes a text with OpenSSL on construction and writes the digest as 32 hexadecimal digits on
 * demand.
 */
#include "core/MD5.h"

#include <openssl/evp.h>

MD5::MD5(std::string_view text) {
    EVP_Digest(text.data(), text.size(), digest_.data(), nullptr, EVP_md5(), nullptr);
}

std::string MD5::toStr() const {
    return toHex(digest_);
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // The high half comes first: 0x3f becomes "3f".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xf];
    }
    return text;
}
