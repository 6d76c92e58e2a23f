// The MD5 digest of a text, as the device identifier, the save's device check and request signatures use it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    explicit MD5(std::string_view text);

    const Digest& getDigest() const { return digest_; }
    std::string toStr() const;

private:
    Digest digest_{};
};

// Two lower-case hexadecimal digits for each byte.
std::string toHex(std::span<const std::uint8_t> bytes);
