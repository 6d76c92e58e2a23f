// The rig that every person is drawn with. A figure stands on the origin, is about 62 points tall without its hat, and
// faces the lower left; seen from the back it faces the upper right.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/kit/Canvas.h"

namespace art {

inline constexpr Color kFair{0xffdcbc};
inline constexpr Color kPeach{0xf9c79c};
inline constexpr Color kTan{0xdfa374};
inline constexpr Color kUmber{0xa86d48};

enum class Mood { Content, Blinking, Delighted, Worried };
enum class Hair { None, Parted, Bob, Spiky, Curly, Swept };
enum class Cut { Shirt, Coat, Gown };

struct Pose {
    bool back = false;
    double stride = 0;  ///< -1 to 1: which foot is ahead.
    double bob = 0;     ///< Lowers all but the feet.
    double nod = 0;     ///< Tilt of the head, in degrees.
    bool tray = false;
    Mood mood = Mood::Content;
    int level = 1;  ///< A customer grows rounder up to level 5.
    double t = 0;   ///< For props that move.
    /// On the picture's left and right; unset hands swing with the stride.
    std::optional<Point> leftHand, rightHand;
};

struct Look;

/// What a look's own drawings work with.
struct Figure {
    Canvas& c;
    const Look& look;
    const Pose& pose;
    double w;  ///< Half the width of the belly.
    bool front;
};
using Detail = void (*)(const Figure&);

struct Look {
    const char* name = "";
    Color skin = kFair;
    Hair hair = Hair::None;
    Color hairColor = kBrown;
    Cut cut = Cut::Shirt;
    Color top = kWhite;
    Color sleeves = kNone;   ///< The top's colour if unset.
    Color trousers = kNone;  ///< Bare legs if unset.
    Color shoes = kBrown;    ///< None: the figure floats.
    Color hands = kNone;     ///< The skin's colour if unset.
    double width = 9;
    double tall = 0;  ///< Added to the legs.

    // The torso runs from y = -32 to -8, with its buttons on x = -2.
    Detail pack = nullptr;     ///< Carried on the back.
    Detail clothes = nullptr;  ///< Clipped to the torso.
    Detail worn = nullptr;     ///< Over the torso.
    // These have the middle of the head, 31 by 28 points, as their origin.
    Detail nape = nullptr;  ///< Behind the head from the front, over it from the back.
    Detail head = nullptr;  ///< In place of the usual head and face.
    Detail face = nullptr;  ///< Only from the front.
    Detail hat = nullptr;
    // These have the hand as their origin.
    Detail leftProp = nullptr;
    Detail rightProp = nullptr;
};

/// Where a carried tray's middle is; plateX and plateY of the customer table follow it.
inline constexpr Point kTrayCentre{-14, -17};

void drawPerson(Canvas& c, const Look& look, const Pose& pose = {});
/// The pose at `t` of a walk cycle.
Pose walking(double t, bool back = false);

const std::vector<Look>& customerLooks();
const std::vector<Look>& staffLooks();
/// A customer or a member of staff, by name.
const Look& lookOf(const std::string& name);

// Pieces for looks.
Path headOutline();
void eyes(const Figure& f, Color color = 0x3b2230);
void smile(const Figure& f);
void cheeks(const Figure& f);
void glasses(const Figure& f, Color rim, Color lens = Color(0xffffff, 0.25));
void moustache(const Figure& f, Color color);
void peakedCap(const Figure& f, Color crown, Color peak);
/// `crown` stands on the origin.
void brimmedHat(const Figure& f, const Path& crown, double brim, Color felt, Color band);
void collar(const Figure& f, Color color);
void necktie(const Figure& f, Color color);
void bowTie(const Figure& f, Color color, double y = -27);
void buttons(const Figure& f, Color color);
void belt(const Figure& f, Color color, Color buckle = kGold);
void shirtFront(const Figure& f, Color color = kWhite);
void apron(const Figure& f, Color color);

}  // namespace art
