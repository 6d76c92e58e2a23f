/*
 * Turns one address into one for each region, counting upwards from a loopback address and
 * repeating any other text unchanged.
 */
#include "server/Options.h"

#include <arpa/inet.h>

namespace server {

RegionAddresses regionAddresses(const std::string& first) {
    RegionAddresses addresses;
    addresses.fill(first);

    in_addr parsed{};
    if (inet_pton(AF_INET, first.c_str(), &parsed) != 1) return addresses;
    std::uint32_t next = ntohl(parsed.s_addr);
    if (next >> IN_CLASSA_NSHIFT != IN_LOOPBACKNET) return addresses;

    for (std::string& address : addresses) {
        const in_addr binary{htonl(next++)};
        char text[INET_ADDRSTRLEN];
        address = inet_ntop(AF_INET, &binary, text, sizeof text);
    }
    return addresses;
}

}  // namespace server
