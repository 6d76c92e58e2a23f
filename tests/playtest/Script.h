// The text of a playtest script, cut into lines and words.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

struct Line {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
};

// A line could not be carried out, or what it expected is not so.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
    Failure(const Line& line, const std::string& reason)
        : runtime_error("line " + std::to_string(line.number) + ": " + line.text + ": " + reason) {}
};

// The words after a command's name. Asking for one that is missing or is no number fails the line.
class Args {
public:
    explicit Args(std::vector<std::string> words) : words_(std::move(words)) {}

    std::size_t size() const { return words_.size(); }
    const std::vector<std::string>& words() const { return words_; }

    const std::string& text(std::size_t index) const;
    double number(std::size_t index) const;
    int integer(std::size_t index) const;
    // The words from `index` on, joined by blanks: a text at the end of a line needs no quotes.
    std::string rest(std::size_t index) const;

private:
    std::vector<std::string> words_;
};

// Leaves out empty lines and comments, which run from a word that begins with "#". Double quotes hold a word together,
// and inside them \n, \" and \\ mean what they do in C++.
std::vector<Line> parseScript(std::istream& input);

}  // namespace playtest
