// The game's texts: one file of `key = text` lines per language, joined into the one table that the game loads.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "tools/data/Table.h"

namespace gamedata {

class Texts {
public:
    void readFolder(const std::filesystem::path& folder);
    void read(const std::string& languageCode, std::istream& in);

    // Every language has exactly the keys that English has, with the same placeholders.
    void check() const;

    bool has(const std::string& key) const;
    std::vector<std::string> keysStartingWith(const std::string& prefix) const;

    // Gives `key`, wherever it has no text of its own, the text of `source`, set into the "%s" of `pattern` if named.
    void derive(const std::string& key, const std::string& source, const std::string& pattern = {});

    Table table() const;

private:
    struct Entry {
        std::string text;
        std::string origin;
    };
    using Entries = std::map<std::string, Entry>;

    const Entries& english() const;
    const std::string& textOf(const Entries& entries, const std::string& key) const;

    std::map<std::string, Entries> byLanguage_;
};

}  // namespace gamedata
