#include "model/SaveSecrets.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace save {
namespace {

constexpr std::string_view kPassphrase = MOSSGATE_SAVE_PASSPHRASE;
constexpr std::string_view kMarker = MOSSGATE_CLOUD_MARKER;
static_assert(kPassphrase.size() == 8, "MOSSGATE_SAVE_PASSPHRASE must have 8 characters");
static_assert(kMarker.size() == 42, "MOSSGATE_CLOUD_MARKER must have 42 characters");

// SQLCipher 3's own derivation, so that its tools open a save with the passphrase. All files share one salt, which
// lets one derivation serve the shared save and every account's.
constexpr int kIterations = 64000;
constexpr std::array<unsigned char, 16> kSalt{0x9d, 0x41, 0xe7, 0x2c, 0x58, 0xb3, 0x06, 0xfa,
                                              0x7e, 0x15, 0xc9, 0x64, 0xa0, 0x3b, 0xd2, 0x8f};

std::string deriveKey() {
    std::array<unsigned char, 32> key{};
    if (!PKCS5_PBKDF2_HMAC_SHA1(kPassphrase.data(), kPassphrase.size(), kSalt.data(), kSalt.size(), kIterations,
                                key.size(), key.data())) {
        throw std::runtime_error("the save's key cannot be derived");
    }
    return fmt::format("x'{:02x}{:02x}'", fmt::join(key, ""), fmt::join(kSalt, ""));
}

}  // namespace

const std::string& databaseKey() {
    static const std::string key = deriveKey();
    return key;
}

std::string_view cloudMarker() {
    return kMarker;
}

}  // namespace save
