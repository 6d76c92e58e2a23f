/*
 * Cuts script text into numbered lines of words, and hands a command its arguments with checks on
 * the way. Lines without words are dropped, but they still count towards the numbers, so a message
 * names the line as the script's text has it. Args throws a Failure that holds only the reason,
 * and the driver adds the line when it passes the error on.
 */
#include "tests/playtest/Script.h"

#include <charconv>

namespace playtest {
namespace {

template <class Number>
Number parseNumber(const std::string& word) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The word must be used up to its end: "12x" fails, and so does "1.5" where an integer is
    // wanted.
    if (result.ec != std::errc() || result.ptr != end) throw Failure("\"" + word + "\" is not a number that fits here");
    return value;
}

// `at` moves from the opening quote to just behind the closing one.
std::string readQuoted(const Line& line, std::size_t& at) {
    std::string word;
    for (++at; at < line.text.size(); ++at) {
        char letter = line.text[at];
        if (letter == '"') {
            ++at;
            return word;
        }
        // The letter behind a backslash is taken as it is, apart from n, so an escaped quote does
        // not end the word.
        if (letter == '\\' && at + 1 < line.text.size()) {
            letter = line.text[++at];
            if (letter == 'n') letter = '\n';
        }
        word += letter;
    }
    throw Failure(line, "a quote is not closed");
}

void cutIntoWords(Line& line) {
    constexpr const char* kBlanks = " \t\r";
    std::size_t at = 0;
    // A "#" counts only where a word would begin: "a#b" is one word, while "a #b" ends after "a".
    while ((at = line.text.find_first_not_of(kBlanks, at)) != std::string::npos && line.text[at] != '#') {
        if (line.text[at] == '"') {
            line.words.push_back(readQuoted(line, at));
        } else {
            // On the last word this is npos: substr then takes all that is left, and the next
            // search finds nothing and ends the loop.
            const std::size_t end = line.text.find_first_of(kBlanks, at);
            line.words.push_back(line.text.substr(at, end - at));
            at = end;
        }
    }
}

}  // namespace

const std::string& Args::text(std::size_t index) const {
    if (index >= words_.size()) throw Failure("an argument is missing");
    return words_[index];
}

double Args::number(std::size_t index) const {
    return parseNumber<double>(text(index));
}

int Args::integer(std::size_t index) const {
    return parseNumber<int>(text(index));
}

std::string Args::rest(std::size_t index) const {
    std::string joined = text(index);
    while (++index < words_.size()) joined += ' ' + words_[index];
    return joined;
}

std::vector<Line> parseScript(std::istream& input) {
    std::vector<Line> lines;
    std::string text;
    for (int number = 1; std::getline(input, text); ++number) {
        Line line{number, text};
        cutIntoWords(line);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace playtest
