// The food and sauce machines. One stands on the origin, on a plinth about 48 units square, and faces the lower left.
#pragma once

#include <map>
#include <string>

#include "art/kit/Iso.h"

namespace art {

/// `kind` is a name of the roster, such as "piano"; `dish` is the emoji it turns out; `t` runs through its working
/// cycle.
void drawMachine(Canvas& c, const std::string& kind, int level, const std::string& dish, double t = 0);
/// A sauce's bottle, about 40 points high, centred on the origin; `machine` is the kind that makes it.
void drawSauce(Canvas& c, const std::string& machine, int level);

/// What a machine's drawing works with.
struct Workshop {
    Canvas& c;
    Iso& s;
    int level;
    double t;
    Color trim;  ///< The fittings' metal, finer with each level.
    std::string kind, dish;

    /// The dish on a plate, or the sauce in its bottle.
    void serve(Point3 at) const;
    void sample(Point at, double size) const;
};
using Machine = void (*)(const Workshop&);

const std::map<std::string, Machine>& foodMachines();
const std::map<std::string, Machine>& sauceMachines();

// Fittings that machines, carts and buildings share.
/// Three puffs that rise from a point.
void steam(Canvas& c, Point from, double t, double height = 20, Color color = kWhite);
void bubbles(Canvas& c, Point from, double t, double height = 20);
void flame(Canvas& c, Point foot, double size, double t);
void wheel(Canvas& c, double x, double y, double radius, Color color, double turns = 0);
void gauge(Canvas& c, double x, double y, double radius, Color rim, double t);
void pennant(Canvas& c, Point foot, double height, Color color, double t);
/// A cylinder lying along y, from the middle of its far end.
void drum(Canvas& c, Point3 far, double length, double radius, Color color);
/// A striped cone: roofs and parasols.
void canopy(Canvas& c, Point3 base, double radius, double height, Color first, Color second);
/// Two eyes and a smile.
void happyFace(Canvas& c, double x, double y, double size);

}  // namespace art
