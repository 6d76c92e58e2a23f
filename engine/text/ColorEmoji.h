// Emoji in colour, from the system's colour emoji font: a flag, a hand of some skin tone or a family joined of several
// people is one picture wherever the font has one. Internal to the engine.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace stage::emoji {

// Whether an emoji can begin with this character: a cheap test before `at`.
bool mayBegin(char32_t code);

// The emoji that begins the text, when the colour font draws it. A character that is text unless it is asked to be an
// emoji (a digit, "©", "❤" without U+FE0F) counts only when the text's own font lacks it.
Cluster at(std::u32string_view text, bool textFontHasFirst);

// Needs a graphics context. The pictures of an emoji that `at` found, with areas from its pen.
std::vector<Glyph> glyphs(std::u32string_view emoji, GlyphStyle style);

}  // namespace stage::emoji
