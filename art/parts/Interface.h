// What the interface's pictures share: its sheets, its grounds, and the tokens and symbols that recur in it.
#pragma once

#include "art/kit/Art.h"

namespace art {

inline Sheet mainSheet() {
    return Sheet("UI");
}
/// Finer, for frames that are shown enlarged.
inline Sheet closeUpSheet() {
    return Sheet("UI2", 2.5).neverReduced();
}
/// Finer still; also for frames that the game shows unfiltered, since that holds for their whole texture.
inline Sheet crispSheet() {
    return Sheet("UI3", 4).neverReduced();
}

// Grounds from the panel's own down to its deepest hollow; each carries white text.
inline constexpr Color kPanel{0x7d4763};
inline constexpr Color kCard{0x542e4d};
inline constexpr Color kWell{0x3d2240};
inline constexpr Color kEssence{0x6fe05a};

/// The canvas's rectangle, drawn in by `margin` all round.
Path inset(const Canvas& c, double margin, double radius);
/// A raised key that fills the box; pressed, its face sinks by `kTravel`.
void key(Canvas& c, Box box, double radius, Color face, Color side, bool pressed = false);
inline constexpr double kTravel = 4;
/// A hollow that fills the canvas.
void hollow(Canvas& c, double radius, Color ground);
/// A cream symbol with a dark edge and a drop shadow, for use on a coloured key.
void symbol(Canvas& c, const Path& path, Color edge);
void sunburst(Canvas& c, Point centre, double radius, int rays, const Paint& paint);

// These are centred on (x, y) and about `size` points across.
void coin(Canvas& c, double x, double y, double size);
void essenceDrop(Canvas& c, double x, double y, double size);
/// `level` runs from empty, 0, to full, 1, when it gets its cork.
void essenceBottle(Canvas& c, double x, double y, double size, double level = 1);
void ticket(Canvas& c, double x, double y, double size, double degrees = -14);
void giftBox(Canvas& c, double x, double y, double size, Color paper, Color ribbon);
void padlock(Canvas& c, double x, double y, double size, Color color);
void stopwatch(Canvas& c, double x, double y, double size, double turns);
void smiley(Canvas& c, double x, double y, double size, bool laughing);
void guests(Canvas& c, double x, double y, double size);
void stomach(Canvas& c, double x, double y, double size, double t = 0);
void clipboard(Canvas& c, double x, double y, double size);
void soapBubble(Canvas& c, double x, double y, double radius);

// These are about 40 points across, round the origin.
Path boltShape();
Path tickShape();
Path crossShape();
Path cloudShape();
Path crownShape();
/// Points up.
Path arrowShape();

}  // namespace art
