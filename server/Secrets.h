// Password hashes, tickets, tokens and digests. Digests and tokens are lower-case hexadecimal texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

// "scrypt$", a fresh salt, "$" and the hash.
std::string hashPassword(std::string_view password);
// An empty `stored` stands for an account without a password, which only the empty password matches.
bool passwordMatches(std::string_view password, const std::string& stored);

std::uint32_t randomTicket();
std::string randomToken();

std::string md5(std::string_view text);
std::string sha256(std::string_view text);
// Takes the same time wherever the two differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace server
