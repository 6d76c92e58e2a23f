// Every address, URL and salt that the client uses. Each is a value of the settings store, and each default stays on
// this machine.
#pragma once

#include <array>
#include <string>

#include "net/Protocol.h"

namespace serversettings {

inline constexpr char kLoginAddressKey[] = "logInServerAddress";
inline constexpr char kLoginPortKey[] = "logInServerPort";

// Makes these the game's servers, in the order of kRegionKeys; call it before the game starts. A login server
// remembered from an earlier run follows its region to the new address. Secure servers are reached by https, at these
// addresses and at those that their replies name, and must prove themselves with a certificate for that address.
void pointAt(const std::array<std::string, kRegionCount>& regionAddresses, int port = kServerPort, bool secure = false);

// Empty for a key that names no region.
std::string regionAddress(const std::string& regionKey);
int port();
bool isSecure();
// The base URL of the server at that address and port.
std::string urlOf(const std::string& address, int port);
std::string serverListUrl();
std::string antiAddictionUrl();
std::string geolocationUrl();
std::string retiredAddress();
std::string signingSalt();

}  // namespace serversettings
