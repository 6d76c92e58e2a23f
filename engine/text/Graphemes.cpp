#include "engine/text/Graphemes.h"

#include <unicode/ubrk.h>

#include <memory>
#include <string>

namespace stage {
namespace {

struct CloseBreakIterator {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// Made once per thread: making them is far dearer than using them.
UBreakIterator* graphemeRules() {
    thread_local const std::unique_ptr<UBreakIterator, CloseBreakIterator> rules = [] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* made = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
        return std::unique_ptr<UBreakIterator, CloseBreakIterator>(U_SUCCESS(status) ? made : nullptr);
    }();
    return rules.get();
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
    for (int32_t at = ubrk_following(rules, 0); at != UBRK_DONE; at = ubrk_next(rules)) {
        bounds.push_back(characterAt[at]);
    }
    // The rules hold a pointer into the text.
    ubrk_setText(rules, nullptr, 0, &status);
    return bounds;
}

}  // namespace stage
