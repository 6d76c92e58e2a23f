// Enters the frames of a decoration, and draws the small things that many decorations share.
#pragma once

#include "art/kit/Art.h"

namespace art {

inline Sheet indoors() {
    return Sheet("sceneobj3");
}
inline Sheet outdoors() {
    return Sheet("sceneobj4", kOutdoorPixels).neverReduced();
}

inline constexpr Color kStone{0xe9dfd0};
inline constexpr Color kClay{0xdc7f55};
inline constexpr Color kGlass{0xbfeaf7};

/// What a decoration's drawing is given. The origin is the middle of its footprint, whose tiles are 24 units square.
struct Variant {
    int index;
    Color color;  ///< The variant's.
    double t;     ///< Runs from 0 to just under 1 over the animation.

    /// The variant's own choice from a list.
    template <class T>
    T pick(std::initializer_list<T> choices) const {
        return choices.begin()[index % choices.size()];
    }
};

struct DecorationFrames {
    std::vector<Color> variants{kWhite};
    int frames = 1;
    double height = 130;   ///< Room above the middle of the footprint.
    double overhang = 50;  ///< Room to either side of the footprint.
};

/// `name` is one of maps::kProps. Every variant after the first needs a row in res/tables/decoration.csv.
void decoration(const Sheet& sheet, const std::string& name, const DecorationFrames& frames,
                const std::function<void(Canvas&, Iso&, const Variant&)>& drawing);

/// An emoji standing on a point of the scene.
void drawItem(Canvas& c, const char* emoji, Point3 foot, double size);
/// Four legs under the corners of a w x d rectangle.
void drawLegs(Iso& s, Point3 middle, double w, double d, double height, Color color, double thickness = 4);
/// A mass of leaves, lit from the upper left.
void drawFoliage(Canvas& c, double x, double y, double rx, double ry, Color color);
/// Flowers or fruit strewn over an ellipse.
void drawBlossoms(Canvas& c, Box area, int count, Color color, double radius = 3);
void drawPot(Canvas& c, Iso& s, Color color);
void drawLantern(Canvas& c, double x, double y, double radius, Color color);
/// A striped, scalloped valance on the current plane.
void drawAwningEdge(Canvas& c, double left, double right, double top, double height, int stripes, Color color);
/// A striped awning that slopes from `back` (its left end) toward the lower left.
void drawAwning(Canvas& c, Point3 back, double width, double reach, double drop, Color color);
void drawBunting(Canvas& c, double left, double right, double y);

}  // namespace art
