// The text libraries' own handles that every font and layout shares: FreeType's, and ICU's break rules.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <unicode/ubrk.h>

namespace stage {

// Made on first use and kept for the process.
FT_Library freetype();

// ICU's rules of one kind (characters or lines), made once per thread, for making them is far dearer than using them.
// Null when ICU cannot make them.
UBreakIterator* breakRules(UBreakIteratorType kind);

}  // namespace stage
