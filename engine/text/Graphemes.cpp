/*
 * Turns code points into UTF-16 for ICU's character break rules and maps the breaks that ICU finds
 * back to indices of code points. Without the rules, or when they fail, each code point stands
 * alone.
 */
#include "engine/text/Graphemes.h"

#include <unicode/ubrk.h>

#include "engine/text/TextLibraries.h"

#include <memory>
#include <string>

namespace stage {
namespace {

UBreakIterator* graphemeRules() {
    return breakRules(UBRK_CHARACTER);
}

}  // namespace

std::vector<size_t> graphemeBounds(std::u32string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u16string units;
    std::vector<size_t> characterAt;  // of each UTF-16 unit, and of the end
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = kReplacement;
        if (code >= 0x10000) {
            // U+1F600 becomes 0xD7C0 + 0x7D = 0xD83D and then 0xDE00, and both units map to the
            // same character.
            units += static_cast<char16_t>(0xD7C0 + (code >> 10));
            characterAt.push_back(i);
            code = 0xDC00 | (code & 0x3FF);
        }
        units += static_cast<char16_t>(code);
        characterAt.push_back(i);
    }
    characterAt.push_back(text.size());

    std::vector<size_t> bounds{0};
    UBreakIterator* rules = graphemeRules();
    UErrorCode status = U_ZERO_ERROR;
    if (rules)
        ubrk_setText(rules, reinterpret_cast<const UChar*>(units.data()), static_cast<int32_t>(units.size()), &status);
    if (!rules || U_FAILURE(status)) {
        for (size_t i = 1; i <= text.size(); ++i) bounds.push_back(i);
        return bounds;
    }
    // Starting after 0 keeps the 0 already in the list from being doubled; an empty text gives
    // that 0 alone.
    for (int32_t at = ubrk_following(rules, 0); at != UBRK_DONE; at = ubrk_next(rules)) {
        bounds.push_back(characterAt[at]);
    }
    // The rules hold a pointer into the text.
    ubrk_setText(rules, nullptr, 0, &status);
    return bounds;
}

}  // namespace stage
