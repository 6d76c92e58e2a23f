/*
 * Reads the notation into timed notes. `read` gathers lines into statements, and a `Reader`
 * carries them out in file order, keeping tempo, swing, chords and harmony for the statements that
 * follow. Hence a `bar` setting must precede the loop and parts it governs, and chords and loop
 * must precede the parts that refer to them. Malformed input surfaces as standard logic errors,
 * which `read` turns into one error type with the line number.
 */
#include "tools/sound/Score.h"

#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/sound/Instrument.h"

namespace synth {
namespace {

using Words = std::vector<std::string>;

constexpr double kSwungBeatsPerBar = 4;
constexpr double kStrumSeconds = 0.009;
constexpr double kOffbeatGain = 0.82;

// Empty text gives no pieces, and a separator at the very end adds none: "a|b|" gives two.
Words split(const std::string& text, char separator) {
    Words pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);) pieces.push_back(piece);
    return pieces;
}

Words words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

int pitchOf(const std::string& name) {
    // A letter's place in this string is its distance from C in semitones: D 2, E 4, F 5, A 9. So
    // A4 becomes 12 * 5 + 9 = 69, and Bb3 becomes 48 + 11 - 1 = 58.
    const size_t step = std::string_view("C D EF G A B").find(name.at(0));
    if (step == std::string::npos || !std::isdigit(name.back())) throw std::invalid_argument(name + " is not a note");
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    return 12 * (name.back() - '0' + 1) + int(step) + accidental;
}

class Reader {
public:
    void statement(const std::string& text) {
        const size_t colon = text.find(':');
        const Words head = words(text.substr(0, colon));
        const std::string body = colon == std::string::npos ? "" : text.substr(colon + 1);
        const std::map<std::string, double*> settings{
            {"bar", &barSeconds_}, {"swing", &swing_}, {"level", &score.level}, {"room", &score.room}};
        if (settings.contains(head.at(0))) {
            *settings.at(head[0]) = std::stod(head.at(1));
        } else if (head[0] == "chord") {
            // Notes are appended, so a second statement for the same chord extends it.
            for (const auto& note : words(body)) chords_[head.at(1)].push_back(pitchOf(note));
        } else if (head[0] == "loop") {
            for (const auto& bar : split(body, '|')) harmony_.push_back(words(bar));
            // Uses the bar length known at this point; 8 bars of 2 seconds make 16.
            score.loopSeconds = harmony_.size() * barSeconds_;
        } else {
            part(head, split(body, '|'));
        }
    }

    Score score;

private:
    void part(const Words& head, const Words& bars) {
        const Note voice{
            .instrument = &instrumentNamed(head[0]), .gain = std::stod(head.at(1)), .pan = std::stod(head.at(2))};
        // Also keeps the modulo below from dividing by zero.
        if (bars.empty()) throw std::invalid_argument("the part has no notes");
        for (const auto& range : split(head.at(3), ',')) {
            const Words ends = split(range, '-');
            // Bars are written from 1 and counted from 0. "1-4,9" plays bars 0 to 3, then 8: a
            // lone number is both ends of its range.
            const int first = std::stoi(ends.at(0)) - 1;
            // A hold at the start of a range must not stretch notes from an earlier one.
            held_ = score.notes.size();
            for (int bar = first; bar < std::stoi(ends.back()); ++bar) {
                playBar(voice, bar, words(bars[(bar - first) % bars.size()]));
            }
        }
    }

    // Divides the bar evenly among its steps. "C4 - . E4" holds C4 for half the bar, rests for a
    // quarter and plays E4 in the last. `held_` outlives the call, so a "-" opening the next bar
    // of the range carries a note over the bar line.
    void playBar(const Note& voice, int bar, const Words& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const double position = double(i) / steps.size();
            // Anything but a hold closes the earlier notes, which keep the length they have.
            if (steps[i] != "-") held_ = score.notes.size();
            if (steps[i] != "-" && steps[i] != ".") {
                Note note = voice;
                note.start = timeOf(bar + position);
                if (i % 2 == 1) note.gain *= kOffbeatGain;
                for (const auto& name : split(steps[i], '+')) {
                    // A leading digit picks a chord note counted from 1; `at` rejects numbers the
                    // chord lacks.
                    note.pitch =
                        std::isdigit(name.at(0)) ? chordAt(bar, position).at(std::stoi(name) - 1) : pitchOf(name);
                    score.notes.push_back(note);
                    note.start += kStrumSeconds;
                }
            }
            const double end = timeOf(bar + double(i + 1) / steps.size());
            // Strummed notes start apart but end together, and each hold moves that end later.
            for (size_t n = held_; n < score.notes.size(); ++n) score.notes[n].seconds = end - score.notes[n].start;
        }
    }

    const std::vector<int>& chordAt(int bar, double position) const {
        const Words& names = harmony_.at(bar);
        // The chords share the bar evenly: with two names, positions from 0.5 on take the second.
        const std::string& name = names.at(position * names.size());
        if (!chords_.contains(name)) throw std::invalid_argument("there is no chord " + name);
        return chords_.at(name);
    }

    // Turns bars into seconds, moving the middle of each beat to `swing_` while the beats stay
    // put. With swing 0.6 and bars of 2 seconds, 0.125 bars is half a beat, which becomes 0.6
    // beats, or 0.3 seconds instead of 0.25.
    double timeOf(double bars) const {
        double beat = 0;
        const double within = std::modf(bars * kSwungBeatsPerBar, &beat);
        const double swung = within < 0.5 ? 2 * within * swing_ : 1 - 2 * (1 - within) * (1 - swing_);
        return (beat + swung) / kSwungBeatsPerBar * barSeconds_;
    }

    double barSeconds_ = 1;
    double swing_ = 0.5;
    std::map<std::string, std::vector<int>> chords_;
    std::vector<Words> harmony_;
    size_t held_ = 0;  // the notes from this one on are still sounding
};

}  // namespace

Score Score::read(std::istream& in) {
    std::map<int, std::string> statements;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Skipped lines do not end a statement, so an indented line after a comment still
        // continues it.
        if (words(line).empty() || line.starts_with('#')) continue;
        if (line.starts_with(' ') && !statements.empty()) {
            // The line keeps its leading space, which separates its first word from the last one
            // before it.
            statements.rbegin()->second += line;
        } else {
            statements[number] = line;
        }
    }
    Reader reader;
    for (const auto& [number, text] : statements) {
        try {
            reader.statement(text);
        } catch (const std::logic_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    // A file that could not be opened yields no lines and ends here too.
    if (reader.score.notes.empty()) throw std::runtime_error("the score has no notes");
    return reader.score;
}

}  // namespace synth
