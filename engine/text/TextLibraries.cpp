/*
 * Makes the FreeType library and ICU's break iterators when they are first asked for and returns
 * the same handles afterwards, so callers only borrow them.
 */
#include "engine/text/TextLibraries.h"

#include <array>
#include <memory>

namespace stage {
namespace {

struct CloseBreakIterator {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

}  // namespace

FT_Library freetype() {
    static const FT_Library instance = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return instance;
}

UBreakIterator* breakRules(UBreakIteratorType kind) {
    thread_local std::array<std::unique_ptr<UBreakIterator, CloseBreakIterator>, UBRK_SENTENCE + 1> made;
    auto& rules = made.at(kind);
    if (!rules) {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* opened = ubrk_open(kind, "", nullptr, 0, &status);
        // A failed open leaves the slot empty: this call returns null, and the next one tries
        // again.
        if (U_SUCCESS(status)) rules.reset(opened);
    }
    return rules.get();
}

}  // namespace stage
