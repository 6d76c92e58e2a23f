/*
 * Wraps OpenSSL for password hashes, random values and digests, turning a failed call into an
 * exception. A stored password carries its own salt, so checking one means hashing the candidate
 * with that salt and comparing the whole texts.
 */
#include "server/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace server {
namespace {

constexpr std::string_view kScheme = "scrypt$";
// These costs take 128 * 16384 * 8 bytes, or 16 MiB, for each hash. They are not written into the
// stored text, so changing them makes existing hashes stop matching.
constexpr std::uint64_t kScryptCost = 1 << 14;
constexpr std::uint64_t kScryptBlockSize = 8;
constexpr std::uint64_t kScryptParallelism = 1;
constexpr std::size_t kTokenBytes = 16;

void require(int result) {
    if (result != 1) throw std::runtime_error("OpenSSL failed");
}

std::string hex(const unsigned char* bytes, std::size_t count) {
    return fmt::format("{:02x}", fmt::join(bytes, bytes + count, ""));
}

std::string digest(std::string_view text, const EVP_MD* kind) {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned count = 0;
    require(EVP_Digest(text.data(), text.size(), bytes, &count, kind, nullptr));
    return hex(bytes, count);
}

std::string hashWithSalt(std::string_view password, const std::string& salt) {
    unsigned char key[32];
    // The salt goes in as its 32 hexadecimal letters, not as the 16 bytes behind them. The 0 keeps
    // OpenSSL's default memory limit, so much higher costs would fail here.
    require(EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                           salt.size(), kScryptCost, kScryptBlockSize, kScryptParallelism, 0, key, sizeof key));
    return fmt::format("{}{}${}", kScheme, salt, hex(key, sizeof key));
}

}  // namespace

std::string hashPassword(std::string_view password) {
    return hashWithSalt(password, randomToken());
}

bool passwordMatches(std::string_view password, const std::string& stored) {
    if (stored.empty() || password.empty()) return stored.empty() && password.empty();
    // The scheme has 7 letters, so the salt is the 32 letters from position 7.
    return sameSecret(hashWithSalt(password, stored.substr(kScheme.size(), 2 * kTokenBytes)), stored);
}

std::uint32_t randomTicket() {
    std::uint32_t ticket = 0;
    require(RAND_bytes(reinterpret_cast<unsigned char*>(&ticket), sizeof ticket));
    return ticket;
}

std::string randomToken() {
    unsigned char bytes[kTokenBytes];
    require(RAND_bytes(bytes, sizeof bytes));
    return hex(bytes, sizeof bytes);
}

std::string md5(std::string_view text) {
    return digest(text, EVP_md5());
}

std::string sha256(std::string_view text) {
    return digest(text, EVP_sha256());
}

bool sameSecret(std::string_view a, std::string_view b) {
    // Lengths come first because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server
