// What a drawing file includes: the kit, and the catalogue in which it enters its frames, pictures and fonts.
// Drawings run later, and only when wanted, so their lambdas capture by value.
#pragma once

#include <functional>
#include <string>

#include "art/kit/Canvas.h"
#include "art/kit/Iso.h"

namespace art {

inline constexpr double kPixelsPerPoint = 2;
/// The large things round the restaurant are coarser, to keep within the texture memory.
inline constexpr double kOutdoorPixels = 1.5;

/// In design points.
struct Size {
    double w = 0, h = 0;
};

using Drawing = std::function<void(Canvas&)>;
/// `t` is index / count: it runs from 0 to just under 1.
using Motion = std::function<void(Canvas&, int index, double t)>;

enum class Trim { Yes, No };

/// A handle on the sprite sheet NAME.plist. All frames of one sheet come from one group.
class Sheet {
public:
    explicit Sheet(std::string name, double pixelsPerPoint = kPixelsPerPoint);

    void frame(const std::string& name, Size size, Drawing drawing, Trim trim = Trim::Yes) const;
    /// Frames 0 to count - 1 of a printf pattern such as "pantry_%02d".
    void frames(const std::string& pattern, int count, Size size, const Motion& motion) const;
    /// A second name for a frame that is already entered.
    void alias(const std::string& name, const std::string& original) const;
    /// Gives a frame a page of its own: the game's choice of filter for one frame holds for its whole texture.
    void keepApart(const std::string& name) const;
    /// Saves the memory of mipmaps, for a sheet whose frames the game does not show at much less than half their
    /// pixels.
    Sheet neverReduced() const;

private:
    std::string name_;
};

/// The loose picture that the game knows as "foo.png" (or "dir/foo.png"), written as "foo@2x.png".
void picture(const std::string& file, Size size, Drawing drawing);

/// A loose picture that is written at 1 pixel per point as well, under its own name, for the map editor.
void tileSet(const std::string& file, Size size, Drawing drawing);

struct Glyph {
    char32_t code = 0;
    int width = 0;    ///< Of the glyph's picture, which is as high as the line.
    int advance = 0;  ///< The picture is centred on it.
    Drawing drawing;
};
/// The bitmap font "foo.fnt" with its page.
void bitmapFont(const std::string& file, int lineHeight, std::vector<Glyph> glyphs);

/// printf into a string, for frame names.
[[gnu::format(printf, 1, 2)]] std::string named(const char* pattern, ...);

bool enlist(void (*entries)());

}  // namespace art

/// Opens a block that enters drawings in the catalogue: `ART(pantries) { Sheet("sceneobj1").frame(...); }`
#define ART(name)                                                                     \
    static void name##Entries();                                                      \
    [[maybe_unused]] static const bool name##Enlisted = ::art::enlist(name##Entries); \
    static void name##Entries()
