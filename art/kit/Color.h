// Colours and the palette that every picture of the game is mixed from.
#pragma once

namespace art {

struct Color {
    double r = 0, g = 0, b = 0, a = 0;

    /// Transparent.
    constexpr Color() = default;
    /// From 0xRRGGBB.
    constexpr Color(int rgb, double opacity = 1)
        : r((rgb >> 16 & 255) / 255.0), g((rgb >> 8 & 255) / 255.0), b((rgb & 255) / 255.0), a(opacity) {}

    Color alpha(double opacity) const;
    Color mix(Color other, double share) const;
    /// Towards warm sunlight; 0 leaves the colour, 1 is the light itself.
    Color light(double amount = 0.25) const;
    /// Towards a saturated, slightly purple shade; never towards grey.
    Color dark(double amount = 0.25) const;
    /// The outline that goes with this fill.
    Color line() const;
};

inline constexpr Color kNone{};
inline constexpr Color kInk{0x43261f};
inline constexpr Color kWhite{0xffffff};
inline constexpr Color kCream{0xfff4dc};
inline constexpr Color kSand{0xf2d7a4};
inline constexpr Color kWood{0xd49552};
inline constexpr Color kBrown{0x8f5636};
inline constexpr Color kRed{0xe8503f};
inline constexpr Color kWine{0xa83248};
inline constexpr Color kOrange{0xf7923a};
inline constexpr Color kGold{0xffc53d};
inline constexpr Color kYellow{0xffe36b};
inline constexpr Color kLime{0xa9d64b};
inline constexpr Color kGreen{0x5cb554};
inline constexpr Color kMoss{0x3f8052};
inline constexpr Color kMint{0x9fe3c5};
inline constexpr Color kTeal{0x35b3a8};
inline constexpr Color kSky{0x8fd6f4};
inline constexpr Color kBlue{0x4593dc};
inline constexpr Color kNavy{0x3a4f86};
inline constexpr Color kPurple{0x9568cf};
inline constexpr Color kPink{0xf898b4};
inline constexpr Color kSteel{0xcbd5dc};
inline constexpr Color kSlate{0x76839a};
inline constexpr Color kCharcoal{0x4a4657};
inline constexpr Color kShadow{0x3a1f33};

}  // namespace art
