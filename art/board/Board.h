// What the board game's pictures share. Everything on a board is shown at twice its size, hence the finer sheets.
#pragma once

#include "art/parts/Interface.h"

namespace art {

inline Sheet boardSheet() {
    return Sheet("monoPolyGames", 2.5).neverReduced();
}
inline Sheet panelSheet() {
    return Sheet("monoPolyGamesUI", 3).neverReduced();
}

inline constexpr Color kViolet{0x7a4fc0};
inline constexpr Color kDeepViolet{0x40246e};
/// A cell is a square of this many units.
inline constexpr double kCell = 50;
/// How far the sea lies below the land.
inline constexpr double kSeaDepth = 13;

/// The game places these frames by their middle, so that is their origin.
void enterCentred(const Sheet& sheet, const std::string& name, Size size, const Drawing& drawing);
void enterCentred(const Sheet& sheet, const std::string& pattern, int count, Size size, const Motion& motion);

/// A prop of res/boards/props.csv, standing on the origin. One with several pictures gets a swing from -1 to 1 for `t`.
void enterProp(const std::string& name, const Drawing& drawing);
void enterProp(const std::string& name, int pictures, const Motion& motion);
/// Moves the origin down to the sea, with a ripple round it.
void floatOnSea(Canvas& c, double radius, double swing);

/// The pictures that the game lays on the middle of a board's loop. They are drawn round a cell of its plan.
struct Stage {
    int level;
    Point middle;  ///< In cells; it follows from the board's route.

    void piece(int index, Point cell, const Drawing& drawing) const;
    /// These play above everything else.
    void flourish(int index, Point cell, int pictures, const Motion& motion) const;
};

/// A die about `size` points across, turned by these degrees from showing `face` to the viewer.
struct DiePose {
    int face = 5;
    double pitch = 18, yaw = -20, roll = 0;
};
void drawDie(Canvas& c, double size, const DiePose& pose, Color body = kWhite);
/// The Air Coin, about 64 points tall, round the origin.
void drawBalloon(Canvas& c);

}  // namespace art
