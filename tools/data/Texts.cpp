/*
 * Gathers the translations of the game into one table, with English deciding which keys exist.
 * read() files each language's texts by key and remembers file and line for the messages. check()
 * then makes sure that the languages agree, and derive() and table() lean on that, because they
 * look keys up in each language's own entries.
 */
#include "tools/data/Texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <string_view>

namespace gamedata {
namespace {

struct Language {
    const char* code;
    const char* column;
};

// check() demands every English key for each code here and table() writes a column for it, so a
// new row needs a complete translation.
constexpr Language kLanguages[] = {
    {"en", "English"},
    {"zh", "Chinese Simplified"},
    {"zh-Hant", "Traditional Chinese"},
    {"ja", "Japanese"},
    {"ru", "Russian"},
    {"de", "German"},
    {"ko", "Korean"},
    {"es", "Spanish (LA)"},
    {"pt-BR", "Português (Brasil)"},
    {"fr", "French"},
    {"id", "Indonesian"},
};

std::string fileOf(const std::string& languageCode) {
    return "text/" + languageCode + ".txt";
}

std::string trimmed(const std::string& text) {
    // '\r' counts as a blank because getline leaves it behind on lines that end in "\r\n".
    constexpr const char* kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string withLineBreaks(std::string text) {
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

// The conversion letters of a printf format, in order: "ds" for "%d of %s".
std::string placeholders(const std::string& text, const std::string& origin) {
    std::string letters;
    bool lonePercent = false;
    for (size_t at = 0; (at = text.find('%', at)) != std::string::npos; ++at) {
        // Skips width, precision and `l`, so "%5.2f" gives 'f' and "%ld" gives 'd'. When nothing
        // else follows, the index is the size, where a string reads as '\0', which is no
        // conversion letter.
        const size_t letter = std::min(text.find_first_not_of("0123456789.l", at + 1), text.size());
        if (text[at + 1] == '%') {
            ++at;
        } else if (std::string_view("dufs").find(text[letter]) != std::string_view::npos) {
            letters += text[letter];
        } else {
            lonePercent = true;
        }
    }
    // Only a text that has real placeholders too is a format: "50% off" passes with no letters,
    // "50% of %d" is refused, and "50%% of %d" gives "d".
    if (lonePercent && !letters.empty()) throw DataError(origin, "a percent sign in a format must be doubled");
    return letters;
}

}  // namespace

void Texts::readFolder(const std::filesystem::path& folder) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".txt") continue;
        std::ifstream in(file.path());
        read(file.path().stem(), in);
    }
}

void Texts::read(const std::string& languageCode, std::istream& in) {
    if (std::ranges::none_of(kLanguages, [&](const Language& known) { return known.code == languageCode; })) {
        throw DataError(fileOf(languageCode), "the game has no language of this code");
    }
    Entries& entries = byLanguage_[languageCode];
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        const std::string origin = fmt::format("{}:{}", fileOf(languageCode), number);
        const size_t equals = line.find('=');
        // The line is trimmed already, so an equals sign at its end means an empty text. Only the
        // first one divides; later ones belong to the text.
        if (equals == std::string::npos || equals == 0 || equals + 1 == line.size()) {
            throw DataError(origin, "expected `key = text`");
        }
        const std::string text = withLineBreaks(trimmed(line.substr(equals + 1)));
        // try_emplace keeps an entry that is already there, so `first` is the earliest text of the
        // key. Repeating the same text passes; a different one is an error that names both lines.
        const auto& [key, first] = *entries.try_emplace(trimmed(line.substr(0, equals)), Entry{text, origin}).first;
        if (first.text != text) throw DataError(origin, fmt::format("{} has another text at {}", key, first.origin));
    }
}

void Texts::check() const {
    for (const auto& [code, entries] : byLanguage_) {
        for (const auto& [key, entry] : entries) {
            if (!has(key)) throw DataError(entry.origin, fmt::format("{} is missing from {}", key, fileOf("en")));
            const Entry& model = english().at(key);
            // Printf arguments are taken by position, so order counts: "%d of %s" against "%s of
            // %d" compares "ds" with "sd" and fails. English is compared with itself too, which
            // brings out its own lone percent signs.
            if (placeholders(entry.text, entry.origin) != placeholders(model.text, model.origin)) {
                throw DataError(entry.origin, "the placeholders differ from those at " + model.origin);
            }
        }
    }
    for (const auto& [key, entry] : english()) {
        std::vector<std::string> lacking;
        for (const Language& language : kLanguages) {
            const auto entries = byLanguage_.find(language.code);
            if (entries == byLanguage_.end() || !entries->second.contains(key))
                lacking.push_back(fileOf(language.code));
        }
        if (lacking.empty()) continue;
        throw DataError(entry.origin, fmt::format("{} is missing from {}; translate it there, in the words of "
                                                  "docs/glossary.md, for no language falls back on English",
                                                  key, fmt::join(lacking, ", ")));
    }
}

bool Texts::has(const std::string& key) const {
    return english().contains(key);
}

std::vector<std::string> Texts::keysStartingWith(const std::string& prefix) const {
    std::vector<std::string> keys;
    // The map is sorted, so keys with this prefix stand together from lower_bound() on. An empty
    // prefix gives every key.
    for (auto at = english().lower_bound(prefix); at != english().end() && at->first.starts_with(prefix); ++at) {
        keys.push_back(at->first);
    }
    return keys;
}

void Texts::derive(const std::string& key, const std::string& source, const std::string& pattern) {
    for (auto& [code, entries] : byLanguage_) {
        std::string text = textOf(entries, source);
        if (!pattern.empty()) {
            std::string whole = textOf(entries, pattern);
            const size_t gap = whole.find("%s");
            if (gap == std::string::npos) throw DataError(fileOf(code), pattern + " needs a %s");
            text = whole.replace(gap, 2, text);
        }
        // A language's own text for `key` stays. Otherwise a source text "Sofa" and a pattern text
        // "Buy %s" give "Buy Sofa".
        entries.try_emplace(key, Entry{text, fileOf(code)});
    }
}

Table Texts::table() const {
    Table rows;
    for (const auto& [key, entry] : english()) {
        Row& row = rows.emplace_back(Row{entry.origin, {{"key", key}}});
        for (const Language& language : kLanguages) {
            row.cells[language.column] = textOf(byLanguage_.at(language.code), key);
        }
    }
    return rows;
}

const Texts::Entries& Texts::english() const {
    const auto entries = byLanguage_.find("en");
    if (entries == byLanguage_.end()) throw DataError(fileOf("en"), "the file is missing");
    return entries->second;
}

const std::string& Texts::textOf(const Entries& entries, const std::string& key) const {
    // Only English is asked here. A key that another language lacks makes at() throw
    // std::out_of_range instead, so check() has to come first.
    if (!has(key)) throw DataError(fileOf("en"), key + " is missing");
    return entries.at(key).text;
}

}  // namespace gamedata
