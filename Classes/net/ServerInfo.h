// Where a server listens, with and without the region that it serves.
#pragma once

#include <string>

struct serverInfo {
    std::string address;
    int port = 0;

    bool operator==(const serverInfo&) const = default;
};

struct ServerInfoWithName {
    int index = 0;  // the server number, 1 to 6
    std::string address;
    int port = 0;
    std::string region;
};
