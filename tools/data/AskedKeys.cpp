/*
 * Compares the text keys that the code asks for with the texts that exist. readCode scans sources
 * for literal keys and readList adds those from the hand-kept list; both record where a key was
 * first seen, so that errors can point there. check needs both to have run, since it looks for
 * keys without a text and for texts that nobody asks for.
 */
#include "tools/data/AskedKeys.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "tools/data/Texts.h"

namespace gamedata {
namespace {

constexpr const char* kList = "text/indirect.keys";
// What stands before an expression that gives a key.
constexpr std::string_view kOpenings[] = {"tr(", "setTitle(", ".key = ", "aption = "};

// The literals of the expression at `at`, which may choose between several. None when it forms its key.
std::vector<std::string> literalsAt(const std::string& code, std::size_t at) {
    std::vector<std::string> literals;
    for (int depth = 0; at < code.size(); ++at) {
        const char c = code[at];
        // A string is skipped as a whole, so brackets and commas inside it do not count. Only
        // strings outside nested brackets are keys: won ? "win" : "lose" gives both, while one
        // passed to an inner call is ignored.
        if (c == '"') {
            const std::size_t end = std::min(code.find('"', at + 1), code.size());
            if (depth == 0) literals.push_back(code.substr(at + 1, end - at - 1));
            at = end;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if (depth > 0) {
            // Inside brackets nothing but their balance matters, so a plus or comma there neither
            // rejects nor ends the expression.
            depth -= c == ')' || c == ']';
        } else if (c == '+') {
            // A joined key cannot be read off the source, so literals found so far are dropped as
            // well. Such keys belong in the list.
            return {};
        } else if (c == ',' || c == ')' || c == '}' || c == ';') {
            break;
        }
    }
    return literals;
}

// "a{1..3}" is a1, a2 and a3; "{a,b}_x" is a_x and b_x.
std::vector<std::string> expanded(const std::string& pattern) {
    static const std::regex group(R"(\{(?:(\d+)\.\.(\d+)|([^}]*))\})");
    std::smatch found;
    if (!std::regex_search(pattern, found, group)) return {pattern};

    // For a number range this group is unmatched and the string starts empty. The range includes
    // both ends.
    std::string choices = found[3];
    std::ranges::replace(choices, ',', ' ');
    if (found[1].matched) {
        for (int n = std::stoi(found[1]); n <= std::stoi(found[2]); ++n) choices += fmt::format("{} ", n);
    }
    std::vector<std::string> keys;
    for (const std::string& choice : words(choices)) {
        // The rest of the pattern is expanded recursively, so groups multiply: "{a,b}{1..2}" gives
        // a1, a2, b1 and b2.
        for (const std::string& rest : expanded(found.suffix())) keys.push_back(found.prefix().str() + choice + rest);
    }
    return keys;
}

}  // namespace

void AskedKeys::readCodeFolder(const std::filesystem::path& folder) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        // The reported name starts from the folder's parent: x.cpp in /p/src becomes ../src/x.cpp.
        readCode(".." / file.path().lexically_relative(folder.parent_path()), in);
    }
}

void AskedKeys::readCode(const std::string& fileName, std::istream& in) {
    const std::string code(std::istreambuf_iterator<char>(in), {});
    for (const std::string_view opening : kOpenings) {
        // Searching from offset 1 guarantees that there is a character before the match to look
        // at.
        for (std::size_t at = 0; (at = code.find(opening, at + 1)) != std::string::npos;) {
            // This keeps "tr(" from matching the end of "str(". Openings without a bracket are
            // exempt, so "aption = " finds both caption and Caption.
            const bool endsLongerName =
                opening.ends_with('(') && std::isalnum(static_cast<unsigned char>(code[at - 1]));
            if (endsLongerName) continue;
            const auto line = std::count(code.begin(), code.begin() + at, '\n') + 1;
            for (const std::string& key : literalsAt(code, at + opening.size())) {
                // The first place that asks for a key is kept; later ones do not replace it.
                if (!key.empty()) origins_.try_emplace(key, fmt::format("{}:{}", fileName, line));
            }
        }
    }
}

void AskedKeys::readList(std::istream& in) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        for (const std::string& pattern : words(line.substr(0, line.find('#')))) {
            for (const std::string& key : expanded(pattern)) {
                if (key.find('*') != std::string::npos) {
                    // A key with a star is only a pattern: it accounts for the texts it matches,
                    // but check does not demand that there be one.
                    tablePatterns_.push_back(key);
                } else {
                    origins_.try_emplace(key, fmt::format("{}:{}", kList, number));
                }
            }
        }
    }
}

void AskedKeys::check(const Texts& texts) const {
    for (const auto& [key, origin] : origins_) {
        // The first mismatch ends the check, and missing texts are reported before unused ones.
        if (!texts.has(key)) throw DataError(origin, key + " has no text; add it to all eleven files of res/text/");
    }
    for (const std::string& key : texts.keysStartingWith("")) {
        const auto matches = [&](const std::string& pattern) { return fnmatch(pattern.c_str(), key.c_str(), 0) == 0; };
        if (origins_.contains(key) || std::ranges::any_of(tablePatterns_, matches)) continue;
        throw DataError(kList, fmt::format("nothing asks for the text {}; list its key here if the code forms it or "
                                           "hands it on, or else remove it from all eleven files of res/text/",
                                           key));
    }
}

}  // namespace gamedata
