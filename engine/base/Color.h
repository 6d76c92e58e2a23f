// A colour as four bytes, not premultiplied.
#pragma once

#include <cstdint>

namespace stage {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // The colour channels stay as they are because alpha is not multiplied into them:
    // kRed.withAlpha(128) is {255, 0, 0, 128}.
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace color {
// Three values leave a at its default of 255, so these are opaque except kClear.
inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGrey{166, 166, 166}, kClear{0, 0, 0, 0};
inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};
}  // namespace color

}  // namespace stage
