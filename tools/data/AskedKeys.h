// The text keys that the game's code can ask for. Those that it spells out where it asks are read from its sources;
// res/text/indirect.keys lists those that it forms or hands on.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace gamedata {

class Texts;

class AskedKeys {
public:
    void readCodeFolder(const std::filesystem::path& folder);
    void readCode(const std::string& fileName, std::istream& in);
    void readList(std::istream& in);

    // Every key that is asked for has a text, and every text is asked for, which keeps the list whole.
    void check(const Texts& texts) const;

private:
    std::map<std::string, std::string> origins_;  // by key
    std::vector<std::string> tablePatterns_;
};

}  // namespace gamedata
