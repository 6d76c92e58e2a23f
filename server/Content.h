// What the operator offers the players: announcements, gift codes and rewards, read from a JSON file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace server {

struct Content {
    struct Reward {
        int id = 0;
        std::string account;  // empty: every account
        std::string type;
        std::string json;  // as the game reads it
    };

    std::map<std::string, std::string> announcements;  // by language code
    std::map<std::string, std::string> giftCodes;      // the JSON list of what each code gives
    std::vector<Reward> rewards;

    // Throws std::runtime_error, naming the file and its fault.
    static Content load(const std::filesystem::path& file);
    static void createIfMissing(const std::filesystem::path& file);
};

}  // namespace server
