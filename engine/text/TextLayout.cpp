#include "engine/text/TextLayout.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <string_view>

#include "engine/text/TextLibraries.h"

namespace stage {
namespace {

constexpr float kTolerance = 0.01f;
constexpr float kSmallestScale = 0.1f;
// Rather than shrink below this to keep a long word whole, the word is split.
constexpr float kSmallestScaleForWholeWords = 0.4f;
constexpr int kSearchSteps = 9;

bool isBlank(char32_t code) {
    return code == ' ' || code == '\n' || code == '\r' || code == '\t';
}

// The rules would begin a line with some of these. But Korean reads better broken at its spaces, and a small kana or
// a long-vowel mark is part of the syllable before it.
bool clingsToPrevious(char32_t code) {
    constexpr std::u32string_view kTrailingKana = U"ぁぃぅぇぉっゃゅょァィゥェォッャュョー";
    return (code >= U'가' && code <= U'힣') || kTrailingKana.find(code) != std::u32string_view::npos;
}

// The Unicode line-breaking rules.
UBreakIterator* lineBreakRules() {
    return breakRules(UBRK_LINE);
}

// Whether a line may end after each character. A code point that no text may hold (a surrogate, or one beyond the
// last) is read as U+FFFD, so any text gets an answer.
std::vector<char> lineBreaksOf(const std::u32string& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u16string units;
    std::vector<size_t> characterAt;  // of each UTF-16 unit
    units.reserve(text.size());
    characterAt.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = kReplacement;
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(0xD7C0 + (code >> 10));
            units += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
            characterAt.push_back(i);
        }
        characterAt.push_back(i);
    }
    characterAt.push_back(text.size());

    std::vector<char> breaks(text.size());
    UBreakIterator* rules = lineBreakRules();
    UErrorCode status = U_ZERO_ERROR;
    if (rules)
        ubrk_setText(rules, reinterpret_cast<const UChar*>(units.data()), static_cast<int32_t>(units.size()), &status);
    if (!rules || U_FAILURE(status)) return breaks;
    for (int32_t at = ubrk_following(rules, 0); at != UBRK_DONE; at = ubrk_next(rules)) {
        breaks[characterAt[at] - 1] = true;
    }
    // The rules hold a pointer into the text.
    ubrk_setText(rules, nullptr, 0, &status);
    return breaks;
}

class LineBreaker {
public:
    explicit LineBreaker(const TextLayout::Request& request) : request_(request), breaks_(lineBreaksOf(request.text)) {
        forbidAwkwardBreaks();
    }

    TextLayout at(float scale) const {
        const Size box = request_.box;
        const float limit = box.width > 0 ? box.width / scale + kTolerance : std::numeric_limits<float>::infinity();
        TextLayout layout{.scale = scale};
        for (size_t begin = 0; begin < request_.text.size();) {
            const size_t next = endOfLine(begin, limit, layout.splitsWord);
            layout.lines.push_back(line(begin, next));
            layout.size.width = std::max(layout.size.width, layout.lines.back().width * scale);
            begin = next;
        }
        layout.size.height = layout.lines.size() * request_.lineHeight * scale;
        layout.overflows = (box.width > 0 && layout.size.width > box.width + 2 * kTolerance) ||
                           (box.height > 0 && layout.size.height > box.height + kTolerance);
        return layout;
    }

    // The largest layout, no smaller than `lowest`, that `fits`; the one at `lowest` when none does.
    TextLayout largest(float lowest, bool (*fits)(const TextLayout&)) const {
        TextLayout best = at(lowest);
        float tooLarge = 1;
        for (int step = 0; step < kSearchSteps && fits(best); ++step) {
            TextLayout candidate = at((best.scale + tooLarge) / 2);
            if (fits(candidate)) {
                best = std::move(candidate);
            } else {
                tooLarge = candidate.scale;
            }
        }
        return best;
    }

private:
    void forbidAwkwardBreaks() {
        const std::u32string& text = request_.text;
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            if ((!isBlank(text[i]) && clingsToPrevious(text[i + 1])) || joinsNext(i)) breaks_[i] = false;
        }
    }

    bool joinsNext(size_t i) const { return !request_.joinsNext.empty() && request_.joinsNext[i]; }

    size_t endOfLine(size_t begin, float limit, bool& splitsWord) const {
        const std::u32string& text = request_.text;
        size_t lastBreak = begin;
        float width = 0;
        for (size_t i = begin; i < text.size(); ++i) {
            if (text[i] == '\n') return i + 1;
            width += request_.advances[i];
            if (width > limit && i > begin && !isBlank(text[i]) && !joinsNext(i - 1)) {
                if (lastBreak > begin) return lastBreak;
                splitsWord = true;
                return i;
            }
            if (breaks_[i]) lastBreak = i + 1;
        }
        return text.size();
    }

    TextLayout::Line line(size_t begin, size_t end) const {
        // Spaces that end the whole text were put there on purpose, and an edit box's caret stands after them.
        const bool keepSpaces = end == request_.text.size() && request_.box.width <= 0;
        while (end > begin && isBlank(request_.text[end - 1]) && !(keepSpaces && request_.text[end - 1] == ' ')) --end;
        const auto advances = request_.advances.begin();
        return {begin, end, std::accumulate(advances + begin, advances + end, 0.f)};
    }

    const TextLayout::Request& request_;
    std::vector<char> breaks_;  // after each character
};

bool fitsAtAll(const TextLayout& layout) {
    return !layout.overflows;
}

bool fitsInWholeWords(const TextLayout& layout) {
    return !layout.overflows && !layout.splitsWord;
}

}  // namespace

TextLayout TextLayout::of(const Request& request) {
    if (request.text.empty()) return {};
    const LineBreaker breaker(request);
    TextLayout natural = breaker.at(1);
    if (!request.shrink || fitsInWholeWords(natural)) return natural;

    TextLayout whole = breaker.largest(kSmallestScaleForWholeWords, fitsInWholeWords);
    if (fitsInWholeWords(whole)) return whole;
    return fitsAtAll(natural) ? natural : breaker.largest(kSmallestScale, fitsAtAll);
}

}  // namespace stage
