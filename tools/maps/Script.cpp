/*
 * Turns the text of a layout into a stream of commands. Reader walks the lines, and runLine
 * decides whether one changes the reader's own state or goes to carryOut as a Command. Variables
 * and groups live in one Reader for the whole run, so what an included file or a placed group
 * defines stays known afterwards. Includes and groups pass through the same recursive run(), which
 * carries the tile offset and the nesting depth. The origin is added as a command is handed over,
 * so the map line has to come first.
 */
#include "tools/maps/Script.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/maps/Catalogue.h"

namespace maps {
namespace {

constexpr int kLargestMap = 200;
// The layout itself runs at depth 0 and each include or place adds 1; depth 17 stops a group that
// places itself before the recursion exhausts the stack.
constexpr int kDeepestNesting = 16;

struct Line {
    std::string where;
    std::vector<std::string> words;
};

std::vector<Line> readLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw LayoutError("cannot read " + file.string());
    std::vector<Line> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        Line line{.where = file.filename().string() + ":" + std::to_string(number)};
        std::istringstream words(text.substr(0, text.find('#')));
        for (std::string word; words >> word;) line.words.push_back(word);
        // Lines without words are dropped, so words[0] exists for every line that Reader sees.
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

/// "3", "1..9", "1..9/4" or several of these between commas.
std::vector<int> parseCoordinates(const std::string& text) {
    std::vector<int> values;
    for (const std::string& item : split(text, ',')) {
        const auto slash = item.find('/');
        const std::string range = item.substr(0, slash);
        const auto dots = range.find("..");
        const int first = parseNumber(range.substr(0, dots));
        const int last = dots == std::string::npos ? first : parseNumber(range.substr(dots + 2));
        const int step = slash == std::string::npos ? 1 : parseNumber(item.substr(slash + 1));
        if (step < 1 || last < first) throw LayoutError("the range " + item + " is empty");
        // "1..9/4" gives 1, 5 and 9, while "1..8/4" stops at 5.
        for (int value = first; value <= last; value += step) values.push_back(value);
    }
    if (values.empty()) throw LayoutError("a coordinate is missing");
    return values;
}

class Reader {
public:
    Reader(std::filesystem::path folder, Map& map, const std::function<void(const Command&)>& carryOut)
        : folder_(std::move(folder)), map_(map), carryOut_(carryOut) {}

    // Lines inside a group are stored as written, so their variables take the values in force when
    // the group is placed. The first "end" closes the group, so definitions cannot nest.
    void run(const std::vector<Line>& lines, Tile offset, int nesting) {
        if (nesting > kDeepestNesting) throw LayoutError("a group or file includes itself");
        std::vector<Line>* group = nullptr;
        for (const Line& line : lines) {
            if (line.words[0] == "end") {
                group = nullptr;
            } else if (group) {
                group->push_back(line);
            } else if (line.words[0] == "group" && line.words.size() == 2) {
                group = &(groups_[line.words[1]] = {});
            } else {
                runLine(line, offset, nesting);
            }
        }
        if (group) throw LayoutError(lines.back().where + ": a group lacks its \"end\"");
    }

private:
    // An include, let or map with another number of words falls through to the last branch and is
    // treated as an ordinary command. An error passing through gets this line's position in front,
    // so a mistake inside a placed group names the outer line first, then the inner.
    void runLine(const Line& line, Tile offset, int nesting) try {
        std::vector<std::string> words;
        for (const std::string& word : line.words) words.push_back(substitute(word));

        if (words[0] == "include" && words.size() == 2) {
            run(readLines(folder_ / words[1]), offset, nesting + 1);
        } else if (words[0] == "let" && words.size() == 3) {
            variables_[words[1]] = words[2];
        } else if (words[0] == "map" && words.size() == 5) {
            startMap(words);
        } else if (words[0] == "place") {
            // The map's origin is left out here because the group's own commands add it. With
            // origin (10, 10), a group placed at (3, 4) puts its tile (1, 2) at (14, 16).
            const Command command = parseCommand(words, offset);
            const auto group = groups_.find(words[1]);
            if (group == groups_.end()) throw LayoutError("there is no group \"" + words[1] + "\"");
            for (const Tile tile : command.tiles) run(group->second, tile, nesting + 1);
        } else {
            carryOut_(parseCommand(words, offset + map_.origin));
        }
    } catch (const LayoutError& error) {
        throw LayoutError(line.where + ": " + error.what());
    }

    void startMap(const std::vector<std::string>& words) {
        map_.style = words[1];
        map_.size = parseNumber(words[2]);
        map_.origin = {parseNumber(words[3]), parseNumber(words[4])};
        if (indexOf(kStyles, map_.style) < 0) throw LayoutError("there is no style \"" + map_.style + "\"");
        if (map_.size < 2 || map_.size > kLargestMap || map_.size % 2 != 0) {
            throw LayoutError("a map's size is even and at most " + std::to_string(kLargestMap));
        }
        map_.squares.assign(map_.size * map_.size, {});
    }

    static Command parseCommand(const std::vector<std::string>& words, Tile offset) {
        if (words.size() < 4) throw LayoutError("expected: verb name X Y");
        Command command{.verb = words[0], .names = split(words[1], ','), .options = {words.begin() + 4, words.end()}};
        const std::vector<int> xs = parseCoordinates(words[2]);
        for (const int y : parseCoordinates(words[3])) {
            for (const int x : xs) command.tiles.push_back(offset + Tile{x, y});
        }
        return command;
    }

    // A name is the run of lowercase letters after the '$', so with w set to 5, "$w+2" becomes
    // "5+2". Values were substituted before "let" stored them and hold no '$', so each pass
    // removes one and the loop ends.
    std::string substitute(std::string word) const {
        for (auto start = word.find('$'); start != std::string::npos; start = word.find('$')) {
            const auto end = std::min(word.find_first_not_of("abcdefghijklmnopqrstuvwxyz", start + 1), word.size());
            const auto variable = variables_.find(word.substr(start + 1, end - start - 1));
            if (variable == variables_.end()) throw LayoutError(word.substr(start, end - start) + " has no value");
            word.replace(start, end - start, variable->second);
        }
        return word;
    }

    std::filesystem::path folder_;
    Map& map_;
    const std::function<void(const Command&)>& carryOut_;
    std::map<std::string, std::string> variables_;
    std::map<std::string, std::vector<Line>> groups_;
};

}  // namespace

void readLayout(const std::filesystem::path& file, Map& map, const std::function<void(const Command&)>& carryOut) {
    // Include paths are resolved against the folder of the top layout, also inside an included
    // file.
    Reader(file.parent_path(), map, carryOut).run(readLines(file), {}, 0);
}

// from_chars reads a minus itself but rejects a plus, which is therefore skipped first: "13+8-2"
// adds 13, 8 and -2 to 19. The body runs at least once, so empty text throws, as does a rest that
// is no number.
int parseNumber(const std::string& text) {
    const char* next = text.data();
    const char* const end = next + text.size();
    int sum = 0;
    do {
        if (*next == '+') ++next;
        int term = 0;
        const auto [rest, error] = std::from_chars(next, end, term);
        if (error != std::errc{}) throw LayoutError("\"" + text + "\" is not a number");
        sum += term;
        next = rest;
    } while (next != end);
    return sum;
}

// An empty piece in the middle is kept, but one after a last separator is not: "a,,b" gives three
// pieces, "a," one and "" none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);) pieces.push_back(piece);
    return pieces;
}

}  // namespace maps
