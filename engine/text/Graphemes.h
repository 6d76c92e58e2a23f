// Where the characters that a reader takes for one begin and end: a letter with its accents, a syllable of Hangul
// jamo, a flag, or a family of several people joined into one emoji.
#pragma once

#include <string_view>
#include <vector>

namespace stage {

// In order, from 0 to the text's size; a code point that no text may hold counts as one of its own.
std::vector<size_t> graphemeBounds(std::u32string_view text);

}  // namespace stage
